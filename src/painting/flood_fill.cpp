#include "painting/flood_fill.h"

#include <algorithm>
#include <chrono>
#include <vector>

namespace zefrin {

namespace {

// A run of pixels [left, right] on row `y` filled already (or the seed);
// the rows y + dy still have to be searched above it.
struct Span {
  int32_t y;
  int32_t left;
  int32_t right;
  int32_t dy;
};

constexpr auto kEventInterval = std::chrono::milliseconds(30);

}  // namespace

RectI floodFill(RasterImage& raster, PointI seed, Pixel fill, const std::function<void()>& letEventsRun) {
  if (!raster.contains(seed.x, seed.y)) return {};
  const Pixel old = raster.at(seed.x, seed.y);
  if (old == fill) return {};
  const int32_t w = raster.width(), h = raster.height();
  RectI box{seed.x, seed.y, seed.x + 1, seed.y + 1};

  std::vector<Span> stack;
  stack.reserve(1024);
  const auto push = [&](int32_t y, int32_t left, int32_t right, int32_t dy) {
    if (y + dy >= 0 && y + dy < h) stack.push_back({y, left, right, dy});
  };
  push(seed.y, seed.x, seed.x, 1);
  push(seed.y + 1, seed.x, seed.x, -1);

  auto nextPause = std::chrono::steady_clock::now() + kEventInterval;
  uint32_t spansSinceCheck = 0;
  while (!stack.empty()) {
    const Span s = stack.back();
    stack.pop_back();
    const int32_t y = s.y + s.dy;
    Pixel* row = raster.row(y);
    int32_t x = s.left;
    // Extend leftwards from the parent span's left end.
    while (x >= 0 && row[x] == old) row[x--] = fill;
    int32_t left;
    if (x >= s.left) {
      x = s.left;  // the parent's left end is blocked here: look for the next opening
      goto skip;
    }
    left = x + 1;
    box.left = std::min(box.left, left);
    if (left < s.left) push(y, left, s.left - 1, -s.dy);  // leaked back round the left end
    x = s.left + 1;
    for (;;) {
      while (x < w && row[x] == old) row[x++] = fill;
      box.right = std::max(box.right, x);
      push(y, left, x - 1, s.dy);
      if (x > s.right + 1) push(y, s.right + 1, x - 1, -s.dy);  // leaked back round the right end
    skip:
      for (++x; x <= s.right && row[x] != old; ++x) {
      }
      left = x;
      if (x > s.right) break;
    }
    box.top = std::min(box.top, y);
    box.bottom = std::max(box.bottom, y + 1);
    if (letEventsRun && ++spansSinceCheck >= 4096) {
      spansSinceCheck = 0;
      const auto now = std::chrono::steady_clock::now();
      if (now >= nextPause) {
        letEventsRun();
        nextPause = std::chrono::steady_clock::now() + kEventInterval;
      }
    }
  }
  return box;
}

void FillTool::press(ToolContext& context, MouseButton, PointI p) {
  ImageDocument& d = context.document;
  Picture& picture = d.picture();
  d.takeUndoSnapshot();
  useSolidPen(picture, 1, context.colours.paintColour);
  const Colour target = picture.getPixel(p.x, p.y);
  if (target == kInvalidColour || target == context.colours.paintColour) return;
  const RectI changed = floodFill(picture.persistentRaster(), p, pixelFromColour(context.colours.paintColour),
                                  context.letEventsRun);
  picture.persistentRasterChanged(changed);
}

}  // namespace zefrin
