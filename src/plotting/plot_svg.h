// The plot as an SVG file: one group per pen, marked as a layer the way
// Inkscape and other plotting tools read layers, with the polylines in
// plotting order.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "plotting/page_fit.h"
#include "plotting/plot_optimiser.h"

namespace zefrin {

struct PlotSvgContent {
  int32_t pictureWidth = 0;
  int32_t pictureHeight = 0;
  std::optional<Colour> background;  // a rectangle behind the picture; none on paper
  std::string_view beneath;          // SVG drawn before the layers (complex fills)
  std::string_view above;            // ... and after them (the complex border)
};

// Layer i is labelled "<i> <#rrggbb>" (and the width when the plot uses more
// than one).
std::string plotToSvg(const PlotResult& plot, const PageFit& page, const PlotSvgContent& content);

// A number for SVG: at most four decimals, no trailing zeros.
std::string svgNumber(double value);

}  // namespace zefrin
