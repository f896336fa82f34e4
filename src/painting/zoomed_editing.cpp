/*
 * Maps mouse points in an enlarged view to pixels of the real image and edits both together: each
 * painted real pixel is written to real_ and drawn as a square scaled by factor_ on the picture.
 * Pen and eraser paint and commit on every press and every held move. The line previews with
 * non-persistent squares on each move and records its phase in line_. On release it paints the
 * real pixels from start to the last point and commits. Preview and final drawing both use
 * zoomedLinePixels, so they pick the same pixels.
 */
#include "painting/zoomed_editing.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "painting/eyedropper_tool.h"

namespace zefrin {

namespace {

int32_t truncated(double v, int32_t factor) {
  // The divisor is at least 1, so a factor of 0 or less cannot divide by zero. The clamp keeps the
  // cast to int32 in range. For example, x = -5.5 with factor 4 gives -1.375, which truncates to
  // -1.
  const double q = std::trunc(v / std::max(factor, 1));
  return static_cast<int32_t>(std::clamp(q, -1e9, 1e9));
}

}  // namespace

PointI realPixelAt(double x, double y, int32_t factor) { return {truncated(x, factor), truncated(y, factor)}; }

std::vector<PointI> zoomedLinePixels(PointI a, PointI b) {
  // After the swap x never decreases, so both loops below step x upward.
  if (b.x < a.x) std::swap(a, b);
  std::vector<PointI> pixels;
  if (a.x == b.x) {
    for (int32_t y = std::min(a.y, b.y); y <= std::max(a.y, b.y); ++y) pixels.push_back({a.x, y});
    return pixels;
  }
  if (a.y == b.y) {
    for (int32_t x = a.x; x <= b.x; ++x) pixels.push_back({x, a.y});
    return pixels;
  }
  const int32_t dx = b.x - a.x, dy = std::abs(b.y - a.y), stepY = b.y > a.y ? 1 : -1;
  double error = 0;
  // Steep line: y steps once per pixel and x advances when the error passes 0.5. For a = (0,0) and
  // b = (2,4) the slope is 0.5, giving (0,0), (0,1), (1,2), (1,3), (2,4).
  if (dx < dy) {
    const double slope = double(dx) / dy;
    int32_t x = a.x;
    for (int32_t y = a.y;; y += stepY) {
      pixels.push_back({x, y});
      if (y == b.y) break;
      error += slope;
      if (error > 0.5) {
        ++x;
        error -= 1;
      }
    }
  } else {
    const double slope = double(dy) / dx;
    int32_t y = a.y;
    for (int32_t x = a.x; x <= b.x; ++x) {
      pixels.push_back({x, y});
      error += slope;
      if (error > 0.5) {
        y += stepY;
        error -= 1;
      }
    }
  }
  return pixels;
}

void ZoomedEditor::paintPixel(ToolContext& context, PointI p) {
  // A width of 0 or less still paints one pixel.
  const int32_t w = std::max(context.colours.paintWidth, 1);
  const Pixel colour = pixelFromColour(context.colours.paintColour);
  for (int32_t y = std::max(p.y, 0); y < std::min(p.y + w, real_.height()); ++y) {
    for (int32_t x = std::max(p.x, 0); x < std::min(p.x + w, real_.width()); ++x) real_.set(x, y, colour);
  }
  Picture& picture = context.document.picture();
  picture.state().rasterMode = raster_mode::kCopyPen;
  const int64_t f = factor_;
  // Scaled coordinates use 64-bit arithmetic and are clamped to ±2^30, so a large factor or point
  // cannot overflow the 32-bit rectangle.
  const auto clampCoord = [](int64_t v) { return static_cast<int32_t>(std::clamp<int64_t>(v, -(1 << 30), 1 << 30)); };
  picture.fillRect(RectI{clampCoord(f * p.x), clampCoord(f * p.y), clampCoord(f * (int64_t{p.x} + w)),
                         clampCoord(f * (int64_t{p.y} + w))},
                   context.colours.paintColour);
}

void ZoomedEditor::showLine(ToolContext& context, PointI a, PointI b) {
  for (const PointI& p : zoomedLinePixels(a, b)) {
    const int32_t w = std::max(context.colours.paintWidth, 1);
    const int64_t f = factor_;
    // Squares wholly left, above, right or below the picture are skipped.
    if (p.x + w <= 0 || p.y + w <= 0 || f * p.x >= context.document.width() || f * p.y >= context.document.height()) {
      continue;  // wholly outside the picture
    }
    Picture& picture = context.document.picture();
    picture.state().rasterMode = raster_mode::kCopyPen;
    picture.fillRect(RectI{static_cast<int32_t>(f * p.x), static_cast<int32_t>(f * p.y),
                           static_cast<int32_t>(f * (p.x + w)), static_cast<int32_t>(f * (p.y + w))},
                     context.colours.paintColour);
  }
}

void ZoomedEditor::press(PaintToolKind kind, ToolContext& context, double x, double y) {
  ImageDocument& d = context.document;
  const PointI p = realPixelAt(x, y, factor_);
  switch (kind) {
    case PaintToolKind::Pen:
    case PaintToolKind::Eraser:
      // Each press paints one square persistently and commits at once, so every pixel change
      // reaches the picture immediately.
      d.picture().state().persistent = true;
      paintPixel(context, p);
      d.picture().commit();
      break;
    case PaintToolKind::Line:
      context.points.start = context.points.previous = p;
      d.picture().state().persistent = false;
      d.pressFollowed = true;
      break;
    case PaintToolKind::Eyedropper:
      // The eyedropper gets the view point truncated but not divided by the factor, so it reads
      // the enlarged picture itself.
      pickColour(context, PointI{static_cast<int32_t>(std::trunc(x)), static_cast<int32_t>(std::trunc(y))});
      break;
    default: break;
  }
}

void ZoomedEditor::move(PaintToolKind kind, ToolContext& context, double x, double y, bool anyHeld, bool leftHeld) {
  ImageDocument& d = context.document;
  const PointI p = realPixelAt(x, y, factor_);
  switch (kind) {
    case PaintToolKind::Pen:
    case PaintToolKind::Eraser:
      if (!anyHeld) return;
      d.picture().state().persistent = true;
      paintPixel(context, p);
      d.picture().commit();
      break;
    case PaintToolKind::Line:
      if (!leftHeld || !d.pressFollowed) return;
      // Each move wipes the previous preview with refresh and draws the new one non-persistently.
      d.picture().refresh();
      d.picture().state().persistent = false;
      showLine(context, context.points.start, p);
      line_.set(d, LinePhase::Previewing);
      context.points.previous = p;
      break;
    default: break;
  }
}

void ZoomedEditor::release(PaintToolKind kind, ToolContext& context) {
  ImageDocument& d = context.document;
  // Only the line acts on release; pen and eraser already committed on each event.
  if (kind != PaintToolKind::Line) return;
  Picture& picture = d.picture();
  // Only a dragged line is drawn; a press with no move leaves nothing in the real image.
  if (line_.get(d) == LinePhase::Previewing) {
    picture.refresh();
    picture.state().persistent = true;
    // The real image takes exactly the pixels the zoomed view shows.
    for (const PointI& p : zoomedLinePixels(context.points.start, context.points.previous)) {
      paintPixel(context, p);
    }
    picture.commit();
  }
  picture.state().persistent = true;
  d.pressFollowed = false;
  // The phase is reset whether or not a line was drawn.
  line_.set(d, LinePhase::None);
}

}  // namespace zefrin
