/*
 * Checks the per-pixel colour operations, noise, masking by a region, black-and-white error
 * diffusion, palette text reading and nearest-entry lookup, palette mapping, the rectangle that
 * joins two pictures, and sums of images. Most tests run on tiny buffers from the image fixtures,
 * with expected values worked out by hand. The ColourOperations fixture gives each test one
 * ProcessingContext built from a recording progress and a fake clock. The last test feeds all 2^24
 * colours through greyScale and checks each result against a whole-number rounding rule.
 */
#include <gtest/gtest.h>

#include "imaging/colour_operations.h"
#include "imaging/combine_rectangles.h"
#include "imaging/dithering.h"
#include "imaging/image_combination.h"
#include "imaging/palette.h"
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

class ColourOperations : public ::testing::Test {
 protected:
  testing::RecordingProgress progress;
  testing::FakeClock clock;
  // One context serves every operation within a test, and its progress and clock are fakes, so no
  // real time or UI is involved.
  ProcessingContext context{progress, clock, nullptr, 1};

  // The one pixel of a 1 x 1 picture after an operation.
  template <typename Operation>
  Rgb afterOnPixel(Rgb colour, Operation operation) {
    PixelBuffer buffer = uniformBuffer(1, 1, colour);
    // A null region with the inclusive rectangle 0..0 selects exactly the single pixel of the 1 x
    // 1 buffer.
    const SelectionMask mask(nullptr, {0, 0, 0, 0});
    operation(buffer, mask);
    return pixelOf(buffer, 0, 0);
  }
};

TEST_F(ColourOperations, PerPixelRules) {
  struct Case {
    const char* name;
    Rgb before, after;
    std::function<void(PixelBuffer&, const SelectionMask&)> operation;
  };
  // The lambdas capture the fixture by reference, so they all use its one context.
  auto grey = [&](PixelBuffer& b, const SelectionMask& m) { greyScale(b, m, context); };
  auto darken = [&](PixelBuffer& b, const SelectionMask& m) { fade(b, 220, m, context); };
  auto lighten20 = [&](PixelBuffer& b, const SelectionMask& m) { lighten(b, 20, m, context); };
  auto redHue = [&](PixelBuffer& b, const SelectionMask& m) { colouriseHue(b, 0.0f, m, context); };
  auto strip = [&](PixelBuffer& b, const SelectionMask& m) { stripChannels(b, 0, 100, 100, m, context); };
  auto boost = [&](PixelBuffer& b, const SelectionMask& m) { stripChannels(b, 200, 150, 50, m, context); };
  // The expected values fit these readings. Grey weights red by 222/1000: 255 * 0.222 = 56.6,
  // which gives 57. Fade scales by 220/255 and drops the fraction: 128 becomes 110.4 and then 110,
  // and 1 becomes 0. Lighten 20 multiplies by 1.2 and rounds, capped at 255: 128 becomes 153.6 and
  // then 154. Strip takes a percentage of each channel: 200 at 200% becomes 400 and is limited to
  // 255, and 50 at 50% becomes 25.
  const Case cases[] = {
      {"grey of red", {255, 0, 0}, {57, 57, 57}, grey},
      {"grey of white", {255, 255, 255}, {255, 255, 255}, grey},
      {"darken", {255, 1, 128}, {220, 0, 110}, darken},
      {"lighten grey", {128, 128, 128}, {154, 154, 154}, lighten20},
      {"lighten white", {255, 255, 255}, {255, 255, 255}, lighten20},
      {"lighten black", {0, 0, 0}, {0, 0, 0}, lighten20},
      {"colourise grey", {100, 100, 100}, {150, 50, 50}, redHue},
      {"strip red", {200, 100, 50}, {0, 100, 50}, strip},
      {"strip limits", {200, 100, 50}, {255, 150, 25}, boost},
      {"negative",
       {0, 100, 255},
       {255, 155, 0},
       [&](PixelBuffer& b, const SelectionMask& m) { negative(b, m, context); }},
  };
  // Each case starts from a fresh 1 x 1 buffer; its name is streamed into the failure message so a
  // failing row can be found.
  for (const Case& c : cases) EXPECT_EQ(afterOnPixel(c.before, c.operation), c.after) << c.name;
}

