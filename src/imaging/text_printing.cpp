/*
 * Places and draws one line of text into a picture's persistent raster, and reads the Text
 * window's number boxes. printText measures the text and turns the placement percentages into a
 * top-left corner. It sets the drawing state between saveState and restoreState and optionally
 * fills the background box. It then draws by kind; for a texture fill, the texture is tiled to the
 * size of the letters' outline bounds. The read functions return nullopt and set problem when a
 * box is out of range.
 */
#include "imaging/text_printing.h"

#include "imaging/image_operation_descriptions.h"
#include "imaging/typed_number.h"
#include "platform/numbers.h"
#include "raster/pen_styles.h"

namespace zefrin {

// The spare room times the percentage, rounded halves to even: selection left 10, width 200, text
// width 50 and horizontal 50 give 150 * 0.5 + 10 = 85. Text wider than the selection makes the
// spare negative and puts the corner before the selection's edge.
PointI placeText(const SelectionArea& selection, TextSize size, const TextPlacement& placement) {
  return PointI{
      roundHalfEven(static_cast<double>(selection.width - size.width) * placement.horizontal / 100.0 + selection.left),
      roundHalfEven(static_cast<double>(selection.height - size.height) * placement.vertical / 100.0 + selection.top)};
}

namespace {

// The texture stretched to cells and tiled, as is, over a box of w x h.
std::optional<RasterImage> tiledTexture(const PixelBuffer& texture, MatrixSize matrix, int32_t width, int32_t height,
                                        ProgressListener& progress, Clock& clock) {
  // A cell is the box divided by the matrix, rounded: a 100-wide box over 3 columns gives 33-pixel
  // cells. A box too small for the matrix gives cells under 1 and no texture, and the letters are
  // then not drawn.
  const int32_t cellWidth = roundHalfEven(static_cast<double>(width) / matrix.columns);
  const int32_t cellHeight = roundHalfEven(static_cast<double>(height) / matrix.rows);
  if (cellWidth < 1 || cellHeight < 1) return std::nullopt;
  const std::unique_ptr<PixelBuffer> cell = texture.resampled(cellHeight, cellWidth);
  PixelBuffer tiled;
  if (!cell || !tiled.create(width, height)) return std::nullopt;
  tileMirrored(*cell, tiled, TileMirroring::None, progress, clock);
  RasterImage image(width, height);
  tiled.paintOnto(image);
  return image;
}

}  // namespace

PrintResult printText(Picture& picture, const SelectionArea& selection, const std::string& text, const TextStyle& style,
                      const TextPlacement& placement, const PixelBuffer* texture, TextPainter& painter,
                      ProgressListener& progress, Clock& clock) {
  const TextSize size = painter.measure(style.font, text);
  const PointI at = placeText(selection, size, placement);

  // The state set below holds only until restoreState, which runs after the commit on every path,
  // so the caller's pen settings come back.
  picture.saveState();
  DrawingState& state = picture.state();
  state.penWidth = 1;
  state.penStyle = pen_style::kSolid;
  state.rasterMode = raster_mode::kCopyPen;
  state.persistent = true;
  state.penColour = style.textColour;
  if (style.background) {
    picture.fillRect(RectI{at.x, at.y, at.x + size.width, at.y + size.height}, style.backgroundColour);
  }

  PrintResult result = PrintResult::Printed;
  switch (style.kind) {
    case TextKind::Plain: painter.draw(picture.persistentRaster(), style.font, text, at, style.textColour); break;
    case TextKind::Outline:
      painter.strokeOutline(picture.persistentRaster(), style.font, text, at, style.textColour, style.borderWidth);
      break;
    case TextKind::TextureFill: {
      // The background box was already filled before this point, and it is still committed below,
      // with NoTexture returned.
      if (!texture || !texture->hasRaster()) {
        result = PrintResult::NoTexture;
        break;
      }
      const RectI box = painter.outlineBounds(style.font, text, at);
      if (box.empty()) break;
      if (auto fill = tiledTexture(*texture, style.matrix, box.width(), box.height(), progress, clock)) {
        painter.fillLetters(picture.persistentRaster(), style.font, text, at, *fill, box);
      }
      break;
    }
  }
  picture.persistentRasterChanged(picture.persistentRaster().bounds());
  picture.commit();
  picture.restoreState();
  return result;
}

std::optional<MatrixSize> matrixCoveringText(TextSize text, int32_t textureWidth, int32_t textureHeight) {
  const auto columns = cellsToCover(text.width, textureWidth);
  const auto rows = cellsToCover(text.height, textureHeight);
  if (!columns || !rows) return std::nullopt;
  return MatrixSize{*columns, *rows};
}

std::optional<TextPlacement> readTextPlacement(const std::string& horizontal, const std::string& vertical,
                                               std::string& problem) {
  const auto h = typedNumber(horizontal);
  const auto v = typedNumber(vertical);
  if (!h || !kTextHorizontal.contains(*h)) {
    problem = "\"Horizontal\" must be a number from " + numberText(kTextHorizontal.minimum) + " to " +
              numberText(kTextHorizontal.maximum) + ".";
  } else if (!v || !kTextVertical.contains(*v)) {
    problem = "\"Vertical\" must be a number from " + numberText(kTextVertical.minimum) + " to " +
              numberText(kTextVertical.maximum) + ".";
  } else {
    return TextPlacement{*h, *v};
  }
  return std::nullopt;
}

std::optional<int32_t> readBorderWidth(const std::string& text, std::string& problem) {
  const auto width = typedNumber(text);
  // Rounds first, then checks: 0.6 is taken as 1, 100.5 as 100 (halves to even) and 0.4 is
  // refused.
  if (width && roundHalfEven(*width) >= 1 && roundHalfEven(*width) <= 100) return roundHalfEven(*width);
  problem = "\"Border width\" must be a whole number from 1 to 100.";
  return std::nullopt;
}

}  // namespace zefrin
