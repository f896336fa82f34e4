// What the Colours dialog remembers between openings that is no part of a
// picture: which end of the gradient a picked colour sets next, whether a
// click on the colour panel adds or removes a colour, and the gradient style
// shown. Settings files keep them beside the generation settings.
#pragma once

#include <cstdint>

namespace zefrin {

struct ColoursDialogChoices {
  int32_t nextGradientEnd = 1;   // 1 the first end, 0 the second
  int32_t clickAddsColours = 1;  // 1 adds, 0 removes
  int32_t gradientStyle = 0;     // the style list's position

  bool operator==(const ColoursDialogChoices&) const = default;
};

}  // namespace zefrin
