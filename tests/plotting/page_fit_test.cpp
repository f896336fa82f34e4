// Paper sizes and fitting the picture onto them.
#include "plotting/page_fit.h"

#include <gtest/gtest.h>

namespace zefrin {
namespace {

TEST(PageSize, NamedAndMeasuredSizes) {
  EXPECT_EQ(pageSizeNamed("A4"), (PageSize{210, 297}));
  EXPECT_EQ(pageSizeNamed("a3"), (PageSize{297, 420}));
  EXPECT_EQ(pageSizeNamed("LETTER"), (PageSize{215.9, 279.4}));
  EXPECT_EQ(pageSizeNamed("300x200mm"), (PageSize{300, 200}));
  EXPECT_EQ(pageSizeNamed("120.5X80MM"), (PageSize{120.5, 80}));
  for (const char* bad :
       {"", "A5", "300x200", "x200mm", "300xmm", "0x200mm", "300x-2mm", "1.2.3x4mm", "99999x1mm", "300 x 200mm"}) {
    EXPECT_FALSE(pageSizeNamed(bad)) << bad;
  }
}

TEST(PageFit, KeepsProportionsInsideTheMarginsAndCentres) {
  struct Case {
    int32_t width, height;
    PageSize page;
    bool landscape;
    double margin;
    double pageWidth, pageHeight, mmPerUnit;
  };
  const Case cases[] = {
      {1600, 1200, {210, 297}, false, 10, 210, 297, 190.0 / 1600},  // width limits
      {1600, 1200, {210, 297}, true, 10, 297, 210, 190.0 / 1200},   // height limits on the turned page
      {100, 1000, {300, 200}, false, 0, 300, 200, 0.2},
      {400, 300, {297, 210}, true, 5, 297, 210, 200.0 / 300},  // already landscape
  };
  for (const Case& c : cases) {
    const auto fit = fitToPage(c.width, c.height, c.page, c.landscape, c.margin);
    ASSERT_TRUE(fit);
    EXPECT_DOUBLE_EQ(fit->widthMm, c.pageWidth);
    EXPECT_DOUBLE_EQ(fit->heightMm, c.pageHeight);
    EXPECT_NEAR(fit->millimetresPerUnit, c.mmPerUnit, 1e-12);
    // The viewBox spans the page at that scale, the picture in its middle.
    EXPECT_NEAR(fit->viewWidth * fit->millimetresPerUnit, c.pageWidth, 1e-9);
    EXPECT_NEAR(fit->viewHeight * fit->millimetresPerUnit, c.pageHeight, 1e-9);
    EXPECT_NEAR(fit->viewLeft * 2 + fit->viewWidth, c.width, 1e-9);
    EXPECT_NEAR(fit->viewTop * 2 + fit->viewHeight, c.height, 1e-9);
    EXPECT_GE(-fit->viewLeft * fit->millimetresPerUnit, c.margin - 1e-9);
    EXPECT_GE(-fit->viewTop * fit->millimetresPerUnit, c.margin - 1e-9);
  }
}

TEST(PageFit, RefusesMarginsThatLeaveNoRoom) {
  EXPECT_FALSE(fitToPage(100, 100, {210, 297}, false, 105));
  EXPECT_FALSE(fitToPage(100, 100, {210, 297}, false, -1));
  EXPECT_FALSE(fitToPage(0, 100, {210, 297}, false, 10));
  const PageFit pixels = pixelPage(960, 480);
  EXPECT_DOUBLE_EQ(pixels.widthMm, 254.0);
  EXPECT_DOUBLE_EQ(pixels.viewWidth, 960.0);
}

}  // namespace
}  // namespace zefrin
