// The "Effects" gallery: fourteen effects, each shown as what it does to a
// sample picture next to the "Original". The samples are made when the
// gallery is built, by running each effect's own code on the sample, so they
// always show what the program does. Not modal; OK runs the chosen effect on
// the active image and hides the gallery, Cancel hides it. The gallery keeps
// its choice.
#pragma once

#include <QDialog>
#include <array>
#include <functional>
#include <string>

#include "raster/raster_image.h"

class QButtonGroup;
class QLabel;
class QRadioButton;

namespace zefrin {

// The gallery's options in their order.
enum class GalleryEffect : int {
  GrayScale,
  SharpenEdges,
  SharpenEdges1,
  Sharpen,
  Blur,
  Highlight,
  Shadow,
  Emboss,
  Emboss1,
  Contour,
  Texturize,
  BlWhite,
  Colourize,
  Combine,
};
inline constexpr int kGalleryEffects = 14;

class EffectsGallery final : public QDialog {
 public:
  // `run` carries out a chosen effect; `available` says which effects the
  // program can run now (others are greyed out); `sample` makes an effect's
  // sample picture from the original, or an empty image when there is none.
  struct Host {
    std::function<void(GalleryEffect)> run;
    std::function<bool(GalleryEffect)> available;
    std::function<RasterImage(GalleryEffect, const RasterImage&)> sample;
    // False when no image window is open: OK then only hides the gallery.
    std::function<bool()> hasImage;
  };

  EffectsGallery(Host host, QWidget* parent = nullptr);

  // The picture the samples start from, drawn by the program.
  static RasterImage originalSample();
  static const char* caption(GalleryEffect effect);

  QRadioButton* option(GalleryEffect effect) const { return options_[static_cast<size_t>(effect)]; }
  QLabel* samplePicture(GalleryEffect effect) const { return samples_[static_cast<size_t>(effect)]; }
  // Greys out the effects the program cannot run now.
  void refreshAvailability();

  void accept() override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  Host host_;
  QButtonGroup* group_ = nullptr;
  std::array<QRadioButton*, kGalleryEffects> options_{};
  std::array<QLabel*, kGalleryEffects> samples_{};
};

}  // namespace zefrin
