/*
 * Writes a finished plot as SVG text in this order: an optional background rectangle, the given
 * SVG beneath, one Inkscape layer group per plot layer holding its polylines, then the given SVG
 * above, so later parts draw on top. svgNumber formats the page and viewBox numbers the same way
 * under any locale.
 */
#include "plotting/plot_svg.h"

#include <charconv>
#include <set>

namespace zefrin {

std::string svgNumber(double value) {
  // to_chars writes a point whatever the locale (the desktop program runs
  // under the user's, which may want a comma).
  char text[64];
  const auto written = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 4);
  if (written.ec != std::errc()) return "0";
  // Trailing zeros and then a bare point are trimmed: 2.5000 becomes 2.5 and 12.0000 becomes 12. A
  // tiny negative such as -0.00001 prints as -0.0000, trims to -0 and is returned as 0.
  int length = static_cast<int>(written.ptr - text);
  while (length > 1 && text[length - 1] == '0') --length;
  if (length > 1 && text[length - 1] == '.') --length;
  std::string out(text, static_cast<size_t>(length));
  return out == "-0" ? "0" : out;
}

std::string plotToSvg(const PlotResult& plot, const PageFit& page, const PlotSvgContent& content) {
  std::set<int32_t> widths;
  for (const PlotLayer& layer : plot.layers) widths.insert(layer.width);
  // When the view is exactly the whole picture, the size is given in plain pixels; otherwise it is
  // given in millimetres, and the viewBox maps picture coordinates onto the page.
  const bool pixels = page.viewLeft == 0.0 && page.viewTop == 0.0 && page.viewWidth == content.pictureWidth &&
                      page.viewHeight == content.pictureHeight;

  std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  out += "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:inkscape=\"http://www.inkscape.org/namespaces/inkscape\"";
  if (pixels) {
    out += " width=\"" + std::to_string(content.pictureWidth) + "\" height=\"" + std::to_string(content.pictureHeight) +
           "\"";
  } else {
    out += " width=\"" + svgNumber(page.widthMm) + "mm\" height=\"" + svgNumber(page.heightMm) + "mm\"";
  }
  out += " viewBox=\"" + svgNumber(page.viewLeft) + ' ' + svgNumber(page.viewTop) + ' ' + svgNumber(page.viewWidth) +
         ' ' + svgNumber(page.viewHeight) + "\">\n";
  if (content.background) {
    out += "<rect width=\"" + std::to_string(content.pictureWidth) + "\" height=\"" +
           std::to_string(content.pictureHeight) + "\" fill=\"" + htmlColour(*content.background) + "\"/>\n";
  }
  out += content.beneath;
  for (size_t i = 0; i < plot.layers.size(); ++i) {
    const PlotLayer& layer = plot.layers[i];
    const std::string colour = htmlColour(layer.colour);
    std::string label = std::to_string(i + 1) + ' ' + colour;
    // The width is named in a label only when the layers use at least two distinct widths.
    if (widths.size() > 1) label += " width " + std::to_string(layer.width);
    // Ids and labels count from 1; the stroke settings sit on the group, so each polyline in it
    // inherits them.
    out += "<g id=\"layer" + std::to_string(i + 1) + "\" inkscape:groupmode=\"layer\" inkscape:label=\"" + label +
           "\" fill=\"none\" stroke=\"" + colour + "\" stroke-width=\"" + std::to_string(layer.width) +
           "\" stroke-linecap=\"round\" stroke-linejoin=\"round\">\n";
    for (const PlotPolyline& polyline : layer.polylines) {
      out += "<polyline points=\"";
      for (size_t p = 0; p < polyline.size(); ++p) {
        if (p > 0) out += ' ';
        out += std::to_string(polyline[p].x);
        out += ',';
        out += std::to_string(polyline[p].y);
      }
      out += "\"/>\n";
    }
    out += "</g>\n";
  }
  out += content.above;
  out += "</svg>\n";
  return out;
}

}  // namespace zefrin
