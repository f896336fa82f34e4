/*
 * Finds matching rectangles in two pictures. Each selection is first clipped to its own picture,
 * working in 64 bits. Then, per axis, the larger span is trimmed equally from both ends down to
 * the smaller. The results are narrowed back to 32 bits with right and bottom edges exclusive, and
 * outputSizeText shows the common size.
 */
#include "imaging/combine_rectangles.h"

#include <algorithm>

#include "platform/numbers.h"

namespace zefrin {

namespace {

struct Span {
  int64_t offset;
  int64_t size;
};

// A selection's extent along one axis, cut to the picture.
Span clipToPicture(int64_t offset, int64_t size, int64_t extent) {
  // A negative offset loses that much size; for example, offset -5 and size 20 become offset 0 and
  // size 15.
  if (offset < 0) {
    size += offset;
    offset = 0;
  }
  // For example, offset 90, size 20 and extent 100 give size 10; a selection wholly outside ends
  // at size 0.
  if (offset + size > extent) size = extent - offset;
  return {offset, std::max<int64_t>(size, 0)};
}

// Clamps rather than wraps a value outside the int32 range.
int32_t narrow(int64_t value) { return static_cast<int32_t>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX)); }

// The larger span is cut down about its middle to the smaller one's size.
void matchSizes(Span& first, Span& second) {
  if (second.size < first.size) {
    // For example, sizes 101 and 60 shift the first by 20.5, rounded half to even: offset 0
    // becomes 20, and offset 1 becomes 22.
    first.offset = roundHalfEven(static_cast<double>(first.offset) + static_cast<double>(first.size - second.size) / 2);
    first.size = second.size;
  } else {
    // Equal sizes take this branch with a shift of zero, so neither span moves.
    second.offset =
        roundHalfEven(static_cast<double>(second.offset) + static_cast<double>(second.size - first.size) / 2);
    second.size = first.size;
  }
}

}  // namespace

CombineRectangles combineRectangles(const CombineSource& first, const CombineSource& second) {
  Span x1 = clipToPicture(first.selectionLeft, first.selectionWidth, first.pictureWidth);
  Span y1 = clipToPicture(first.selectionTop, first.selectionHeight, first.pictureHeight);
  Span x2 = clipToPicture(second.selectionLeft, second.selectionWidth, second.pictureWidth);
  Span y2 = clipToPicture(second.selectionTop, second.selectionHeight, second.pictureHeight);
  matchSizes(x1, x2);
  matchSizes(y1, y2);
  CombineRectangles r;
  r.firstLeft = narrow(x1.offset);
  r.firstTop = narrow(y1.offset);
  r.secondLeft = narrow(x2.offset);
  r.secondTop = narrow(y2.offset);
  // After matching, x1 and x2 have one size, and so do y1 and y2, so the first source's sizes
  // serve for both.
  r.width = narrow(x1.size);
  r.height = narrow(y1.size);
  r.firstRight = narrow(x1.offset + x1.size);
  r.firstBottom = narrow(y1.offset + y1.size);
  r.secondRight = narrow(x2.offset + x2.size);
  r.secondBottom = narrow(y2.offset + y2.size);
  return r;
}

std::string outputSizeText(const CombineRectangles& rectangles) {
  // For example, a 60 by 40 result reads "Output image size: 60 x 40".
  return "Output image size: " + std::to_string(rectangles.width) + " x " + std::to_string(rectangles.height);
}

}  // namespace zefrin
