// The named colours of the complex fills' colour lists, in alphabetical
// order with their 32-bit ARGB values. Every colour is opaque except
// "Transparent", which is white with alpha 0. The brush settings keep a
// colour's position in this list next to its value.
#pragma once

#include <array>
#include <string_view>

#include "platform/argb_colour.h"

namespace zefrin {

struct NamedColour {
  std::string_view name;
  Argb value;
};

inline constexpr int32_t kNamedColourCount = 141;

const std::array<NamedColour, kNamedColourCount>& namedColours();

}  // namespace zefrin
