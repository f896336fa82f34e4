// The quick ways of drawing lines must write exactly the pixels of the plain
// ones, whatever the line, raster mode and clip.
#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <vector>

#include "raster/line_rasteriser.h"
#include "raster/pen_styles.h"
#include "raster/picture.h"
#include "raster/rect_ops.h"
#include "raster/region.h"
#include "raster/wide_line.h"

namespace zefrin {
namespace {

constexpr int32_t kSize = 48;

// Every pixel a different colour, so a mode that reads the destination shows
// a pixel written twice or not at all.
RasterImage patternedImage() {
  RasterImage image(kSize, kSize);
  for (int32_t y = 0; y < kSize; ++y) {
    for (int32_t x = 0; x < kSize; ++x) {
      image.set(x, y, pixelFromColour(rgb(x * 5, y * 5, (x * 3 + y * 7) & 0xFF)));
    }
  }
  return image;
}

struct Clip {
  const char* name;
  std::optional<Region> region;
};

std::vector<Clip> clips() {
  const PointI triangle[] = {{3, 2}, {44, 10}, {12, 45}};
  return {{"no clip", std::nullopt},
          {"rectangle", Region::rectangle({7, 5, 33, 40})},
          {"rectangle past the edge", Region::rectangle({-10, 20, 30, 90})},
          {"triangle", Region::polygon(triangle)}};
}

// Lines in every direction, long and short, shallow and steep, exactly
// horizontal, and lines that start or end far outside.
std::vector<std::pair<PointI, PointI>> lines() {
  std::vector<std::pair<PointI, PointI>> list = {
      {{0, 0}, {47, 0}},       {{47, 3}, {0, 3}},       {{2, 2}, {45, 9}},     {{45, 9}, {2, 2}},
      {{1, 40}, {46, 30}},     {{46, 30}, {1, 40}},     {{5, 5}, {30, 17}},    {{5, 5}, {30, 18}},
      {{-500, 20}, {600, 25}}, {{600, 25}, {-500, 21}}, {{10, -40}, {12, 90}}, {{3, 3}, {4, 3}},
      {{0, 47}, {47, 0}},      {{9, 9}, {9, 9}},        {{20, 1}, {21, 46}},   {{-3, 10}, {60, 30}}};
  std::mt19937 random(11);
  std::uniform_int_distribution<int32_t> coordinate(-20, kSize + 20);
  for (int i = 0; i < 60; ++i)
    list.push_back({{coordinate(random), coordinate(random)}, {coordinate(random), coordinate(random)}});
  return list;
}

TEST(LineFastPaths, QuickThinLinesMatchThePixelByPixelWalk) {
  const RasterImage start = patternedImage();
  const int32_t modes[] = {raster_mode::kCopyPen,  raster_mode::kXorPen,     raster_mode::kNot,
                           raster_mode::kMergePen, raster_mode::kMaskNotPen, raster_mode::kWhite};
  const Pixel pen = pixelFromColour(rgb(200, 30, 90));
  int compared = 0;
  for (const Clip& clip : clips()) {
    const RectI area = clip.region ? intersectRects(clip.region->boundingBox(), start.bounds()) : start.bounds();
    const Region* region = clip.region ? &*clip.region : nullptr;
    for (const int32_t mode : modes) {
      const RasterOp op = RasterOp::make(mode, pen);
      RasterImage quick = start;
      RasterImage plain = start;
      for (const auto& [from, to] : lines()) {
        const auto walk = walkThinLine(from, to, area);
        if (!walk) continue;
        drawThinLine(quick, *walk, op, nullptr, 0, region);
        drawThinLinePixelByPixel(plain, *walk, op, nullptr, 0, region);
        ++compared;
      }
      ASSERT_TRUE(quick == plain) << clip.name << ", mode " << mode;
      EXPECT_FALSE(quick == start) << clip.name << ", mode " << mode << ": nothing was drawn";
    }
  }
  EXPECT_GT(compared, 1000);
}

TEST(LineFastPaths, WidePensWriteTheirRowsThroughModeAndClip) {
  // The picture's wide strokes (plain stores for an unclipped copy pen, runs
  // of equal rows for vertical strokes) against their rows applied one pixel
  // at a time through the mode and the clip.
  const RasterImage start = patternedImage();
  const int32_t modes[] = {raster_mode::kCopyPen, raster_mode::kXorPen, raster_mode::kNot, raster_mode::kMergePen};
  const Pixel pen = pixelFromColour(rgb(200, 30, 90));
  std::vector<std::pair<PointI, PointI>> strokes = lines();
  strokes.insert(strokes.end(), {{{5, 2}, {5, 45}}, {{30, 44}, {30, 1}}, {{-9, 20}, {60, 20}}, {{40, -30}, {40, 80}}});
  for (const int32_t width : {2, 3, 4, 7}) {
    for (const Clip& clip : clips()) {
      for (const int32_t mode : modes) {
        Picture picture(kSize, kSize, rgb(255, 255, 255));
        picture.persistentRaster() = start;
        picture.state().penWidth = width;
        picture.state().rasterMode = mode;
        picture.state().penColour = colourFromPixel(pen);
        if (clip.region) picture.state().clip = *clip.region;
        RasterImage plain = start;
        const RasterOp op = RasterOp::make(mode, pen);
        for (const auto& [from, to] : strokes) {
          picture.moveTo(from.x, from.y);
          picture.lineTo(to.x, to.y);
          WideLineRows rows(from, to, width, start.bounds());
          int32_t y = 0, left = 0, right = 0;
          while (rows.next(y, left, right)) {
            for (int32_t x = left; x < right; ++x) {
              if (!clip.region || clip.region->contains(x, y)) plain.set(x, y, op.apply(plain.at(x, y)));
            }
          }
        }
        ASSERT_TRUE(picture.persistentRaster() == plain) << "width " << width << ", " << clip.name << ", mode " << mode;
      }
    }
  }
}

}  // namespace
}  // namespace zefrin
