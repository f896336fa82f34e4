/*
 * Tests convolution kernels and the filters that use them. Preset kernels must follow their rules,
 * and a custom 7 x 7 grid is checked and turned into a kernel the way the dialog does.
 * runBufferFilter is run on pixel buffers through the fixture's run, and applyDirectFilter on a
 * RasterImage. Small drawn pictures give exact byte results: spreading, clamping to 0..255,
 * weight-zero division, border handling and the progress values reported.
 */
#include <gtest/gtest.h>

#include "imaging/buffer_filters.h"
#include "imaging/direct_filters.h"
#include "imaging/filter_kernel.h"
#include "image_fixtures.h"
#include "support/fake_clock.h"
#include "support/literal_image_operations.h"
#include "support/recording_progress.h"

namespace zefrin {
namespace {

using testing::bufferOf;
using testing::pixelOf;
using testing::Rgb;
using testing::uniformBuffer;

class NeighbourhoodFilters : public ::testing::Test {
 protected:
  testing::RecordingProgress progress;
  testing::FakeClock clock;
  ProcessingContext context{progress, clock, nullptr, 1};

  // Each run hands runBufferFilter the image and a work buffer holding the same bytes, under a
  // mask with no region covering rect.
  void run(FilterType type, PixelBuffer& image, const ProcessingRect& rect, const FilterKernel* custom = nullptr) {
    PixelBuffer work;
    testing::copyBuffer(image, work);
    const SelectionMask mask(nullptr, rect);
    runBufferFilter(type, custom, image, work, mask, context);
  }
};

TEST(FilterKernels, PresetsAreBuiltByRule) {
  struct Case {
    FilterType type;
    int32_t size, weight, centre, corner;
  };
  // In most presets the weight is the sum of the entries, for example Sharpen 15 - 8 = 7 and
  // SharpenMore 5 - 4 = 1. Emboss2 is the exception: weight 1 with entries -1 and 1.
  for (const Case c : {Case{FilterType::Blur, 3, 9, 1, 1}, Case{FilterType::BlurMore, 5, 25, 1, 1},
                       Case{FilterType::Soften, 3, 12, 4, 1}, Case{FilterType::SoftenMore, 5, 44, 12, 1},
                       Case{FilterType::Sharpen, 3, 7, 15, -1}, Case{FilterType::SharpenMore, 3, 1, 5, 0},
                       Case{FilterType::Emboss2, 3, 1, 0, -1}}) {
    SCOPED_TRACE(static_cast<int>(c.type));
    const auto k = presetKernel(c.type);
    ASSERT_TRUE(k);
    EXPECT_EQ(k->size(), c.size);
    EXPECT_EQ(k->weight(), c.weight);
    EXPECT_EQ(k->at(0, 0), c.centre);
    // at takes offsets from the centre, so (-half, -half) is a corner.
    EXPECT_EQ(k->at(-k->half(), -k->half()), c.corner);
  }
  EXPECT_EQ(presetKernel(FilterType::SoftenMore)->at(1, 0), 2);
  EXPECT_EQ(presetKernel(FilterType::SharpenMore)->at(0, 1), -1);
  EXPECT_EQ(presetKernel(FilterType::Emboss2)->at(1, 1), 1);
  // Median is not a weighted kernel, so presetKernel gives nothing for it.
  EXPECT_FALSE(presetKernel(FilterType::Median));
}

TEST(FilterKernels, CustomGridRulesOfTheDialog) {
  KernelGrid grid{};
  // The checks run in order: an all-zero grid, then a grid with only the centre, then entries
  // outside -255..255.
  EXPECT_EQ(customKernelProblem(grid), kAllZeroKernelMessage);
  grid[3][3] = 5;
  EXPECT_EQ(customKernelProblem(grid), kKernelTooSmallMessage);
  grid[2][4] = -1;
  EXPECT_EQ(customKernelProblem(grid), std::nullopt);
  // Grid cell [r][c] holds K(r - 3, c - 3); both set entries lie within one step of the centre, so
  // the kernel shrinks to 3 x 3.
  EXPECT_EQ(kernelFromGrid(grid, 4).size(), 3);  // a 3 x 3 in the middle stays 3 x 3
  EXPECT_EQ(kernelFromGrid(grid, 4).at(-1, 1), -1);
  grid[0][6] = 9;  // row 0, column 6: K(-3, 3)
  const FilterKernel seven = kernelFromGrid(grid, 1);
  EXPECT_EQ(seven.size(), 7);
  EXPECT_EQ(seven.at(-3, 3), 9);
  EXPECT_EQ(gridFromKernel(seven), grid);
  grid[1][1] = 256;  // more than the store's one magnitude byte holds
  EXPECT_EQ(customKernelProblem(grid), kKernelEntryRangeMessage);
  // -255 is accepted, so the limit is on magnitude, not on sign.
  grid[1][1] = -255;
  EXPECT_EQ(customKernelProblem(grid), std::nullopt);

  KernelGrid sharpen{};
  sharpen[3][3] = 9;
  for (int r = 2; r <= 4; ++r)
    for (int c = 2; c <= 4; ++c)
      if (r != 3 || c != 3) sharpen[r][c] = -1;
  // 9 - 8 = 1.
  EXPECT_EQ(gridSum(sharpen), 1);
  // The 3 x 3 Soften sits at cells 2..4 of the grid; cell [1][1] lies outside it and stays 0.
  const KernelGrid soften = gridFromKernel(*presetKernel(FilterType::Soften));
  EXPECT_EQ(soften[2][2], 1);
  EXPECT_EQ(soften[3][3], 4);
  EXPECT_EQ(soften[1][1], 0);
}

TEST_F(NeighbourhoodFilters, BlurSpreadsADotAndKeepsUniformAreas) {
  PixelBuffer dot = bufferOf(7, 7, [](int32_t x, int32_t y) {
    return x == 3 && y == 3 ? Rgb{255, 255, 255} : Rgb{0, 0, 0};
  });
  run(FilterType::Blur, dot, {0, 0, 6, 6});
  for (int32_t y = 0; y < 7; ++y)
    for (int32_t x = 0; x < 7; ++x) {
      // Blur weights 9 neighbours by 1 and divides by 9: 255 / 9 = 28.3, truncated to 28, in every
      // pixel within one step of the dot.
      const int32_t expected = (x >= 2 && x <= 4 && y >= 2 && y <= 4) ? 28 : 0;
      EXPECT_EQ(pixelOf(dot, x, y), (Rgb{expected, expected, expected})) << x << "," << y;
    }
  // Each of these kernels sums to its weight (9/9, 1/1, 12/12), so a flat area comes back
  // unchanged.
  for (FilterType type : {FilterType::Blur, FilterType::SharpenMore, FilterType::Soften}) {
    PixelBuffer flat = uniformBuffer(6, 5, {90, 140, 10});
    run(type, flat, {0, 0, 5, 4});
    EXPECT_TRUE(testing::sameBytes(flat, uniformBuffer(6, 5, {90, 140, 10})));
  }
}

TEST_F(NeighbourhoodFilters, EdgesOfTheRectangleAreLeftAlone) {
  PixelBuffer picture = testing::noisyBuffer(3, 8);
  PixelBuffer before;
  testing::copyBuffer(picture, before);
  run(FilterType::BlurMore, picture, {0, 0, 2, 7});  // half size 2 leaves no column
  EXPECT_TRUE(testing::sameBytes(picture, before));
  // Progress is still reported when no pixel is filtered.
  ASSERT_FALSE(progress.events.empty());
  EXPECT_EQ(progress.events.front().value, 0);  // 3 * 0 - 3 * 2 reported as 0
}

TEST_F(NeighbourhoodFilters, SumsAreLimitedNeverWrapped) {
  // A bright pixel beside dark ones: Sharpen gives negative sums at the dark.
  PixelBuffer edge = bufferOf(5, 3, [](int32_t x, int32_t) { return x >= 3 ? Rgb{250, 250, 250} : Rgb{5, 5, 5}; });
  // At (2,1): 15 * 5 - 5 * 5 - 3 * 250 = -700, and -700 / 7 = -100, limited to 0. At (3,1): 3750 -
  // 15 - 750 - 500 = 2485, and 2485 / 7 = 355, limited to 255.
  run(FilterType::Sharpen, edge, {0, 0, 4, 2});
  EXPECT_EQ(pixelOf(edge, 2, 1), (Rgb{0, 0, 0}));
  EXPECT_EQ(pixelOf(edge, 3, 1), (Rgb{255, 255, 255}));
}

TEST_F(NeighbourhoodFilters, Emboss2AddsHalfGreyAndBorderGetsItToo) {
  PixelBuffer grey = uniformBuffer(5, 5, {100, 100, 100});
  run(FilterType::Emboss2, grey, {0, 0, 4, 4});
  // Over a flat area the Emboss2 sum is 0, so the centre becomes 0 + 127.
  EXPECT_EQ(pixelOf(grey, 2, 2), (Rgb{127, 127, 127}));
  // Border pixels are not filtered but still gain 127: 100 + 127 = 227.
  EXPECT_EQ(pixelOf(grey, 0, 2), (Rgb{227, 227, 227}));
  EXPECT_EQ(pixelOf(grey, 4, 4), (Rgb{227, 227, 227}));
}

TEST_F(NeighbourhoodFilters, MedianIsTheTruncatedMean) {
  PixelBuffer one = bufferOf(3, 3, [](int32_t x, int32_t y) {
    return x == 0 && y == 0 ? Rgb{255, 0, 9} : Rgb{0, 0, 0};
  });
  PixelBuffer low, high;
  testing::copyBuffer(one, low);
  testing::copyBuffer(one, high);
  run(FilterType::Median, one, {0, 0, 2, 2});
  // The one bright pixel over 9: red 255 / 9 = 28 and blue 9 / 9 = 1.
  EXPECT_EQ(pixelOf(one, 1, 1), (Rgb{28, 0, 1}));
  run(FilterType::Minimum, low, {0, 0, 2, 2});
  EXPECT_EQ(pixelOf(low, 1, 1), (Rgb{0, 0, 0}));
  run(FilterType::Maximum, high, {0, 0, 2, 2});
  EXPECT_EQ(pixelOf(high, 1, 1), (Rgb{255, 0, 9}));
}

TEST_F(NeighbourhoodFilters, WeightZeroDividesByOne) {
  FilterKernel laplace(3, 0);
  laplace.set(0, 0, 4);
  for (auto [a, b] : {std::pair{0, 1}, {0, -1}, {1, 0}, {-1, 0}}) laplace.set(a, b, -1);
  PixelBuffer dot = bufferOf(5, 5, [](int32_t x, int32_t y) {
    return x == 2 && y == 2 ? Rgb{50, 60, 70} : Rgb{0, 0, 0};
  });
  run(FilterType::Custom, dot, {0, 0, 4, 4}, &laplace);
  // The divisor is 1, so the centre is 4 times its value: 200, 240 and 280, and 280 is limited to
  // 255.
  EXPECT_EQ(pixelOf(dot, 2, 2), (Rgb{200, 240, 255}));
}

TEST_F(NeighbourhoodFilters, KernelRowsLookUpwards) {
  // K(0, 1) weights the pixel one line above.
  FilterKernel up(3, 1);
  up.set(0, 1, 1);
  PixelBuffer lines = bufferOf(3, 3, [](int32_t, int32_t y) { return Rgb{y * 10 + 5, 0, 0}; });
  run(FilterType::Custom, lines, {0, 0, 2, 2}, &up);
  // Row 0 of the picture has red 5; the centre (1,1) takes only K(0,1), so it reads the picture
  // row with the smaller y.
  EXPECT_EQ(pixelOf(lines, 1, 1).red, 5);
}

TEST_F(NeighbourhoodFilters, ProgressReportsTheSpecifiedMaximumAndTime) {
  PixelBuffer picture = testing::noisyBuffer(10, 6);
  clock.ms = 500;
  run(FilterType::Soften, picture, {2, 1, 8, 5});
  ASSERT_GE(progress.events.size(), 2u);
  EXPECT_EQ(progress.events.front().kind, testing::RecordingProgress::Event::Kind::Init);
  // The start value is 3 * (right - half) - 3 * (left + half); Soften has half 1, so 21 - 9 = 12.
  EXPECT_EQ(progress.events.front().value, 3 * (8 - 1) - 3 * (2 + 1));
  EXPECT_EQ(progress.events.back().kind, testing::RecordingProgress::Event::Kind::Complete);
  EXPECT_EQ(progress.events.back().value, 0);  // the clock stood still
}

// The direct filters on a picture, one value each, with 255 outside it.
TEST_F(NeighbourhoodFilters, DirectFiltersFollowTheirFormulas) {
  // Red is 10x + 40y, and green and blue are 0.
  auto picture = [] {
    RasterImage image(4, 4);
    for (int32_t y = 0; y < 4; ++y)
      for (int32_t x = 0; x < 4; ++x) image.set(x, y, pixelFromColour(rgb(10 * x + 40 * y, 0, 0)));
    return image;
  };
  auto redAt = [](const RasterImage& image, int32_t x, int32_t y) { return redOf(colourFromPixel(image.at(x, y))); };
  struct Case {
    DirectFilter filter;
    int32_t x, y, red;
  };
  // P(x, y) = 10x + 40y.
  for (const Case c : {Case{DirectFilter::Sharpen1, 1, 1, 50},       // 3 * 50 - 400 / 4
                       Case{DirectFilter::SharpenEdges, 1, 1, 40},   // 2 * 50 - 60
                       Case{DirectFilter::SharpenEdges, 3, 0, 0},    // 2 * 30 - 255 (outside)
                       Case{DirectFilter::SharpenEdges1, 1, 1, 75},  // 50 + 0.5 * 50
                       Case{DirectFilter::Emboss, 1, 1, 178},        // |50 - 0 + 128|
                       Case{DirectFilter::Emboss1, 1, 1, 78},        // |50 - 100 + 128|
                       Case{DirectFilter::Contour, 1, 1, 0}}) {      // 0 + 20 + 80 + 100 - 200
    SCOPED_TRACE(static_cast<int>(c.filter));
    RasterImage image = picture();
    applyDirectFilter(image, c.filter, 0, 0, 4, 4, nullptr, context);
    EXPECT_EQ(redAt(image, c.x, c.y), c.red);
  }
  // Rows and columns a filter leaves alone, and the region.
  RasterImage image = picture();
  applyDirectFilter(image, DirectFilter::Emboss, 0, 0, 4, 4, nullptr, context);
  // P(0,2) = 80 is unchanged, because Emboss leaves column 0 alone.
  EXPECT_EQ(redAt(image, 0, 2), 80);
  RasterImage masked = picture();
  const Region onlyOne = Region::rectangle({2, 2, 3, 3});
  // Only the pixel (2,2) lies in the region; it is still computed from its unfiltered neighbours.
  applyDirectFilter(masked, DirectFilter::Emboss, 0, 0, 4, 4, &onlyOne, context);
  EXPECT_EQ(redAt(masked, 1, 1), 50);
  // |100 - 50 + 128| = 178, the same difference as at (1,1).
  EXPECT_EQ(redAt(masked, 2, 2), 178);
  // A rectangle reaching beyond the picture reads 255 there and writes nothing there.
  RasterImage beyond = picture();
  applyDirectFilter(beyond, DirectFilter::Emboss1, 2, 2, 5, 5, nullptr, context);
  EXPECT_EQ(redAt(beyond, 3, 3), 23);  // |150 - 255 + 128|, the pixel beyond reads 255
}

}  // namespace
}  // namespace zefrin
