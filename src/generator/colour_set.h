// The colour set: the ordered list of colours generated lines take their
// colours from. Starts as the 8-colour set.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/colour.h"

namespace zefrin {

class RandomSource;

class ColourSet {
 public:
  // Highest index a gradient may write.
  static constexpr int32_t kGradientLimit = 5000;

  ColourSet();

  // n + 1 random colours, each channel round(255 * u) drawn red, green, blue.
  void makeRandom(int32_t n, RandomSource& random);
  void makeSingle(Colour colour);
  void makeEight();
  void makeSixteen();
  void makeThirtyFive();
  // insert true: insert colour at index (0-based); false: remove the colour at
  // index. An index outside the set is ignored (an insert may append).
  void addOrRemove(Colour colour, int32_t index, bool insert);
  // A gradient from `from` to `to` in style 0..5 over positions
  // firstPosition..lastPosition, counted from 1.
  void applyGradient(Colour from, Colour to, int32_t style, int32_t firstPosition, int32_t lastPosition);

  // Colour i; 0 (black) outside the set.
  Colour colour(int32_t i) const;
  int32_t size() const { return static_cast<int32_t>(colours_.size()); }
  const std::vector<Colour>& colours() const { return colours_; }

 private:
  std::vector<Colour> colours_;
};

}  // namespace zefrin
