/*
 * Parses paper names or millimetre sizes and scales a picture onto the page. pageSizeNamed tries
 * the fixed names before the "WxHmm" form. fitToPage and pixelPage both fill a PageFit, whose
 * viewBox spans the whole page in drawing units.
 */
#include "plotting/page_fit.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace zefrin {

namespace {

bool sameWord(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

// A plain decimal number filling the whole text.
std::optional<double> wholeNumber(std::string_view text) {
  // The text may hold at most twelve characters, only digits and points, and at most one point. So
  // ".5" and "5." pass this check, while "-5", "1e3" and "." do not.
  if (text.empty() || text.size() > 12) return std::nullopt;
  int dots = 0;
  for (char c : text) {
    if (c == '.') {
      ++dots;
    } else if (!std::isdigit(static_cast<unsigned char>(c))) {
      return std::nullopt;
    }
  }
  if (dots > 1 || text == ".") return std::nullopt;
  double value = 0.0;  // from_chars reads a point whatever the locale
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

}  // namespace

std::optional<PageSize> pageSizeNamed(std::string_view text) {
  if (sameWord(text, "A4")) return PageSize{210.0, 297.0};
  if (sameWord(text, "A3")) return PageSize{297.0, 420.0};
  if (sameWord(text, "Letter")) return PageSize{215.9, 279.4};
  // A number must come before the suffix, and "mm" matches in any case. The first "x" splits the
  // text, so "300x200mm" gives 300 by 200, while "3x2x1mm" fails on "2x1".
  if (text.size() < 3 || !sameWord(text.substr(text.size() - 2), "mm")) return std::nullopt;
  text.remove_suffix(2);
  const size_t by = text.find_first_of("xX");
  if (by == std::string_view::npos) return std::nullopt;
  const std::optional<double> w = wholeNumber(text.substr(0, by));
  const std::optional<double> h = wholeNumber(text.substr(by + 1));
  if (!w || !h || *w <= 0.0 || *h <= 0.0 || *w > 10000.0 || *h > 10000.0) return std::nullopt;
  return PageSize{*w, *h};
}

std::optional<PageFit> fitToPage(int32_t pictureWidth, int32_t pictureHeight, PageSize page, bool landscape,
                                 double marginMm) {
  // Written as a negated >= so that a NaN margin is refused too.
  if (pictureWidth <= 0 || pictureHeight <= 0 || !(marginMm >= 0.0)) return std::nullopt;
  PageFit fit;
  fit.widthMm = landscape ? std::max(page.width, page.height) : page.width;
  fit.heightMm = landscape ? std::min(page.width, page.height) : page.height;
  const double roomX = fit.widthMm - 2.0 * marginMm;
  const double roomY = fit.heightMm - 2.0 * marginMm;
  if (roomX <= 0.0 || roomY <= 0.0) return std::nullopt;
  // The tighter axis sets the scale. For a 1000 x 500 picture on portrait A4 with 10 mm margins,
  // the rooms are 190 and 277 mm, the scale is 0.19 mm a unit, and the viewBox is 1105.3 x 1563.2
  // from (-52.6, -531.6).
  fit.millimetresPerUnit = std::min(roomX / pictureWidth, roomY / pictureHeight);
  fit.viewWidth = fit.widthMm / fit.millimetresPerUnit;
  fit.viewHeight = fit.heightMm / fit.millimetresPerUnit;
  fit.viewLeft = -(fit.viewWidth - pictureWidth) / 2.0;
  fit.viewTop = -(fit.viewHeight - pictureHeight) / 2.0;
  return fit;
}

PageFit pixelPage(int32_t pictureWidth, int32_t pictureHeight) {
  PageFit fit;
  fit.millimetresPerUnit = 25.4 / 96.0;
  fit.viewWidth = pictureWidth;
  fit.viewHeight = pictureHeight;
  fit.widthMm = pictureWidth * fit.millimetresPerUnit;
  fit.heightMm = pictureHeight * fit.millimetresPerUnit;
  return fit;
}

}  // namespace zefrin
