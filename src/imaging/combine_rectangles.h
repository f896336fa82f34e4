// Where two pictures meet when they are combined: each source's selection
// clipped to its picture, then the larger cut down about its middle to the
// smaller, per axis, so both rectangles have one size.
#pragma once

#include <cstdint>
#include <string>

namespace zefrin {

// One source: its picture's size and its selection's offset and size.
struct CombineSource {
  int32_t pictureWidth = 0;
  int32_t pictureHeight = 0;
  int32_t selectionLeft = 0;
  int32_t selectionTop = 0;
  int32_t selectionWidth = 0;
  int32_t selectionHeight = 0;
};

// The two rectangles, right and bottom edges exclusive, and their common size.
struct CombineRectangles {
  int32_t firstLeft = 0, firstTop = 0, firstRight = 0, firstBottom = 0;
  int32_t secondLeft = 0, secondTop = 0, secondRight = 0, secondBottom = 0;
  int32_t width = 0;
  int32_t height = 0;
  bool operator==(const CombineRectangles&) const = default;
};

CombineRectangles combineRectangles(const CombineSource& first, const CombineSource& second);

// "Output image size: W x H", the combination dialog's information line.
std::string outputSizeText(const CombineRectangles& rectangles);

}  // namespace zefrin
