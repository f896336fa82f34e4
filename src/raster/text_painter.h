// Drawing one line of text onto a raster, as the desktop draws text
// (anti-aliased, with the platform's fonts). The engine places and fills
// the text; the program hands in an implementation with a font engine,
// tests a recording one.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/colour.h"
#include "raster/raster_image.h"

namespace zefrin {

struct TextFont {
  std::string family = "Arial";
  int32_t pointSize = 8;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool strikeOut = false;
  bool operator==(const TextFont&) const = default;
};

struct TextSize {
  int32_t width = 0;
  int32_t height = 0;
};

class TextPainter {
 public:
  virtual ~TextPainter() = default;
  // The text's box in the font: its advance width and the font's line
  // height, rounded to pixels.
  virtual TextSize measure(const TextFont& font, std::string_view text) = 0;
  // The text with its box's top-left corner at `at`, in `colour`.
  virtual void draw(RasterImage& target, const TextFont& font, std::string_view text, PointI at, Colour colour) = 0;
  // Only the letters' outlines, stroked with a solid pen of penWidth pixels.
  virtual void strokeOutline(RasterImage& target, const TextFont& font, std::string_view text, PointI at, Colour colour,
                             int32_t penWidth) = 0;
  // The box (half-open, whole pixels) round the letters' outlines placed at
  // `at`; empty when the text has no visible letters.
  virtual RectI outlineBounds(const TextFont& font, std::string_view text, PointI at) = 0;
  // Paints `fill` over `box`, changing only the inside of the letters.
  virtual void fillLetters(RasterImage& target, const TextFont& font, std::string_view text, PointI at,
                           const RasterImage& fill, const RectI& box) = 0;
};

}  // namespace zefrin
