// Paper sizes, and the picture fitted onto the paper: the SVG's width and
// height in millimetres, its viewBox in the drawing's own units.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace zefrin {

struct PageSize {
  double width = 0.0;  // millimetres, portrait for the named sizes
  double height = 0.0;
  bool operator==(const PageSize&) const = default;
};

// "A4", "A3", "Letter" (any case) or "WxHmm" such as "300x200mm"; nothing for
// anything else, or sizes that are not positive and at most 10 m.
std::optional<PageSize> pageSizeNamed(std::string_view text);

// Where the picture goes on the page. The viewBox covers the whole page in
// drawing units, so the page's top-left corner is (viewLeft, viewTop).
struct PageFit {
  double widthMm = 0.0;
  double heightMm = 0.0;
  double viewLeft = 0.0;
  double viewTop = 0.0;
  double viewWidth = 0.0;
  double viewHeight = 0.0;
  double millimetresPerUnit = 0.0;
};

// The picture as large as fits inside the margins, keeping its proportions,
// centred. Landscape turns the page so its longer side is across. Nothing
// when the margins leave no room or the picture is empty.
std::optional<PageFit> fitToPage(int32_t pictureWidth, int32_t pictureHeight, PageSize page, bool landscape,
                                 double marginMm);

// Without a page: the picture's own size in pixels, as SVG reads pixels
// (96 to the inch).
PageFit pixelPage(int32_t pictureWidth, int32_t pictureHeight);

}  // namespace zefrin
