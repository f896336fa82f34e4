// "Print" of the Text window: one line of text placed by percentages within
// the selection, drawn plain, as outlines or filled with a tiled texture,
// optionally on a filled box.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "imaging/image_operation_descriptions.h"
#include "imaging/pixel_buffer.h"
#include "imaging/tiling.h"
#include "raster/picture.h"
#include "raster/text_painter.h"
#include "settings/generation_settings.h"

namespace zefrin {

enum class TextKind { Plain, TextureFill, Outline };

struct TextStyle {
  TextFont font;
  TextKind kind = TextKind::Plain;
  Colour textColour = rgb(255, 255, 192);
  bool background = false;
  Colour backgroundColour = rgb(128, 128, 255);
  int32_t borderWidth = 1;
  MatrixSize matrix{2, 2};  // texture cells over the letters
};

// Position of the text's box within the selection: 0 the left or top edge,
// 100 the right or bottom edge, 50 centred.
struct TextPlacement {
  double horizontal = kTextHorizontal.initial;
  double vertical = kTextVertical.initial;
};

// Top-left corner of a box of `size` placed in the selection (halves to even).
PointI placeText(const SelectionArea& selection, TextSize size, const TextPlacement& placement);

enum class PrintResult { Printed, NoTexture };

// Draws the text into the picture's persistent raster and commits it. The
// drawing state is left as it was. "Text fill" without a texture draws the
// background box (if asked) and no text, and says so.
PrintResult printText(Picture& picture, const SelectionArea& selection, const std::string& text, const TextStyle& style,
                      const TextPlacement& placement, const PixelBuffer* texture, TextPainter& painter,
                      ProgressListener& progress, Clock& clock);

// "Default" of the texture matrix: cells of the texture's size that cover
// the text's box, a cut cell counted whole.
std::optional<MatrixSize> matrixCoveringText(TextSize text, int32_t textureWidth, int32_t textureHeight);

// The Text window's boxes as numbers: placement 0..100 percent, border
// width 1..100 pixels. nullopt, with the message in `problem`, otherwise.
std::optional<TextPlacement> readTextPlacement(const std::string& horizontal, const std::string& vertical,
                                               std::string& problem);
std::optional<int32_t> readBorderWidth(const std::string& text, std::string& problem);

inline constexpr const char* kNoTextureMessage = "Please select an Image to process.";

}  // namespace zefrin
