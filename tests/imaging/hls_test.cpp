/*
 * Checks the conversions between byte RGB channels and a hue, saturation and lightness triple in
 * both directions against worked cases, then round-trips a grid of colours. As the expected values
 * show, hue is counted in sextants rather than degrees: red 0, yellow 1, green 2, cyan 3, blue 4,
 * and magenta -1 from hlsFromRgb, while rgbFromHls takes both -1 and 5 for magenta. Saturation and
 * lightness lie in 0..1.
 */
#include "imaging/hls.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace zefrin {
namespace {

TEST(HlsFromRgb, GivesSextantHueSaturationAndLightness) {
  struct Case {
    int32_t red, green, blue;
    float h, s, l;
  };
  // Worked numbers for the last two cases: 100,50,50 gives M = 100/255 and m = 50/255, so l =
  // 75/255 and s = 50 / 150; 200,100,100 gives l = 150/255, above one half, so s = (100/255) / (2
  // - 300/255) = 100/210.
  const Case cases[] = {
      {100, 100, 100, 0.0f, 0.0f, 100.0f / 255.0f},  // grey: no hue, no saturation
      {255, 0, 0, 0.0f, 1.0f, 0.5f},
      {255, 255, 0, 1.0f, 1.0f, 0.5f},
      {0, 255, 0, 2.0f, 1.0f, 0.5f},
      {0, 255, 255, 3.0f, 1.0f, 0.5f},
      {0, 0, 255, 4.0f, 1.0f, 0.5f},
      {255, 0, 255, -1.0f, 1.0f, 0.5f},                         // red tested first: (0 - 1) / 1
      {100, 50, 50, 0.0f, 1.0f / 3.0f, 75.0f / 255.0f},         // dark: s over M + m
      {200, 100, 100, 0.0f, 100.0f / 210.0f, 150.0f / 255.0f},  // light: s over 2 - M - m
  };
  for (const auto& c : cases) {
    const Hls hls = hlsFromRgb(c.red, c.green, c.blue);
    SCOPED_TRACE(::testing::Message() << c.red << "," << c.green << "," << c.blue);
    EXPECT_FLOAT_EQ(hls.h, c.h);
    EXPECT_FLOAT_EQ(hls.s, c.s);
    EXPECT_FLOAT_EQ(hls.l, c.l);
  }
}

TEST(RgbFromHls, GivesRoundedChannels) {
  struct Case {
    float h, s, l;
    int32_t red, green, blue;
  };
  // For h = 1.5, between yellow and green, red falls half way: 0.5 * 255 = 127.5, which rounds to
  // 128. In the second case l is below one half, so M = l(1 + s) = 150/255 and m = 2l - M =
  // 50/255.
  const Case cases[] = {
      {2.0f, 1.0f, 0.5f, 0, 255, 0},
      {0.0f, 0.5f, 100.0f / 255.0f, 150, 50, 50},
      {0.0f, 0.0f, 100.0f / 255.0f, 100, 100, 100},
      {-1.0f, 1.0f, 0.5f, 255, 0, 255},
      {5.0f, 1.0f, 0.5f, 255, 0, 255},
      {3.0f, 1.0f, 0.5f, 0, 255, 255},
      {4.0f, 1.0f, 0.75f, 128, 128, 255},  // light: m = l - s(1 - l); 127.5 rounds to 128
      {1.5f, 1.0f, 0.5f, 128, 255, 0},
      {0.0f, 0.0f, 2.5f / 255.0f, 2, 2, 2},  // 2.5 rounds to even
      {0.0f, 0.0f, 126.5f / 255.0f, 126, 126, 126},
  };
  for (const auto& c : cases) {
    // Starting at -1 means any channel the call leaves unwritten fails the comparison.
    int32_t red = -1, green = -1, blue = -1;
    rgbFromHls(c.h, c.s, c.l, red, green, blue);
    SCOPED_TRACE(::testing::Message() << c.h << "," << c.s << "," << c.l);
    EXPECT_EQ(red, c.red);
    EXPECT_EQ(green, c.green);
    EXPECT_EQ(blue, c.blue);
  }
}

// Every byte triple of the grid (0, 3, ..., 255 on each channel) comes back
// exactly, not merely within one step.
TEST(HlsRoundTrip, GivesBackTheSameBytes) {
  int mismatches = 0;
  // A step of 3 reaches both 0 and 255 (85 * 3), giving 86 cubed triples.
  for (int32_t r = 0; r <= 255; r += 3) {
    for (int32_t g = 0; g <= 255; g += 3) {
      for (int32_t b = 0; b <= 255; b += 3) {
        const Hls hls = hlsFromRgb(r, g, b);
        int32_t red = 0, green = 0, blue = 0;
        rgbFromHls(hls.h, hls.s, hls.l, red, green, blue);
        if (red != r || green != g || blue != b) {
          // All mismatches are counted, but only the first five are printed.
          if (++mismatches <= 5) {
            ADD_FAILURE() << r << "," << g << "," << b << " -> " << red << "," << green << "," << blue;
          }
        }
      }
    }
  }
  EXPECT_EQ(mismatches, 0);
}

}  // namespace
}  // namespace zefrin
