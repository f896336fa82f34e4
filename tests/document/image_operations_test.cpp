/*
 * Exercises the image operations end to end on one fixture document. The document is a 24 x 16
 * picture filled with a per-pixel gradient, copied to original, and then marked as the start of
 * history. Each test can then compare the raster and the undo step count against an unchanged
 * baseline. Operations run through a ProcessingContext built from a recording progress sink and a
 * fake clock; tests that need timing or a memory cap build their own context. Several tests also
 * check that refused input or an empty selection leaves the pixels, the history and the dirty flag
 * as they were.
 */
#include "document/image_operations.h"

#include <gtest/gtest.h>

#include "support/fake_clock.h"
#include "support/recording_progress.h"

namespace zefrin {
namespace {

using Kind = testing::RecordingProgress::Event::Kind;

class ImageOperations : public ::testing::Test {
 protected:
  // Red is x*10 and green y*15, so the highest values are 230 and 225 and no channel is clipped;
  // blue as (x*y)%256 varies too, so most pixels differ and a changed pixel shows.
  ImageOperations() : document(24, 16, rgb(255, 255, 255)) {
    RasterImage& raster = document.picture().persistentRaster();
    for (int32_t y = 0; y < 16; ++y)
      for (int32_t x = 0; x < 24; ++x) raster.set(x, y, pixelFromColour(rgb(x * 10, y * 15, (x * y) % 256)));
    // The copy is taken before startHistoryHere, so it is exactly the picture that undo must
    // return to.
    original = raster;
    document.startHistoryHere();  // as if opened from a file
  }

  const RasterImage& raster() const { return document.picture().persistentRaster(); }
  Colour at(int32_t x, int32_t y) const { return colourFromPixel(raster().at(x, y)); }
  Colour originalAt(int32_t x, int32_t y) const { return colourFromPixel(original.at(x, y)); }

