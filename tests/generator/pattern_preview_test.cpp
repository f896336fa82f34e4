#include "generator/pattern_preview.h"

#include <gtest/gtest.h>

#include <vector>

namespace zefrin {
namespace {

std::vector<Pixel> pixels(const ImageDocument& document) {
  const RasterImage& raster = document.picture().persistentRaster();
  return {raster.data(), raster.data() + static_cast<size_t>(raster.width()) * static_cast<size_t>(raster.height())};
}

TEST(PatternPreview, SameSettingsSamePictureOtherSettingsAnother) {
  PatternPreview preview;
  GenerationSettings settings;
  settings.pattern = 0;  // random: a fixed seed keeps it still between changes
  settings.patternParameter1 = 40;
  ColourSet colours;
  const auto first = pixels(preview.render(settings, colours));
  EXPECT_EQ(pixels(preview.render(settings, colours)), first);
  settings.patternParameter1 = 41;
  EXPECT_NE(pixels(preview.render(settings, colours)), first);
}

TEST(PatternPreview, DrawsOnTheBackgroundAndIgnoresThePauses) {
  PatternPreview preview(60, 40);
  GenerationSettings settings;
  settings.backgroundColour = 0x010203;
  settings.segmentPauseSeconds = 30;  // a run would wait half a minute per segment
  settings.linePauseSeconds = 30;
  settings.clearBeforeRun = 0;
  const ImageDocument& drawn = preview.render(settings, ColourSet());
  const auto first = pixels(drawn);
  int background = 0;
  for (Pixel p : first) background += colourFromPixel(p) == 0x010203 ? 1 : 0;
  EXPECT_GT(background, 0);
  EXPECT_LT(background, static_cast<int>(first.size()));
  // Always drawn on a clean picture, not on top of the last one.
  settings.pattern = 15;
  const auto second = pixels(preview.render(settings, ColourSet()));
  PatternPreview fresh(60, 40);
  EXPECT_EQ(pixels(fresh.render(settings, ColourSet())), second);
  EXPECT_NE(second, first);
}

}  // namespace
}  // namespace zefrin
