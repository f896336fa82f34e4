/*
 * Tests applyTexture, which changes the lightness of pixels in a rectangle according to the blue
 * bytes of a tiled texture and scales their saturation by a set amount. Each computing width, one
 * pixel, four or eight at a time, is checked byte for byte against a plain per-pixel version built
 * on the shared colour conversion. Texturising copies the source into a new destination before
 * each run and keeps a recording progress sink and a fake clock. Further tests pin down the tiling
 * origin, the clamping, the rectangle's edges, the progress values, and the reading of the three
 * strength entries.
 */
#include "imaging/texturise.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "imaging/hls.h"
#include "support/fake_clock.h"
#include "support/recording_progress.h"

namespace zefrin {
namespace {

// Rows are stored bottom-up, so picture line y lives in row height - 1 - y.
uint8_t* pixel(PixelBuffer& b, int32_t x, int32_t y) {
  return b.bits() + static_cast<size_t>(b.height() - 1 - y) * b.rowStride() + 3 * x;
}
const uint8_t* pixel(const PixelBuffer& b, int32_t x, int32_t y) {
  return b.bits() + static_cast<size_t>(b.height() - 1 - y) * b.rowStride() + 3 * x;
}

// Takes red, green and blue, but stores them in the buffer's blue, green, red byte order.
PixelBuffer filled(int32_t width, int32_t height, uint8_t red, uint8_t green, uint8_t blue) {
  PixelBuffer b;
  EXPECT_TRUE(b.create(width, height));
  for (int32_t y = 0; y < height; ++y)
    for (int32_t x = 0; x < width; ++x) {
      uint8_t* p = pixel(b, x, y);
      p[0] = blue, p[1] = green, p[2] = red;
    }
  return b;
}

PixelBuffer noise(int32_t width, int32_t height, uint32_t seed) {
  // Starting from filled gives a created buffer whose padding is already zero.
  PixelBuffer b = filled(width, height, 0, 0, 0);
  std::mt19937 engine(seed);
  for (int32_t y = 0; y < height; ++y)
    for (int32_t x = 0; x < width; ++x)
      for (int32_t k = 0; k < 3; ++k) pixel(b, x, y)[k] = static_cast<uint8_t>(engine());
  return b;
}

std::vector<uint8_t> bytes(const PixelBuffer& b) { return {b.bits(), b.bits() + b.header().imageSize}; }

struct Texturising {
  // The destination starts as a copy of the source, as "GO" makes it.
  PixelBuffer run(const PixelBuffer& source, const PixelBuffer& texture, TextureStrength strength, RectI area,
                  TextureLanes lanes = TextureLanes::Widest) {
    // Pixels outside the rectangle keep the source's bytes, which the rectangle test relies on.
    PixelBuffer destination = filled(source.width(), source.height(), 0, 0, 0);
    std::copy(source.bits(), source.bits() + source.header().imageSize, destination.bits());
    applyTexture(source, destination, texture, strength, area, progress, clock, lanes);
    return destination;
  }
  testing::RecordingProgress progress;
  testing::FakeClock clock;
};

// The steps written out plainly with the shared colour conversion, pixel by pixel.
PixelBuffer referenceTexturise(const PixelBuffer& source, const PixelBuffer& texture, TextureStrength st) {
  PixelBuffer out = filled(source.width(), source.height(), 0, 0, 0);
  // d is the texture's blue byte minus the mid value, both scaled to 0..1, so it lies between -1
  // and 1.
  const float lm = static_cast<float>(st.midValue) / 255.0f;
  for (int32_t line = 0; line < source.height(); ++line) {
    const int32_t y = source.height() - 1 - line;  // from the bottom line up
    for (int32_t x = 0; x < source.width(); ++x) {
      // Texture column x % width and line height - 1 - (line % height) tie the texture's bottom
      // line to the picture's bottom line and repeat it upward.
      const uint8_t* t = pixel(texture, x % texture.width(), texture.height() - 1 - line % texture.height());
      const float d = static_cast<float>(t[0]) / 255.0f - lm;
      const uint8_t* p = pixel(source, x, y);
      const Hls hls = hlsFromRgb(p[2], p[1], p[0]);
      // Lightness is multiplied by intensity% * d + 1 and clamped to 0..1. When d is 0, whatever
      // the intensity, lightness stays as it was.
      const float l = std::clamp((static_cast<float>(st.intensity) / 100.0f * d + 1.0f) * hls.l, 0.0f, 1.0f);
      // Saturation is simply scaled by the saturation percentage and clamped, so 0 gives grey.
      const float s = std::clamp(static_cast<float>(st.saturation) / 100.0f * hls.s, 0.0f, 1.0f);
      int32_t r = 0, g = 0, b = 0;
      rgbFromHls(hls.h, s, l, r, g, b);
      uint8_t* o = pixel(out, x, y);
      o[0] = static_cast<uint8_t>(std::clamp(b, 0, 255));
      o[1] = static_cast<uint8_t>(std::clamp(g, 0, 255));
      o[2] = static_cast<uint8_t>(std::clamp(r, 0, 255));
    }
  }
  return out;
}

// Each way of computing (one pixel, four or eight at a time) against the plain
// steps; 97 columns leave a remainder after every vector width.
TEST(Texturise, AgreesWithThePlainColourConversionByteForByte) {
  // 97 is 12 * 8 + 1 and 24 * 4 + 1, so every width ends with one pixel left over.
  const PixelBuffer source = noise(97, 61, 11);
  const PixelBuffer texture = noise(13, 7, 12);
  for (const TextureLanes lanes : {TextureLanes::One, TextureLanes::Four, TextureLanes::Eight}) {
    // Widths this machine cannot run are skipped.
    if (!textureLanesAvailable(lanes)) continue;
    // The strengths cover intensity far above 100 and below zero, mid values of 0 and 255, and
    // saturations of 0 and 500.
    for (const TextureStrength strength : {TextureStrength{}, TextureStrength{2000, 0, 500},
                                           TextureStrength{-150, 255, 37}, TextureStrength{100, 64, 0}}) {
      Texturising t;
      const PixelBuffer result = t.run(source, texture, strength, RectI{0, 0, 97, 61}, lanes);
      EXPECT_EQ(bytes(result), bytes(referenceTexturise(source, texture, strength)))
          << "lanes " << static_cast<int>(lanes) << ": " << strength.intensity << " " << strength.midValue << " "
          << strength.saturation;
    }
  }
}

TEST(Texturise, TheMiddleGreyWithTheDefaultsChangesNothing) {
  const PixelBuffer source = noise(37, 23, 1);
  Texturising t;
  // A blue byte of 64 equals the mid value the defaults use, so d is 0. The result must still
  // match the source byte for byte, so the colour conversion round trip itself must be exact.
  const PixelBuffer result = t.run(source, filled(5, 5, 64, 64, 64), TextureStrength{}, RectI{0, 0, 37, 23});
  EXPECT_EQ(bytes(result), bytes(source));
}

TEST(Texturise, AWhiteTextureLightensByAboutThreeQuartersUpToWhite) {
  // Grey pixels have no saturation, so only lightness changes and all three bytes stay equal.
  PixelBuffer source = filled(2, 1, 100, 100, 100);
  uint8_t* light = pixel(source, 1, 0);
  light[0] = light[1] = light[2] = 200;
  Texturising t;
  // A blue byte of 255 makes d = 1 - 64 / 255, about 0.749.
  PixelBuffer result = t.run(source, filled(1, 1, 0, 0, 255), TextureStrength{}, RectI{0, 0, 2, 1});
  // 100 * (1 + 1 - 64 / 255) = 174.9; 200 would pass 255.
  EXPECT_EQ(pixel(result, 0, 0)[1], 175);
  EXPECT_EQ(pixel(result, 1, 0)[1], 255);
}

TEST(Texturise, SaturationZeroTurnsTheRectangleGreyAndLeavesTheRestAlone) {
  const PixelBuffer source = noise(20, 10, 2);
  Texturising t;
  // The rectangle {5, 2, 15, 8} excludes its right and bottom edges, as the check below shows with
  // x < 15 and y < 8.
  PixelBuffer result = t.run(source, noise(3, 4, 3), TextureStrength{100, 64, 0}, RectI{5, 2, 15, 8});
  for (int32_t y = 0; y < 10; ++y)
    for (int32_t x = 0; x < 20; ++x) {
      const uint8_t* p = pixel(result, x, y);
      if (x >= 5 && x < 15 && y >= 2 && y < 8) {
        EXPECT_TRUE(p[0] == p[1] && p[1] == p[2]) << x << "," << y;
      } else {
        const uint8_t* o = pixel(source, x, y);
        EXPECT_TRUE(p[0] == o[0] && p[1] == o[1] && p[2] == o[2]) << x << "," << y;
      }
    }
}

TEST(Texturise, TheTextureRepeatsUpwardsFromTheRectanglesBottomLeftCorner) {
  const PixelBuffer source = filled(12, 40, 120, 90, 60);
  // Texture 3 wide, 10 high: every pixel a different blue.
  PixelBuffer texture = filled(3, 10, 0, 0, 0);
  for (int32_t y = 0; y < 10; ++y)
    for (int32_t x = 0; x < 3; ++x) pixel(texture, x, y)[0] = static_cast<uint8_t>(20 * y + 5 * x);
  Texturising t;
  PixelBuffer result = t.run(source, texture, TextureStrength{}, RectI{2, 5, 12, 37});
  // Picture line 36 (the bottom) meets texture line 9 (its bottom); column 2 meets column 0.
  const uint8_t* bottomLeft = pixel(result, 2, 36);
  PixelBuffer one = filled(1, 1, 120, 90, 60);
  PixelBuffer sample = filled(1, 1, 0, 0, 0);
  pixel(sample, 0, 0)[0] = pixel(texture, 0, 9)[0];
  Texturising single;
  // Running a single pixel against the texture's bottom-left pixel gives the value the rectangle's
  // bottom-left corner must have.
  const PixelBuffer expected = single.run(one, sample, TextureStrength{}, RectI{0, 0, 1, 1});
  EXPECT_EQ(bottomLeft[2], expected.bits()[2]);
  for (int32_t y = 5; y < 27; ++y)
    for (int32_t x = 2; x < 9; ++x) {
      const uint8_t* a = pixel(result, x, y);
      const uint8_t* b = pixel(result, x + 3, y + 10);
      EXPECT_TRUE(a[0] == b[0] && a[1] == b[1] && a[2] == b[2]) << x << "," << y;
    }
  EXPECT_NE(pixel(result, 2, 36)[2], pixel(result, 2, 35)[2]);
  // Progress counts the rectangle's lines from 0.
  EXPECT_EQ(t.progress.events.front().value, 31);
  EXPECT_EQ(t.progress.events[t.progress.events.size() - 2].value, 31);
}

TEST(Texturise, IntensityBeyondTheScrollBarIsUsedAsTyped) {
  const PixelBuffer source = filled(1, 1, 40, 40, 40);
  Texturising t;
  // At intensity 100, d = 16 / 255, and 40 * 1.0627 = 42.5, which rounds to 43.
  PixelBuffer a = t.run(source, filled(1, 1, 0, 0, 80), TextureStrength{100, 64, 100}, RectI{0, 0, 1, 1});
  PixelBuffer b = t.run(source, filled(1, 1, 0, 0, 80), TextureStrength{2000, 64, 100}, RectI{0, 0, 1, 1});
  // (2000 / 100 * (80 - 64) / 255 + 1) * 40 = 90.2
  EXPECT_EQ(pixel(a, 0, 0)[0], 43);
  EXPECT_EQ(pixel(b, 0, 0)[0], 90);
}

TEST(Texturise, BoxesThatHoldNoNumberOrAMidValueOutOfRangeAreRefused) {
  std::string problem;
  EXPECT_EQ(readTextureStrength("2000", "64", "-5", problem), (TextureStrength{2000, 64, -5}));
  // Unlike wholeNumber, the reader here accepts a number followed by stray text. The saturation
  // may be negative and the mid value may go up to 255.
  EXPECT_EQ(readTextureStrength(" 12abc", "0", "255", problem), (TextureStrength{12, 0, 255}));
  // The mid value must lie from 0 to 255. Empty or non-numeric boxes, a lone sign and 256 are
  // refused, each with a problem text.
  for (const auto& [i, m, s] : {std::tuple{"", "64", "100"},
                                {"abc", "64", "100"},
                                {"100", "-", "100"},
                                {"100", "256", "100"},
                                {"100", "64", "x"}}) {
    problem.clear();
    EXPECT_FALSE(readTextureStrength(i, m, s, problem)) << i << "|" << m << "|" << s;
    EXPECT_FALSE(problem.empty());
  }
}

}  // namespace
}  // namespace zefrin
