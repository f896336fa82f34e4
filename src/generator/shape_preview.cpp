/*
 * Builds each preview box by starting the private generator on a copy of the settings and keeping
 * only its first line's points. boxes derives the three copies and their vertical places from the
 * picture size.
 */
#include "generator/shape_preview.h"

#include "generator/start_generation.h"
#include "platform/numbers.h"

namespace zefrin {

ShapePreview::ShapePreview(const EngineServices& services)
    : services_{pump_, services.messenger, progress_, services.clock, services.random}, generator_(services_) {}

ShapePreviewBox ShapePreview::box(const GenerationSettings& settings, int32_t top, int32_t left, int32_t width, int32_t height,
                                  int32_t lineWidth) {
  GenerationSettings run = settings;
  run.patternTop = top;
  startGeneration(generator_, run, "", "");
  ShapePreviewBox result;
  result.frame = {left, top, left + width, top + height};
  result.lineWidth = lineWidth;
  // A generation with no lines yields a box with its frame but no points.
  if (generator_.lineCount() < 1) return result;
  generator_.buildLine(1);
  for (const LinePoint& p : generator_.line()) result.points.push_back({p.x, p.y});
  return result;
}

std::array<ShapePreviewBox, 3> ShapePreview::boxes(const GenerationSettings& settings, int32_t width, int32_t height) {
  // For a 200 x 120 picture: b = 30, c = round(7.5) = 8 and a = 190, so the boxes start at y = 8,
  // 46 and 84.
  const int32_t b = roundHalfEven(height / 4.0);
  const int32_t c = roundHalfEven(b / 4.0);
  const int32_t a = roundHalfEven(width - 10.0);
  constexpr int32_t kLeft = 5;

  GenerationSettings preview = settings;
  preview.columnCount = kColumns;
  preview.outlineCount = 1;
  preview.patternWidth = a;
  preview.patternHeight = b;
  preview.patternLeft = kLeft;
  preview.mode = GenerationMode::MultiOutline;
  preview.coloursAlongLine = 0;
  preview.drawLeftSide = preview.drawRightSide = preview.drawTopSide = preview.drawBottomSide = 1;

  GenerationSettings firstAlone = preview;
  // Zeroing the other shape and its parameters leaves one component alone in the box.
  firstAlone.secondShape = 0;
  firstAlone.secondShapeParameter1 = firstAlone.secondShapeParameter2 = firstAlone.secondShapeParameter3 = 0;
  GenerationSettings secondAlone = preview;
  secondAlone.firstShape = 0;
  secondAlone.firstShapeParameter1 = secondAlone.firstShapeParameter2 = secondAlone.firstShapeParameter3 = 0;

  return {box(preview, c, kLeft, a, b, 3), box(firstAlone, 2 * c + b, kLeft, a, b, 1),
          box(secondAlone, 3 * c + 2 * b, kLeft, a, b, 1)};
}

}  // namespace zefrin
