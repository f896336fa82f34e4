/*
 * Keeps the last free-form outline in the application state as three things: points relative to
 * its bounding box, the box's size, and a fixed-width text. scaleStoredOutline reads what
 * storeOutline last wrote and maps those points into any selection.
 */
#include "generator/stored_outline.h"

#include <cstdio>

#include "platform/numbers.h"

namespace zefrin {

std::string storedOutlineText(std::span<const PointI> points) {
  if (points.size() > kMaxStoredOutlineTextPoints) return {};
  std::string text;
  // Each point takes eight characters, four digits for x and four for y.
  text.reserve(points.size() * 8);
  // Room for four digits plus the terminator; the range check below keeps every number within four
  // digits.
  char digits[8];
  for (const PointI& p : points) {
    if (p.x < 0 || p.x > 9999 || p.y < 0 || p.y > 9999) return {};
    std::snprintf(digits, sizeof digits, "%04d", static_cast<int>(p.x));
    text += digits;
    std::snprintf(digits, sizeof digits, "%04d", static_cast<int>(p.y));
    text += digits;
  }
  return text;
}

void storeOutline(ApplicationState& state, std::span<const PointI> outline, const RectI& box) {
  state.storedOutlinePoints.clear();
  state.storedOutlinePoints.reserve(outline.size());
  for (const PointI& p : outline) {
    // For example, with a box at left 100, top 50, the point (130, 75) is stored as (30, 25).
    state.storedOutlinePoints.push_back({p.x - box.left, p.y - box.top});
  }
  // The text is built from the relative points, so it is empty when a point lies outside 0..9999
  // of the box corner.
  state.storedOutline = storedOutlineText(state.storedOutlinePoints);
  state.storedOutlineSize = {box.width(), box.height()};
}

std::vector<PointI> scaleStoredOutline(const ApplicationState& state, const SelectionArea& selection) {
  return scaleOutlinePoints(state.storedOutlinePoints, state.storedOutlineSize, selection);
}

std::vector<PointI> scaleOutlinePoints(std::span<const PointI> points, StoredOutlineSize size,
                                       const SelectionArea& selection) {
  // A zero stored size would divide by zero, so that axis keeps factor 1 and is only shifted.
  const double sx = size.width != 0 ? static_cast<double>(selection.width) / size.width : 1.0;
  const double sy = size.height != 0 ? static_cast<double>(selection.height) / size.height : 1.0;
  std::vector<PointI> scaled;
  scaled.reserve(points.size());
  for (const PointI& p : points) {
    // For example, stored width 50, selection width 200 and left 10 give sx 4, so x 3 becomes 10 +
    // 12 = 22.
    scaled.push_back({roundHalfEven(selection.left + sx * p.x), roundHalfEven(selection.top + sy * p.y)});
  }
  return scaled;
}

}  // namespace zefrin
