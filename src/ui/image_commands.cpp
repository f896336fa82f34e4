/*
 * Carries out the picture-processing commands on the active image window. Each command first
 * fetches that window through target(), which also hides its selection frame. Commands that need a
 * dialog create it once, connect its accepted signal to a handler that looks up the active window
 * again, and then open it. Every operation goes through run(): the work is done inside the main
 * window's memory guard, an optional follow-up runs only on success, and then the view is synced
 * and any error is reported.
 */
#include "ui/image_commands.h"

#include "ui/dialog_provider.h"
#include "ui/main_window.h"
#include "ui/imaging/add_noise_dialog.h"
#include "ui/imaging/combination_dialog.h"
#include "ui/imaging/custom_filter_dialog.h"
#include "ui/imaging/hue_dialog.h"
#include "ui/imaging/new_size_dialog.h"
#include "ui/imaging/strip_colours_dialog.h"
#include "qt/palette_file.h"
#include "platform/seams/messenger.h"
#include "platform/seams/progress_listener.h"

namespace zefrin {

ImageCommands::ImageCommands(MainWindow& window, Seams seams) : window_(window), seams_(seams) {}

ImageCommands::~ImageCommands() = default;

ProcessingContext ImageCommands::context() {
  // Built on each call, so every operation sees the main window's picture budget as it is at that
  // moment, together with this object's pump.
  return ProcessingContext{seams_.progress, seams_.clock, &pump_, 0, window_.pictureBudget()};
}

ImageWindow* ImageCommands::target() {
  // Null when no image window is active, in which case every command does nothing.
  ImageWindow* image = window_.activeImage();
  if (image) image->hideSelectionFrame();
  return image;
}

void ImageCommands::finish(ImageWindow& image, const OperationResult& result) {
  // The view is synced whether or not the operation succeeded, and only then is any error text
  // shown.
  image.syncView();
  if (!result.ok()) seams_.messenger.information(result.error);
}

void ImageCommands::run(ImageWindow& image, std::string_view what, const std::function<OperationResult()>& operation,
                        const std::function<void()>& afterwards) {
  // The whole sequence, including the follow-up and the error report, runs inside withinMemory
  // with this image passed to it; combine passes null instead.
  window_.withinMemory(what, &image, [&] {
    const OperationResult result = operation();
    // The follow-up runs before the view is synced, so resample's window refit already sees the
    // new picture size.
    if (result.ok() && afterwards) afterwards();
    finish(image, result);
  });
}

void ImageCommands::filter(FilterType type) {
  if (ImageWindow* image = target()) {
    // These operations report no error of their own, so a default OperationResult is returned.
    run(*image, "the filter", [&] {
      processImage(image->document(), type, context());
      return OperationResult{};
    });
  }
}

void ImageCommands::effect(ImageEffect which) {
  if (ImageWindow* image = target()) {
    run(*image, "the effect", [&] {
      applyEffect(image->document(), which, context());
      return OperationResult{};
    });
  }
}

void ImageCommands::negativeImage() {
  if (ImageWindow* image = target()) {
    run(*image, "the negative image", [&] {
      zefrin::negativeImage(image->document(), window_.selectionKind, context());
      return OperationResult{};
    });
  }
}

void ImageCommands::blackAndWhite() {
  if (ImageWindow* image = target()) {
    run(*image, "black and white", [&] {
      zefrin::blackAndWhite(image->document(), context());
      return OperationResult{};
    });
  }
}

void ImageCommands::addNoise() {
  // The command needs an active image, and the handler looks the image up again on OK because the
  // dialog is opened with open() and the handler only runs later.
  if (!target()) return;
  if (!noise_) {
    noise_ = new AddNoiseDialog(seams_.messenger, &window_);
    // The dialog is the connection's context, so the handler lives exactly as long as the dialog;
    // noise_ is created only once, so the handler is connected only once.
    QObject::connect(noise_, &QDialog::accepted, noise_, [this] {
      if (ImageWindow* image = target()) {
        run(*image, "the noise", [&] {
          return zefrin::addNoise(image->document(), noise_->randomNoise(), noise_->percentage(), seams_.random,
                                  context());
        });
      }
    });
  }
  noise_->reset();
  noise_->open();
}

void ImageCommands::colourise() {
  if (!target()) return;
  if (!hue_) {
    hue_ = new HueDialog(&window_);
    QObject::connect(hue_, &QDialog::accepted, hue_, [this] {
      if (ImageWindow* image = target()) {
        run(*image, "colourising", [&] {
          zefrin::colourise(image->document(), hue_->hue(), context());
          return OperationResult{};
        });
      }
    });
  }
  hue_->reset();
  hue_->open();
}

void ImageCommands::colourChannels() {
  if (!target()) return;
  if (!strip_) {
    strip_ = new StripColoursDialog(&window_);
    QObject::connect(strip_, &QDialog::accepted, strip_, [this] {
      if (ImageWindow* image = target()) {
        run(*image, "the colour channels",
            [&] { return stripColours(image->document(), strip_->red(), strip_->green(), strip_->blue(), context()); });
      }
    });
  }
  strip_->open();
}

void ImageCommands::customFilter() {
  if (!target()) return;
  if (!custom_) {
    custom_ = new CustomFilterDialog(seams_.messenger, seams_.settingsStore, &window_);
    QObject::connect(custom_, &QDialog::accepted, custom_, [this] {
      if (ImageWindow* image = target())
        run(*image, "the custom filter",
            [&] { return applyCustomKernel(image->document(), custom_->kernel(), context()); });
    });
  }
  custom_->prepare();
  custom_->open();
}

void ImageCommands::resample() {
  ImageWindow* image = target();
  if (!image) return;
  if (!newSize_) {
    newSize_ = new NewSizeDialog(seams_.messenger, &window_);
    QObject::connect(newSize_, &QDialog::accepted, newSize_, [this] {
      ImageWindow* active = target();
      if (!active) return;
      ImageDocument& doc = active->document();
      const int32_t width = newSize_->imageWidth(), height = newSize_->imageHeight();
      // The memory guard's message names the requested size, e.g. "a picture of 640 x 480 pixels".
      const std::string what = "a picture of " + std::to_string(width) + " x " + std::to_string(height) + " pixels";
      run(
          *active, what, [&] { return resampleImage(doc, width, height, window_.settings(), context()); },
          [&] {
            // After a successful resample, the window is refit to the document's new size and the
            // main window is refreshed as if the window had just been activated.
            active->fitWindowToPicture(doc.width(), doc.height(), 100, 100);
            window_.onSubWindowActivated();
          });
    });
  }
  // The dialog starts from the size of the image that was active when the command was chosen.
  newSize_->setSize(image->document().width(), image->document().height());
  newSize_->open();
}

void ImageCommands::combine() {
  if (!target()) return;
  if (!combination_) {
    combination_ = new CombinationDialog(seams_.messenger, &window_);
    QObject::connect(combination_, &QDialog::accepted, combination_, [this] {
      const std::vector<ImageWindow*> windows = window_.imageWindows();
      const int32_t firstIndex = combination_->firstSource();
      const int32_t secondIndex = combination_->secondSource();
      // Both indices are positions in the image-window list as it is now; if either one no longer
      // fits because windows have closed, the command does nothing.
      if (firstIndex < 0 || secondIndex < 0 || static_cast<size_t>(firstIndex) >= windows.size() ||
          static_cast<size_t>(secondIndex) >= windows.size()) {
        return;
      }
      ImageWindow& first = *windows[static_cast<size_t>(firstIndex)];
      ImageWindow& second = *windows[static_cast<size_t>(secondIndex)];
      first.hideSelectionFrame();
      second.hideSelectionFrame();
      // No image is given to the guard here; a successful result is opened as a new window through
      // openCombinedImage.
      window_.withinMemory("the combination", nullptr, [&] {
        CombineOutcome outcome =
            combineImages(first.document(), second.document(), combination_->settings(), context());
        if (!outcome.document) {
          seams_.messenger.information(outcome.error);
          return;
        }
        window_.openCombinedImage(outcome.document->picture().persistentRaster());
      });
    });
  }
  // The source list is rebuilt every time the dialog opens, in imageWindows order, so the indices
  // chosen match the list fetched again on OK as long as no window opens or closes in between.
  std::vector<CombinationDialog::Source> sources;
  for (ImageWindow* image : window_.imageWindows()) {
    const ImageDocument& doc = image->document();
    sources.push_back({doc.title(), CombineSource{doc.width(), doc.height(), doc.selectionLeft(), doc.selectionTop(),
                                                  doc.selectionWidth(), doc.selectionHeight()}});
  }
  combination_->setSources(std::move(sources));
  combination_->open();
}

void ImageCommands::applyPalette() {
  if (!target()) return;
  // Only .pal files are offered, and cancelling the file dialog ends the command.
  const auto path = seams_.dialogs.openFileName(&window_, {FileFilter{"Palette(*.pal)", "*.pal"}}, {});
  if (!path) return;
  const PaletteReading reading = readPaletteFile(*path);
  if (!reading.ok()) {
    seams_.messenger.information("Could not load palette: " + *path + "\n" + reading.error);
    return;
  }
  // The file dialog may have changed the active window; look again.
  if (ImageWindow* image = target())
    run(*image, "the palette", [&] { return zefrin::applyPalette(image->document(), reading.palette, context()); });
}

}  // namespace zefrin
