// The plotter SVG: a layer per pen in plotting order, the page in
// millimetres with the viewBox in picture pixels, the background only at
// the picture's own size.
#include "plotting/plot_svg.h"

#include <gtest/gtest.h>

namespace zefrin {
namespace {

// Two pens in plotting order: red with two polylines, then blue with one, both of width 1.
PlotResult twoPens() {
  PlotResult plot;
  plot.layers.push_back({rgb(255, 0, 0), 1, {{{0, 0}, {10, 0}, {10, 10}}, {{20, 20}, {30, 20}}}});
  plot.layers.push_back({rgb(0, 0, 255), 1, {{{5, 5}, {6, 7}}}});
  return plot;
}

TEST(PlotSvg, OneLayerPerPenWithItsPolylinesInOrder) {
  // pixelPage(40, 30) makes the page and the view box the picture's own 40 × 30, and at that size
  // the background rgb(0, 0, 128) is written as a full-size rect in #000080.
  const std::string svg = plotToSvg(twoPens(), pixelPage(40, 30), {40, 30, rgb(0, 0, 128), {}, {}});
  EXPECT_NE(svg.find("width=\"40\" height=\"30\" viewBox=\"0 0 40 30\""), std::string::npos) << svg;
  EXPECT_NE(svg.find("<rect width=\"40\" height=\"30\" fill=\"#000080\"/>"), std::string::npos);
  // Layers are numbered from 1 and labelled with that number and the pen colour; the red layer
  // must come first and hold both of its polylines, in order, before the blue layer starts.
  const size_t first = svg.find(
      "<g id=\"layer1\" inkscape:groupmode=\"layer\" inkscape:label=\"1 #ff0000\" fill=\"none\" stroke=\"#ff0000\" "
      "stroke-width=\"1\"");
  const size_t second = svg.find("inkscape:label=\"2 #0000ff\"");
  ASSERT_NE(first, std::string::npos) << svg;
  ASSERT_NE(second, std::string::npos);
  EXPECT_LT(first, second);
  const size_t a = svg.find("<polyline points=\"0,0 10,0 10,10\"/>");
  const size_t b = svg.find("<polyline points=\"20,20 30,20\"/>");
  EXPECT_LT(first, a);
  EXPECT_LT(a, b);
  EXPECT_LT(b, second);
  EXPECT_NE(svg.find("xmlns:inkscape=\"http://www.inkscape.org/namespaces/inkscape\""), std::string::npos);
}

TEST(PlotSvg, OnPaperTheSizeIsInMillimetresAndTheLabelsNameDifferentWidths) {
  PlotResult plot = twoPens();
  plot.layers[1].width = 3;
  // On paper the page reads 297mm × 210mm, and the view box takes the fit's left, top, width and
  // height, each written with svgNumber.
  const PageFit page = *fitToPage(400, 300, {210, 297}, true, 10);
  const std::string svg = plotToSvg(plot, page, {400, 300, std::nullopt, {}, {}});
  EXPECT_NE(svg.find("width=\"297mm\" height=\"210mm\" viewBox=\"" + svgNumber(page.viewLeft) + ' ' +
                     svgNumber(page.viewTop) + ' ' + svgNumber(page.viewWidth) + ' ' + svgNumber(page.viewHeight)),
            std::string::npos)
      << svg;
  // No background colour is given, so no rect may be written.
  EXPECT_EQ(svg.find("<rect"), std::string::npos);
  // Once the two layers' widths differ, the label of layer 2 also gives its width.
  EXPECT_NE(svg.find("inkscape:label=\"2 #0000ff width 3\""), std::string::npos);
}

TEST(PlotSvg, NumbersHaveAPointAndNoTrailingZeros) {
  EXPECT_EQ(svgNumber(0.0), "0");
  // Numbers are rounded to four decimals and trailing zeros are trimmed; -0.00001 rounds to 0 and
  // keeps no minus sign.
  EXPECT_EQ(svgNumber(-0.00001), "0");
  EXPECT_EQ(svgNumber(12.5), "12.5");
  EXPECT_EQ(svgNumber(-137.894736), "-137.8947");
  EXPECT_EQ(svgNumber(1875.0), "1875");
}

}  // namespace
}  // namespace zefrin
