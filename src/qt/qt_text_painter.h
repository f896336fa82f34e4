// Text drawn with Qt's font engine straight onto a raster's memory,
// anti-aliased. Points are taken at 96 dots per inch, as on a usual desktop
// screen. A family the system does not have falls back to its sans-serif face.
#pragma once

#include "raster/text_painter.h"

class QFont;

namespace zefrin {

// The Qt font for a text font: the family if the system has it (or a
// metric-compatible substitute fontconfig offers), else the sans-serif face.
QFont qtFont(const TextFont& font);

// Fonts need a Qt application object. Programs without a window
// (zefrin-image, benchmarks) call this first: it makes one on the offscreen
// platform unless the process has one already.
void ensureFontEngine();

class QtTextPainter final : public TextPainter {
 public:
  TextSize measure(const TextFont& font, std::string_view text) override;
  void draw(RasterImage& target, const TextFont& font, std::string_view text, PointI at, Colour colour) override;
  void strokeOutline(RasterImage& target, const TextFont& font, std::string_view text, PointI at, Colour colour,
                     int32_t penWidth) override;
  RectI outlineBounds(const TextFont& font, std::string_view text, PointI at) override;
  void fillLetters(RasterImage& target, const TextFont& font, std::string_view text, PointI at, const RasterImage& fill,
                   const RectI& box) override;
};

}  // namespace zefrin