TEST_F(ColourOperations, NoiseStaysInItsRangeAndRandomSparesSomePixels) {
  // A fixed seed makes the noise the same on every run, so the bounds below cannot fail by chance.
  MersenneRandom random(7);
  PixelBuffer buffer = uniformBuffer(40, 30, {100, 100, 100});
  const SelectionMask mask(nullptr, {0, 0, 39, 29});
  addNoise(buffer, 20, false, random, mask, context);
  int32_t lowest = 255, highest = 0;
  for (int32_t y = 0; y < 30; ++y)
    for (int32_t x = 0; x < 40; ++x)
      for (int32_t v : {pixelOf(buffer, x, y).red, pixelOf(buffer, x, y).green, pixelOf(buffer, x, y).blue}) {
        lowest = std::min(lowest, v);
        highest = std::max(highest, v);
      }
  EXPECT_GE(lowest, 88);  // range 25, half 12
  EXPECT_LE(highest, 113);
  // Besides staying inside the range, the extremes must come near its ends, which shows the full
  // spread is used.
  EXPECT_LT(lowest, 92);
  EXPECT_GT(highest, 109);

  PixelBuffer sparse = uniformBuffer(40, 30, {100, 100, 100});
  // The second call takes the same generator, continuing its sequence rather than restarting it.
  addNoise(sparse, 20, true, random, mask, context);
  int32_t untouched = 0;
  for (int32_t y = 0; y < 30; ++y)
    for (int32_t x = 0; x < 40; ++x) untouched += pixelOf(sparse, x, y) == Rgb{100, 100, 100} ? 1 : 0;
  // 1200 is the 40 x 30 pixel count, so at least a tenth and less than half must be left
  // untouched.
  EXPECT_GT(untouched, 1200 / 10);  // about one in five is left
  EXPECT_LT(untouched, 1200 / 2);
}

TEST_F(ColourOperations, RegionLimitsTheChange) {
  PixelBuffer buffer = uniformBuffer(6, 6, {10, 20, 30});
  // The triangle with corners (0,0), (6,0) and (0,6) holds pixel (0,0). It leaves out (5,5), since
  // 5 + 5 > 6. So only (0,0) is inverted: 255 - 10 = 245 and so on.
  const Region triangle = Region::polygon(std::vector<PointI>{{0, 0}, {6, 0}, {0, 6}});
  const SelectionMask mask(&triangle, {0, 0, 5, 5});
  negative(buffer, mask, context);
  EXPECT_EQ(pixelOf(buffer, 0, 0), (Rgb{245, 235, 225}));
  EXPECT_EQ(pixelOf(buffer, 5, 5), (Rgb{10, 20, 30}));
}

TEST_F(ColourOperations, BlackAndWhiteThresholdsAndErrors) {
  struct Case {
    int32_t grey;
    int32_t decided;
    // The neighbour turns white only when this value exceeds 128, matching the threshold of 128
    // black and 129 white.
    int32_t rightNeighbour;  // the next pixel's grey of 100 after diffusion, before its own decision
  };
  // 128 black, 129 white; 10 diffuses nothing; 100 adds 43; 255 takes 56 away.
  for (const Case c : {Case{128, 0, 100 + 128 * 7 / 16}, Case{129, 255, 100 + (127 - 129) * 7 / 16}, Case{10, 0, 100},
                       Case{100, 0, 143}, Case{255, 255, 44}}) {
    SCOPED_TRACE(c.grey);
    // Three columns so the first one's right neighbour is inside x < R - 1.
    PixelBuffer from = bufferOf(3, 1, [&](int32_t x, int32_t) {
      return x == 0 ? Rgb{c.grey, c.grey, c.grey} : Rgb{100, 100, 100};
    });
    PixelBuffer to;
    // to starts as an exact copy of from. blackAndWhite takes both buffers, and the first decision
    // is read from from while the neighbour's is read from to.
    testing::copyBuffer(from, to);
    const SelectionMask mask(nullptr, {0, 0, 2, 0});
    blackAndWhite(from, to, mask, context);
    EXPECT_EQ(pixelOf(from, 0, 0).red, c.decided);
    EXPECT_EQ(pixelOf(to, 1, 0).red, c.rightNeighbour > 128 ? 255 : 0);
  }
}