  ImageDocument document;
  RasterImage original;
  GenerationSettings settings;
  testing::RecordingProgress progress;
  testing::FakeClock clock;
  // Declared last so that progress and clock, which members are built in declaration order,
  // already exist when the context is given them.
  ProcessingContext context{progress, clock, nullptr, 1};
};

// Each command runs on the restored picture, because the undo at the end of the loop brings back
// original and leaves no steps, so one command's result cannot leak into the next.
TEST_F(ImageOperations, EveryCommandCanBeUndoneInOneStep) {
  MersenneRandom random(3);
  const Palette palette({{0, 0, 0}, {255, 255, 255}});
  const std::vector<std::pair<const char*, std::function<void()>>> commands = {
      {"soften", [&] { processImage(document, FilterType::Soften, context); }},
      {"emboss", [&] { applyEffect(document, ImageEffect::Emboss, context); }},
      {"grey", [&] { applyEffect(document, ImageEffect::GreyScale, context); }},
      {"blur effect", [&] { applyEffect(document, ImageEffect::Blur, context); }},
      {"colourise", [&] { colourise(document, 2.0f, context); }},
      {"noise", [&] { EXPECT_TRUE(addNoise(document, true, 50, random, context).ok()); }},
      {"strip", [&] { EXPECT_TRUE(stripColours(document, 0, 100, 100, context).ok()); }},
      {"black and white", [&] { blackAndWhite(document, context); }},
      {"palette", [&] { EXPECT_TRUE(applyPalette(document, palette, context).ok()); }},
      {"negative", [&] { negativeImage(document, SelectionKind::Rectangular, context); }},
      {"resample", [&] { EXPECT_TRUE(resampleImage(document, 10, 30, settings, context).ok()); }},
  };
  for (const auto& [name, command] : commands) {
    SCOPED_TRACE(name);
    command();
    // Every command must visibly change the gradient; a command that left it alone would pass the
    // undo check without proving anything.
    EXPECT_NE(raster(), original);
    EXPECT_TRUE(document.isDirty());
    // Between operations a picture holds only its own pixels, not the working buffers.
    EXPECT_FALSE(document.imageBuffer().hasRaster());
    EXPECT_FALSE(document.workBuffer().hasRaster());
    // A single undo must be enough: an operation recorded as several steps would leave
    // undoStepCount above zero.
    document.undo(settings);
    EXPECT_EQ(raster(), original);
    EXPECT_EQ(document.undoStepCount(), 0u);
  }
}

TEST_F(ImageOperations, ProgressStartsAndCompletesWithTheTime) {
  // Each reading adds 7 ms, so the first call returns 1007 and readings are 7 ms apart.
  struct TickingClock final : Clock {
    int64_t now = 1000;
    int64_t milliseconds() override { return now += 7; }
    double secondsSinceMidnight() override { return 0; }
  } ticking;
  const ProcessingContext timed{progress, ticking, nullptr, 1};
  processImage(document, FilterType::Blur, timed);
  ASSERT_GE(progress.events.size(), 2u);
  EXPECT_EQ(progress.events.front().kind, Kind::Init);
  // The Init value is compared with 3 * (23 - 1) - 3 * (0 + 1), which is 66 - 3 = 63.
  EXPECT_EQ(progress.events.front().value, 3 * (23 - 1) - 3 * (0 + 1));
  EXPECT_EQ(progress.events.back().kind, Kind::Complete);
  EXPECT_GT(progress.events.back().value, 0);
  // Reports come at most every 30 ms of the clock: here every fifth reading.
  for (size_t i = 1; i + 1 < progress.events.size(); ++i) EXPECT_EQ(progress.events[i].kind, Kind::Progress);
  // 14 / 4 rounds down to 3, so at most 6 events are allowed: Init, Complete and up to four
  // Progress reports.
  EXPECT_LE(progress.events.size(), 2u + 14u / 4u + 1u);
}

TEST_F(ImageOperations, ShapedSelectionsKeepTheOutsideUnchanged) {
  document.setSelection(2, 2, 20, 14);
  document.selectionOutline = {{2, 2}, {20, 2}, {2, 14}, {2, 2}};  // a triangle
  applyEffect(document, ImageEffect::Negative, context);
  // (3, 3) lies inside the triangle, next to its corner at (2, 2).
  EXPECT_NE(at(3, 3), originalAt(3, 3));
  EXPECT_EQ(at(18, 12), originalAt(18, 12));  // inside the rectangle, outside the triangle
  EXPECT_EQ(at(0, 0), originalAt(0, 0));
  // Negative is its own inverse, so a second pass over the same outline must give back every
  // pixel, which also shows nothing outside the triangle was touched.
  applyEffect(document, ImageEffect::Negative, context);
  EXPECT_EQ(raster(), original);
}

TEST_F(ImageOperations, RectangularNegativeInvertsTheBoxAndTwiceRestores) {
  document.setSelection(3, 4, 8, 9);
  negativeImage(document, SelectionKind::Rectangular, context);
  // Each channel becomes 255 minus its value; (3, 4) is the selection's top-left corner and so
  // lies inside it.
  EXPECT_EQ(at(3, 4),
            rgb(255 - redOf(originalAt(3, 4)), 255 - greenOf(originalAt(3, 4)), 255 - blueOf(originalAt(3, 4))));
  EXPECT_EQ(at(8, 9), originalAt(8, 9));  // right and bottom edges outside
  negativeImage(document, SelectionKind::Rectangular, context);
  EXPECT_EQ(raster(), original);
}

TEST_F(ImageOperations, EffectsDoNothingOnAnEmptySelection) {
  // Left and right are both 5, so the selection is zero pixels wide: the effect must neither draw
  // nor record an undo step.
  document.setSelection(5, 5, 5, 12);
  applyEffect(document, ImageEffect::Contour, context);
  EXPECT_EQ(raster(), original);
  EXPECT_EQ(document.undoStepCount(), 0u);
}

TEST_F(ImageOperations, RefusedInputChangesNothing) {
  // A 3 x 1 kernel with an entry of 300 must be refused with kKernelEntryRangeMessage, and a 1 x 1
  // kernel must be refused too.
  FilterKernel tooStrong(3, 1);
  tooStrong.set(0, 0, 300);
  const FilterKernel single(1, 1);
  EXPECT_EQ(applyCustomKernel(document, tooStrong, context).error, kKernelEntryRangeMessage);
  EXPECT_FALSE(applyCustomKernel(document, single, context).ok());
  MersenneRandom random(1);
  // A noise amount of zero or below is refused, as are 201 for stripColours (where 100 is
  // accepted), an empty palette, and sizes of zero, below zero or above kMaxPixelBufferSide.
  EXPECT_FALSE(addNoise(document, false, 0, random, context).ok());
  EXPECT_FALSE(addNoise(document, false, -5, random, context).ok());
  EXPECT_FALSE(stripColours(document, 0, 201, 100, context).ok());
  EXPECT_FALSE(applyPalette(document, Palette(), context).ok());
  for (auto [w, h] : {std::pair{0, 10}, {10, -1}, {kMaxPixelBufferSide + 1, 10}})
    EXPECT_FALSE(resampleImage(document, w, h, settings, context).ok());
  // Every refusal above must leave the pixels, the history and the dirty flag untouched.
  EXPECT_EQ(raster(), original);
  EXPECT_EQ(document.undoStepCount(), 0u);
  EXPECT_FALSE(document.isDirty());
}

TEST_F(ImageOperations, ResampleStaysWithinTheMemoryBudget) {
  // A budget of 600 pixels: 30 x 21 = 630 is over it and refused with the message below, while 30
  // x 20 = 600 sits exactly at the limit and is accepted.
  const ProcessingContext small{progress, clock, nullptr, 1, MemoryBudget{600}};
  const OperationResult refused = resampleImage(document, 30, 21, settings, small);
  EXPECT_EQ(refused.error,
            "The new picture would be too large (30 x 21 pixels, 630 pixels): the memory budget allows 600 pixels a "
            "picture.");
  EXPECT_EQ(raster(), original);
  EXPECT_EQ(document.undoStepCount(), 0u);
  EXPECT_TRUE(resampleImage(document, 30, 20, settings, small).ok());
  EXPECT_EQ(document.width(), 30);
}

TEST_F(ImageOperations, ACustomKernelRunsLikeThePresetItCopies) {
  // The twin starts black and then loads original, so both documents hold the same pixels before
  // filtering; the twin's context differs in its last argument, yet the results must still match.
  ImageDocument twin(24, 16, 0);
  twin.picture().load(original);
  const ProcessingContext quiet{progress, clock, nullptr, 2};
  processImage(twin, FilterType::SoftenMore, quiet);
  // The preset goes through a grid and back, so this also checks that gridFromKernel and
  // kernelFromGrid lose nothing of SoftenMore.
  EXPECT_TRUE(
      applyCustomKernel(document, kernelFromGrid(gridFromKernel(*presetKernel(FilterType::SoftenMore)), 44), context)
          .ok());
  EXPECT_EQ(raster(), twin.picture().persistentRaster());
}

TEST_F(ImageOperations, ResampleMakesTheWholeNewPictureTheSelection) {
  // This small selection must not survive the resample; afterwards the selection spans the full
  // new width of 48.
  document.setSelection(1, 1, 4, 4);
  ASSERT_TRUE(resampleImage(document, 48, 8, settings, context).ok());
  EXPECT_EQ(document.width(), 48);
  EXPECT_EQ(document.height(), 8);
  EXPECT_EQ(document.selectionWidth(), 48);
  // Resampling also writes the new size into the generation settings passed in.
  EXPECT_EQ(settings.imageWidth, 48);
  EXPECT_EQ(settings.patternHeight, 8);
  // The new picture has 8 rows, so its row 7 is the bottom one and matches row 15, the bottom of
  // the 16-row original.
  EXPECT_EQ(at(0, 7), originalAt(0, 15));  // rows count from the bottom: the first sample is bottom left
  ASSERT_TRUE(resampleImage(document, 48, 8, settings, context).ok());  // same size: a copy
  EXPECT_EQ(document.width(), 48);
}

TEST_F(ImageOperations, CombineMakesANewPictureOfTheFirstSize) {
  ImageDocument dark(10, 16, rgb(0, 0, 0));
  CombineSettings sum;
  // With the all-black second picture, red inside the overlap is expected to be the original red
  // plus this offset, capped at 255.
  sum.secondOffset = 100;
  const CombineOutcome added = combineImages(document, dark, sum, context);
  ASSERT_TRUE(added.document);
  const RasterImage& result = added.document->picture().persistentRaster();
  EXPECT_EQ(result.width(), 24);
  EXPECT_TRUE(added.document->isDirty());
  // Full selections of 24 and 10 wide: the first is cut to columns 7..16.
  auto red = [&](int32_t x, int32_t y) { return redOf(colourFromPixel(result.at(x, y))); };
  // Columns 7..16 are 10 columns starting at (24 - 10) / 2 = 7, so columns 6 and 17 fall just
  // outside and keep the original red.
  EXPECT_EQ(red(6, 3), redOf(originalAt(6, 3)));
  EXPECT_EQ(red(7, 3), std::min(255, redOf(originalAt(7, 3)) + 100));
  EXPECT_EQ(red(17, 3), redOf(originalAt(17, 3)));

  CombineSettings darkest;
  darkest.mode = CombineMode::Darkest;
  const CombineOutcome darker = combineImages(document, dark, darkest, context);
  // At (10, 10), inside the overlap, Darkest takes the black of the second picture, and Lightest
  // below keeps the original.
  EXPECT_EQ(colourFromPixel(darker.document->picture().persistentRaster().at(10, 10)), rgb(0, 0, 0));
  darkest.mode = CombineMode::Lightest;
  const CombineOutcome lighter = combineImages(document, dark, darkest, context);
  EXPECT_EQ(colourFromPixel(lighter.document->picture().persistentRaster().at(10, 10)), originalAt(10, 10));
  // Combining builds a new document and leaves the first one's pixels as they were.
  EXPECT_EQ(raster(), original);
}

}  // namespace
}  // namespace zefrin
