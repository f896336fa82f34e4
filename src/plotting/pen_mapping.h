// Plotters with fewer pens than the picture has colours: each colour is drawn
// with the nearest of the chosen pen colours.
#pragma once

#include <cstdint>
#include <span>
#include <unordered_map>

#include "plotting/plot_segments.h"

namespace zefrin {

// Chooses at most penCount colours among the segments' colours: first the
// colour with the longest lines, then each time the colour farthest (in red,
// green and blue) from those already chosen. Every colour maps to its
// nearest chosen one. penCount < 1 maps every colour to itself.
std::unordered_map<Colour, Colour> penColours(std::span<const PlotSegment> segments, int32_t penCount);

// Squared distance of two colours in red, green and blue.
int32_t colourDistance(Colour a, Colour b);

}  // namespace zefrin
