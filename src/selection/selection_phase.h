// Where the selection tool is in making or changing a selection.
#pragma once

#include <cstdint>

namespace zefrin {

enum class SelectionPhase : uint8_t {
  None,               // no frame shown
  Drawing,            // a drag is making the selection
  Shown,              // finished: the frame is shown and can be moved
  AwaitingVertex,     // a "Line" polygon waits for its next vertex
  DraggingNewVertex,  // a "Line" polygon's new vertex is dragged
  DraggingVertex,     // one of its existing vertices is dragged
};

}  // namespace zefrin