TEST(Palettes, ReadingTheFileFormat) {
  // A JASC file has a header line and a version line, then a count, then one "r g b" line per
  // entry; entries are numbered from 1.
  const PaletteReading jasc = readPaletteText("JASC-PAL\r\n0100\r\n2\r\n0 0 0\r\n255 255 255\r\n");
  ASSERT_TRUE(jasc.ok()) << jasc.error;
  ASSERT_EQ(jasc.palette.count(), 2);
  EXPECT_EQ(jasc.palette.entry(1), (PaletteEntry{0, 0, 0}));
  EXPECT_EQ(jasc.palette.entry(2), (PaletteEntry{255, 255, 255}));
  // Four fields (a trailing space), double spaces and other lines are skipped.
  const PaletteReading skipping = readPaletteText("255 0 0 \n1  2 3\nhello\n\n9 8 7\n");
  ASSERT_TRUE(skipping.ok());
  ASSERT_EQ(skipping.palette.count(), 1);
  EXPECT_EQ(skipping.palette.entry(1), (PaletteEntry{9, 8, 7}));

  struct Refused {
    std::string text;
    const char* says;
  };
  for (const Refused& r :
       {Refused{"", "no palette colours"}, Refused{"JASC-PAL\r\n0100\r\n0\r\n", "no palette colours"},
        Refused{std::string("0 0 0\n\0\x01\x02", 9), "binary"}, Refused{"0 0 0\n256 0 0\n", "Line 2"},
        Refused{"1 -2 3\n", "\"-2\""}, Refused{"1 x 3\n", "\"x\""},
        Refused{std::string(kMaxPaletteFileBytes + 1, '1'), "too large"}}) {
    // Every refused text must name its reason in the error, such as the line number or the
    // offending field in quotes, and must leave the palette empty.
    const PaletteReading reading = readPaletteText(r.text);
    EXPECT_FALSE(reading.ok());
    EXPECT_NE(reading.error.find(r.says), std::string::npos) << reading.error;
    EXPECT_EQ(reading.palette.count(), 0);
  }
}

TEST(Palettes, ClosestEntry) {
  const Palette palette({{0, 0, 0}, {20, 20, 20}});
  EXPECT_EQ(palette.closestIndex(10, 10, 10), 1);  // equal distances: the first wins
  EXPECT_EQ(palette.closestIndex(20, 20, 20), 2);
  EXPECT_EQ(palette.closestIndex(200, 200, 0), 2);
  // Black against white alone is 765 away, and still gets white.
  EXPECT_EQ(Palette({{255, 255, 255}}).closestIndex(0, 0, 0), 1);
  // An empty palette yields 0, below the first valid index of 1.
  EXPECT_EQ(Palette().closestIndex(1, 2, 3), 0);
}

