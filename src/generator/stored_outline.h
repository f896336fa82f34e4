// The stored outline: the last free-form selection outline, kept for the
// whole program relative to its bounding box, so shaped operations can scale
// it into any rectangle and the generator can use its text as a free-form
// border.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "generator/application_state.h"
#include "raster/raster_image.h"
#include "settings/generation_settings.h"

namespace zefrin {

// The text holds at most this many points; a longer outline has no text.
inline constexpr size_t kMaxStoredOutlineTextPoints = 2500;

// Each point as x then y, four decimal digits each, left-padded with "0".
// Empty when there are more than kMaxStoredOutlineTextPoints points, or when a
// coordinate lies outside 0..9999 and so cannot be written in four digits
// (dropping just that number would shift every later record).
std::string storedOutlineText(std::span<const PointI> points);

// Replaces the stored outline with `outline`, taken relative to the
// bounding box (left, top, width, height).
void storeOutline(ApplicationState& state, std::span<const PointI> outline, const RectI& box);

// Outline points kept relative to a box of `size`, scaled into the
// selection: each point p becomes (left + p.x * width / w0, top + p.y *
// height / h0), rounded half to even, where (w0, h0) is the size (a factor
// of 1 where it is 0).
std::vector<PointI> scaleOutlinePoints(std::span<const PointI> points, StoredOutlineSize size,
                                       const SelectionArea& selection);

// The stored outline scaled into the selection.
std::vector<PointI> scaleStoredOutline(const ApplicationState& state, const SelectionArea& selection);

}  // namespace zefrin
