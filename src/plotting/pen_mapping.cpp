/*
 * Reduces a picture's colours to a set of pens by farthest-point selection, starting from the
 * colour drawn longest. Each colour then maps to its nearest pen by squared red, green and blue
 * distance.
 */
#include "plotting/pen_mapping.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace zefrin {

int32_t colourDistance(Colour a, Colour b) {
  const int32_t r = redOf(a) - redOf(b), g = greenOf(a) - greenOf(b), bl = blueOf(a) - blueOf(b);
  return r * r + g * g + bl * bl;
}

std::unordered_map<Colour, Colour> penColours(std::span<const PlotSegment> segments, int32_t penCount) {
  // Colours in order of first appearance, with their drawn length.
  std::vector<Colour> colours;
  std::unordered_map<Colour, double> length;
  for (const PlotSegment& s : segments) {
    auto [it, added] = length.try_emplace(s.colour, 0.0);
    if (added) colours.push_back(s.colour);
    it->second += std::hypot(static_cast<double>(s.b.x) - s.a.x, static_cast<double>(s.b.y) - s.a.y);
  }
  std::unordered_map<Colour, Colour> mapping;
  // This also covers an empty segment list: with no colours, any penCount of 1 or more returns the
  // empty map before max_element would see an empty range.
  if (penCount < 1 || static_cast<size_t>(penCount) >= colours.size()) {
    for (Colour c : colours) mapping[c] = c;
    return mapping;
  }
  std::vector<Colour> pens;
  pens.push_back(
      *std::max_element(colours.begin(), colours.end(), [&](Colour a, Colour b) { return length[a] < length[b]; }));
  while (pens.size() < static_cast<size_t>(penCount)) {
    Colour farthest = colours[0];
    int32_t farthestDistance = -1;
    for (Colour c : colours) {
      int32_t nearest = INT32_MAX;
      for (Colour p : pens) nearest = std::min(nearest, colourDistance(c, p));
      // Strict > keeps the earliest colour in order of appearance among equal distances; colours
      // already chosen score 0.
      if (nearest > farthestDistance) {
        farthestDistance = nearest;
        farthest = c;
      }
    }
    pens.push_back(farthest);
  }
  // Strict < keeps the earlier pen on ties, so the pen drawn longest wins those.
  for (Colour c : colours) {
    Colour best = pens[0];
    for (Colour p : pens) {
      if (colourDistance(c, p) < colourDistance(c, best)) best = p;
    }
    mapping[c] = best;
  }
  return mapping;
}

}  // namespace zefrin
