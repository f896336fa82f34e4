// The classes of a connection, by the sides its first and its second end lie
// on. On up and down an end is a column; on right and left a slot whose order
// only matters among the ends on that side. The numbers are the classes' own:
// the Manual mode's connection text stores them and the line store keeps one
// list per class, so the enum converts to its number.
#pragma once

#include <cstdint>

namespace zefrin {

enum ConnectionClass : int32_t {
  kUpLeft = 1,
  kDownLeft = 2,
  kUpRight = 3,
  kDownRight = 4,
  kUpUp = 5,
  kDownDown = 6,
  kUpDown = 7,
  kRightLeft = 8,
};

constexpr bool isConnectionClass(int32_t number) { return number >= kUpLeft && number <= kRightLeft; }

}  // namespace zefrin
