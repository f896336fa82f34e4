// One connection of the line store: which sides its two ends lie on (its
// ConnectionClass), the two end positions, and how it is drawn.
#pragma once

#include <cstdint>

#include "shapes/connection_class.h"

namespace zefrin {

// On up and down an end is a column (1..columnCount); on right and left a slot
// whose order only matters among the ends on that side.
struct Connection {
  int32_t tag = 0;  // the caller's number (patterns pass 0)
  int32_t connectionClass = 0;  // a ConnectionClass; other numbers are refused by the store
  int32_t firstEnd = 0;
  int32_t secondEnd = 0;
  int32_t colour = -1;  // -1: colours from the colour set
  int32_t width = 0;
  int32_t group = 0;  // connected group, set by the layout
  bool operator==(const Connection&) const = default;
};

}  // namespace zefrin