TEST_F(ColourOperations, PaletteErrorReachesTheWholeWidth) {
  // A mid grey mapped to black and white alternates across the whole picture,
  // right side included: the diffusion is bound by the picture's edges.
  PixelBuffer from = uniformBuffer(60, 4, {128, 128, 128});
  PixelBuffer to;
  testing::copyBuffer(from, to);
  const Palette blackWhite({{0, 0, 0}, {255, 255, 255}});
  ASSERT_TRUE(applyPalette(from, to, blackWhite, {0, 0, 59, 3}, context));
  int32_t whiteOnRight = 0;
  // Only the 20 columns 40..59 of the last row are counted. Roughly half being white shows the
  // diffused error still alternates the grey there.
  for (int32_t x = 40; x < 60; ++x) whiteOnRight += pixelOf(from, x, 3).red == 255 ? 1 : 0;
  EXPECT_GT(whiteOnRight, 5);
  EXPECT_LT(whiteOnRight, 15);
  // The same call with an empty palette reports failure instead of mapping to nothing.
  EXPECT_FALSE(applyPalette(from, to, Palette(), {0, 0, 59, 3}, context));
}

TEST(Combination, RectanglesMeetAboutTheMiddle) {
  const CombineRectangles r = combineRectangles({200, 100, 0, 0, 200, 100}, {150, 100, 0, 0, 150, 100});
  // The common width is the smaller 150. The wider picture is centred: (200 - 150) / 2 = 25, and
  // its right edge is 25 + 150 = 175.
  EXPECT_EQ(r.firstLeft, 25);
  EXPECT_EQ(r.secondLeft, 0);
  EXPECT_EQ(r.width, 150);
  EXPECT_EQ(r.firstRight, 175);
  EXPECT_EQ(outputSizeText(r), "Output image size: 150 x 100");
  // A difference of 5: offset 0 becomes 2 (2.5 to even), offset 1 becomes 4.
  EXPECT_EQ(combineRectangles({10, 10, 0, 0, 10, 10}, {5, 10, 0, 0, 5, 10}).firstLeft, 2);
  EXPECT_EQ(combineRectangles({20, 10, 1, 0, 10, 10}, {5, 10, 0, 0, 5, 10}).firstLeft, 4);
  // Selections reaching outside their pictures are clipped first.
  const CombineRectangles clipped = combineRectangles({50, 40, -10, 30, 100, 100}, {50, 40, 0, 0, 50, 40});
  EXPECT_EQ(clipped.width, 50);
  EXPECT_EQ(clipped.height, 10);
  // The clipped selection is 10 rows tall (40 - 30). The second picture, 40 tall, is centred on
  // it: (40 - 10) / 2 = 15.
  EXPECT_EQ(clipped.secondTop, 15);
}

TEST(Combination, SumsDarkerAndLighter) {
  const ProcessingRect all{0, 0, 1, 0};
  PixelBuffer sum = bufferOf(2, 1, [](int32_t x, int32_t) { return x == 0 ? Rgb{200, 10, 0} : Rgb{0, 0, 0}; });
  const PixelBuffer other = uniformBuffer(2, 1, {100, 20, 30});
  // Both multipliers are 1 and the offsets 0, so pixel 0 sums per channel: 200 + 100 = 300 is
  // limited to 255, 10 + 20 = 30 and 0 + 30 = 30.
  addImages(other, all, 1, 0, sum, all, 1, 0);
  EXPECT_EQ(pixelOf(sum, 0, 0), (Rgb{255, 30, 30}));
  PixelBuffer unsharp = uniformBuffer(2, 1, {100, 20, 30});
  const PixelBuffer blurred = uniformBuffer(2, 1, {90, 30, 30});
  // Two times the image minus the blurred one: 2 * 100 - 90 = 110, 2 * 20 - 30 = 10 and 2 * 30 -
  // 30 = 30.
  addImages(blurred, all, -1, 0, unsharp, all, 2, 0);
  EXPECT_EQ(pixelOf(unsharp, 0, 0), (Rgb{110, 10, 30}));

  const PixelBuffer black = uniformBuffer(2, 1, {0, 0, 0});
  PixelBuffer darker = uniformBuffer(2, 1, {255, 255, 255}), lighter = uniformBuffer(2, 1, {255, 255, 255});
  // Black against white per pixel: keeping the darker gives black, while keeping the lighter
  // leaves the white unchanged.
  keepDarker(black, all, darker, all);
  keepLighter(black, all, lighter, all);
  EXPECT_EQ(pixelOf(darker, 1, 0), (Rgb{0, 0, 0}));
  EXPECT_EQ(pixelOf(lighter, 1, 0), (Rgb{255, 255, 255}));
}

