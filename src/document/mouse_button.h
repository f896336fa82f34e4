// The mouse buttons the tools of an image window tell apart.
#pragma once

namespace zefrin {

enum class MouseButton { Left, Right, Middle };

}  // namespace zefrin
