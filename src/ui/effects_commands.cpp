// The "Effects" gallery: each option runs a menu command on the active image,
// and its sample picture is that command's operation run on the gallery's
// own sample.
#include "ui/image_commands.h"
#include "ui/main_window.h"
#include "imaging/texturise.h"
#include "platform/seams/progress_listener.h"

namespace zefrin {

namespace {

// An operation run on a small picture of its own for the gallery: no
// progress, no timing worth showing.
class SampleRun {
 public:
  // The sample document is built at the sample's own size, then the sample is loaded into its
  // picture and everything is selected, so any operation run on it covers the whole sample.
  explicit SampleRun(const RasterImage& original) : document_(original.width(), original.height(), 0xFFFFFF) {
    document_.picture().load(original);
    document_.selectAll(settings_);
  }
  ImageDocument& document() { return document_; }
  GenerationSettings& settings() { return settings_; }
  // A context is built on each call from this run's own progress and clock members, with no
  // progress shown and a clock that never moves.
  ProcessingContext context() { return ProcessingContext{progress_, clock_, nullptr, 1}; }
  // Reads the picture as it stands after whatever operation has run on the document.
  RasterImage result() const { return document_.picture().persistentRaster(); }

 private:
  // The clock reports zero for every reading, so anything an operation times or stamps comes out
  // as nothing.
  class StillClock final : public Clock {
   public:
    int64_t milliseconds() override { return 0; }
    double secondsSinceMidnight() override { return 0; }
  };
  GenerationSettings settings_;
  NoProgress progress_;
  StillClock clock_;
  ImageDocument document_;
};

// Left-right mirror: destination column x takes source column width-1-x. For width 3, column 0
// takes column 2, column 2 takes column 0, and column 1 stays where it is.
RasterImage mirrored(const RasterImage& image) {
  RasterImage copy(image.width(), image.height());
  for (int32_t y = 0; y < image.height(); ++y) {
    for (int32_t x = 0; x < image.width(); ++x) copy.row(y)[x] = image.row(y)[image.width() - 1 - x];
  }
  return copy;
}

// A woven cloth: threads four pixels wide going over and under each other,
// each shaded from dark at one edge to light at the other.
RasterImage wovenTexture() {
  // The tile is 8 by 8 pixels: four 4-by-4 cells laid out as a checkerboard.
  constexpr int32_t kThread = 4;
  RasterImage texture(2 * kThread, 2 * kThread);
  for (int32_t y = 0; y < texture.height(); ++y) {
    for (int32_t x = 0; x < texture.width(); ++x) {
      // Cells where the two cell indices add to an even number shade along y; the others shade
      // along x. For example, x=5 and y=1 give 1+0, which is odd, so the shade follows x % 4 = 1.
      const bool across = (x / kThread + y / kThread) % 2 == 0;
      // The grey steps are 30, 80, 130 and 180 across a thread. In the example above this gives
      // 30+50*1 = 80.
      const uint32_t grey = 30 + 50 * static_cast<uint32_t>(across ? y % kThread : x % kThread);
      // The pixel is opaque, with the same grey in red, green and blue.
      texture.row(y)[x] = 0xFF000000u | grey << 16 | grey << 8 | grey;
    }
  }
  return texture;
}

}  // namespace

// Each call builds a throwaway document, so a gallery sample never touches the open images. Most
// options run the same operation as their menu command and fall through to the final return.
// Combine and Texturize build their own result and return early.
RasterImage ImageCommands::gallerySample(GalleryEffect effect, const RasterImage& original) {
  SampleRun run(original);
  ImageDocument& doc = run.document();
  switch (effect) {
    case GalleryEffect::GrayScale: applyEffect(doc, ImageEffect::GreyScale, run.context()); break;
    case GalleryEffect::SharpenEdges: applyEffect(doc, ImageEffect::SharpenEdges, run.context()); break;
    case GalleryEffect::SharpenEdges1: applyEffect(doc, ImageEffect::SharpenEdges1, run.context()); break;
    case GalleryEffect::Sharpen: applyEffect(doc, ImageEffect::Sharpen1, run.context()); break;
    case GalleryEffect::Blur: applyEffect(doc, ImageEffect::Blur, run.context()); break;
    case GalleryEffect::Highlight: applyEffect(doc, ImageEffect::Lighten, run.context()); break;
    case GalleryEffect::Shadow: applyEffect(doc, ImageEffect::Darken, run.context()); break;
    case GalleryEffect::Emboss: applyEffect(doc, ImageEffect::Emboss, run.context()); break;
    case GalleryEffect::Emboss1: applyEffect(doc, ImageEffect::Emboss1, run.context()); break;
    case GalleryEffect::Contour: applyEffect(doc, ImageEffect::Contour, run.context()); break;
    case GalleryEffect::BlWhite: zefrin::blackAndWhite(doc, run.context()); break;
    case GalleryEffect::Colourize: zefrin::colourise(doc, 4.0f, run.context()); break;  // a blue hue
    case GalleryEffect::Combine: {
      // The sample with its mirror image, the lighter pixel kept.
      SampleRun other(mirrored(original));
      CombineSettings lightest;
      lightest.mode = CombineMode::Lightest;
      // The combination lands in a new document held by the outcome. When no document comes back,
      // the sample is an empty raster.
      CombineOutcome outcome = combineImages(doc, other.document(), lightest, run.context());
      return outcome.document ? outcome.document->picture().persistentRaster() : RasterImage();
    }
    case GalleryEffect::Texturize: {
      // The texturising window's strengths as it opens, with a cloth texture.
      const ImageDocument::ProcessingArea area = doc.prepareProcessing();
      PixelBuffer texture;
      texture.createFromPicture(wovenTexture());
      const ProcessingContext context = run.context();
      // The texture is applied from the work buffer into the image buffer, using default strengths
      // and the run's progress and clock.
      applyTexture(doc.workBuffer(), doc.imageBuffer(), texture, TextureStrength{},
                   RectI{area.left, area.top, area.right, area.bottom}, context.progress, context.clock);
      // The picture is read first, then the image buffer is painted over it, so the textured area
      // shows on top of the sample.
      RasterImage result = run.result();
      doc.imageBuffer().paintOnto(result);
      return result;
    }
  }
  // Reached by every option the switch handled with a break.
  return run.result();
}

// Maps each gallery option to its menu command on the active image. Some names differ (GrayScale
// to GreyScale, Sharpen to Sharpen1, Highlight to Lighten, Shadow to Darken). This mapping must
// stay in step with gallerySample's switch, or a sample would not match what its option does.
void ImageCommands::runGalleryEffect(GalleryEffect effect) {
  switch (effect) {
    case GalleryEffect::GrayScale: this->effect(ImageEffect::GreyScale); break;
    case GalleryEffect::SharpenEdges: this->effect(ImageEffect::SharpenEdges); break;
    case GalleryEffect::SharpenEdges1: this->effect(ImageEffect::SharpenEdges1); break;
    case GalleryEffect::Sharpen: this->effect(ImageEffect::Sharpen1); break;
    case GalleryEffect::Blur: this->effect(ImageEffect::Blur); break;
    case GalleryEffect::Highlight: this->effect(ImageEffect::Lighten); break;
    case GalleryEffect::Shadow: this->effect(ImageEffect::Darken); break;
    case GalleryEffect::Emboss: this->effect(ImageEffect::Emboss); break;
    case GalleryEffect::Emboss1: this->effect(ImageEffect::Emboss1); break;
    case GalleryEffect::Contour: this->effect(ImageEffect::Contour); break;
    case GalleryEffect::Texturize:
      // With no texturising callback set, the option does nothing. host.available also hides it in
      // that case.
      if (texturising_) texturising_();
      break;
    case GalleryEffect::BlWhite: blackAndWhite(); break;
    case GalleryEffect::Colourize: colourise(); break;
    case GalleryEffect::Combine: combine(); break;
  }
}

void ImageCommands::showEffects() {
  // The gallery is created once and then reused. Its callbacks capture this, and it is parented to
  // window_.
  if (!gallery_) {
    EffectsGallery::Host host;
    host.run = [this](GalleryEffect effect) { runGalleryEffect(effect); };
    host.available = [this](GalleryEffect effect) {
      // Texturize counts as available only when the texturising callback is set; every other
      // option is always available.
      return effect != GalleryEffect::Texturize || static_cast<bool>(texturising_);
    };
    host.sample = [this](GalleryEffect effect, const RasterImage& original) { return gallerySample(effect, original); };
    host.hasImage = [this] { return window_.openImageCount() > 0; };
    gallery_ = new EffectsGallery(std::move(host), &window_);
  }
  // Showing, raising and activating bring an already created gallery back to the front as well.
  gallery_->show();
  gallery_->raise();
  gallery_->activateWindow();
}

}  // namespace zefrin