// The largest multipliers and offsets: each product fits 64 bits, their sum
// does not, and it is still far above 255 (or far below 0).
TEST(Combination, SumsBeyondSixtyFourBitsStillLimitTo0And255) {
  const ProcessingRect all{0, 0, 0, 0};
  const PixelBuffer other = uniformBuffer(1, 1, {100, 20, 30});
  PixelBuffer sum = uniformBuffer(1, 1, {7, 8, 9});
  addImages(other, all, INT32_MAX, INT32_MAX, sum, all, INT32_MAX, INT32_MAX);
  EXPECT_EQ(pixelOf(sum, 0, 0), (Rgb{255, 255, 255}));
  PixelBuffer difference = uniformBuffer(1, 1, {7, 8, 9});
  // With INT32_MIN multipliers both products are hugely negative, so the result is limited at 0
  // instead.
  addImages(other, all, INT32_MIN, INT32_MAX, difference, all, INT32_MIN, INT32_MAX);
  EXPECT_EQ(pixelOf(difference, 0, 0), (Rgb{0, 0, 0}));
}

}  // namespace
}  // namespace zefrin

namespace zefrin {
namespace {

// The grey scale computes in single precision; every one of the 2^24
// colours must still round exactly as the whole-number rule says.
TEST(GreyScale, EveryColourRoundsAsTheWholeNumberRule) {
  PixelBuffer all;
  // 4096 * 4096 = 2^24 pixels, so each pixel can hold a different colour.
  ASSERT_TRUE(all.create(4096, 4096));
  for (int32_t r = 0; r < 4096; ++r) {
    // Rows are addressed through rowStride, not 3 * width, so any row padding is skipped.
    uint8_t* row = all.bits() + static_cast<size_t>(r) * all.rowStride();
    for (int32_t x = 0; x < 4096; ++x) {
      // Pixel index r * 4096 + x is the colour itself. Its low byte is stored first, so byte 2
      // holds bits 16..23, which the check below weights by 222 like red.
      const uint32_t colour = static_cast<uint32_t>(r) * 4096u + static_cast<uint32_t>(x);
      row[3 * x] = static_cast<uint8_t>(colour);
      row[3 * x + 1] = static_cast<uint8_t>(colour >> 8);
      row[3 * x + 2] = static_cast<uint8_t>(colour >> 16);
    }
  }
  NoProgress progress;
  testing::FakeClock clock;
  greyScale(all, SelectionMask(nullptr, {0, 0, 4095, 4095}), ProcessingContext{progress, clock, nullptr, 0});
  int32_t wrong = 0;
  for (int32_t r = 0; r < 4096; ++r) {
    const uint8_t* row = all.bits() + static_cast<size_t>(r) * all.rowStride();
    for (int32_t x = 0; x < 4096; ++x) {
      const uint32_t colour = static_cast<uint32_t>(r) * 4096u + static_cast<uint32_t>(x);
      // The rule rounds weighted / 1000 half to even. A sum of 56610 gives 56 with a rest of 610,
      // so 57. A sum of 1500 gives 1 with a rest of 500 and 1 is odd, so 2. A sum of 2500 stays at
      // 2.
      const uint32_t weighted = 222u * (colour >> 16) + 707u * ((colour >> 8) & 0xFF) + 71u * (colour & 0xFF);
      uint32_t grey = weighted / 1000;
      const uint32_t rest = weighted % 1000;
      if (rest > 500 || (rest == 500 && grey % 2 == 1)) ++grey;
      wrong += row[3 * x] != grey ? 1 : 0;
    }
  }
  EXPECT_EQ(wrong, 0);
}

}  // namespace
}  // namespace zefrin
