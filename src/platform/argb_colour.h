// Colours with alpha, as brushes and pens take them: 0xAARRGGBB, blue in the
// low byte. A distinct type, so a window-system colour (0x00BBGGRR, see
// colour.h) cannot slip into a brush unconverted.
#pragma once

#include <cstdint>

#include "platform/colour.h"

namespace zefrin {

struct Argb {
  uint32_t value = 0;

  constexpr int32_t alpha() const { return static_cast<int32_t>(value >> 24); }
  constexpr int32_t red() const { return static_cast<int32_t>((value >> 16) & 0xFF); }
  constexpr int32_t green() const { return static_cast<int32_t>((value >> 8) & 0xFF); }
  constexpr int32_t blue() const { return static_cast<int32_t>(value & 0xFF); }
  // The same colour with its alpha byte replaced.
  constexpr Argb withAlpha(int32_t a) const {
    return Argb{(value & 0x00FFFFFFu) | (static_cast<uint32_t>(a & 0xFF) << 24)};
  }
  constexpr bool operator==(const Argb&) const = default;
};

constexpr Argb argbFromColour(Colour c, int32_t alpha = 255) {
  return Argb{(static_cast<uint32_t>(alpha & 0xFF) << 24) | (static_cast<uint32_t>(redOf(c)) << 16) |
              (static_cast<uint32_t>(greenOf(c)) << 8) | static_cast<uint32_t>(blueOf(c))};
}

// Channel by channel from a (t = 0) to b (t = 1), alpha included.
constexpr Argb mixArgb(Argb a, Argb b, float t) {
  auto channel = [t](int32_t from, int32_t to) {
    return static_cast<uint32_t>(static_cast<float>(from) + (static_cast<float>(to - from)) * t + 0.5f);
  };
  return Argb{(channel(a.alpha(), b.alpha()) << 24) | (channel(a.red(), b.red()) << 16) |
              (channel(a.green(), b.green()) << 8) | channel(a.blue(), b.blue())};
}

}  // namespace zefrin
