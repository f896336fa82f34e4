// Which pixels of a processing rectangle an operation may change: those the
// selection region contains. Kept as runs per line, so operations walk whole
// runs instead of asking the region pixel by pixel.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "imaging/processing_context.h"
#include "raster/region.h"

namespace zefrin {

class SelectionMask {
 public:
  // region nullptr: the whole rectangle.
  SelectionMask(const Region* region, const ProcessingRect& rect);

  // The region's pixels on picture line y within the rectangle's columns, as
  // half-open runs left to right. Nothing for lines outside the rectangle.
  std::span<const Region::Run> runs(int32_t y) const;
  bool contains(int32_t x, int32_t y) const;
  // True when every pixel of the rectangle is in the region.
  bool everywhere() const { return everywhere_; }
  const ProcessingRect& rect() const { return rect_; }

 private:
  ProcessingRect rect_;
  bool everywhere_ = true;
  Region::Run whole_{};
  std::vector<Region::Run> runs_;  // all lines' runs, one line after another
  std::vector<size_t> lineStart_;  // index of each line's first run; one more entry at the end
};

}  // namespace zefrin
