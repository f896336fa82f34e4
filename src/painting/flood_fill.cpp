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
  const auto inside = [h](int32_t y) { return y >= 0 && y < h; };
  // The seed's row is searched as if coming from the row below it; the row
  // below is then searched from the seed's column.
  stack.push_back({seed.y + 1, seed.x, seed.x, -1});
  if (inside(seed.y + 1)) stack.push_back({seed.y, seed.x, seed.x, 1});

  auto nextPause = std::chrono::steady_clock::now() + kEventInterval;
  uint32_t spansSinceCheck = 0;
  while (!stack.empty()) {
    Span s = stack.back();
    stack.pop_back();
    // The first run found goes on at once instead of through the stack, so a
    // corridor is followed without a push and pop per row.
    for (bool more = true; more;) {
      more = false;
      const int32_t y = s.y + s.dy;
      Pixel* row = raster.row(y);
      const bool goesOn = inside(y + s.dy);
      const bool goesBack = inside(y - s.dy);  // not so only below the seed's row
      Span next{};
      int32_t x = s.left;
      while (x <= s.right) {
        if (row[x] != old) {
          ++x;
          continue;
        }
        int32_t left = x;
        if (x == s.left) {
          while (left > 0 && row[left - 1] == old) --left;  // runs on past the parent's left end
        }
        int32_t end = x;
        while (end < w && row[end] == old) ++end;
        std::fill(row + left, row + end, fill);
        box.left = std::min(box.left, left);
        box.right = std::max(box.right, end);
        // Past the parent's ends the row it came from may hold more of the area.
        if (goesBack && left < s.left) stack.push_back({y, left, s.left - 1, -s.dy});
        if (goesBack && end - 1 > s.right) stack.push_back({y, s.right + 1, end - 1, -s.dy});
        if (goesOn) {
          if (more) {
            stack.push_back({y, left, end - 1, s.dy});
          } else {
            next = {y, left, end - 1, s.dy};
            more = true;
          }
        }
        x = end + 1;
      }
      box.top = std::min(box.top, y);
      box.bottom = std::max(box.bottom, y + 1);
      s = next;
      if (letEventsRun && ++spansSinceCheck >= 4096) {
        spansSinceCheck = 0;
        const auto now = std::chrono::steady_clock::now();
        if (now >= nextPause) {
          letEventsRun();
          nextPause = std::chrono::steady_clock::now() + kEventInterval;
        }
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
