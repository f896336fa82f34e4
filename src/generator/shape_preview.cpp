#include "generator/shape_preview.h"

#include "generator/start_generation.h"
#include "platform/numbers.h"

namespace zefrin {

ShapePreview::ShapePreview(const EngineServices& services)
    : services_{pump_, services.messenger, progress_, services.clock, services.random}, generator_(services_) {}

ShapePreviewBox ShapePreview::box(const GenSet& settings, int32_t top, int32_t left, int32_t width, int32_t height,
                                  int32_t lineWidth) {
  GenSet run = settings;
  run.offsetlogicalY = top;
  startGeneration(generator_, run, "", "");
  ShapePreviewBox result;
  result.frame = {left, top, left + width, top + height};
  result.lineWidth = lineWidth;
  if (generator_.lineCount() < 1) return result;
  generator_.buildLine(1);
  for (const LinePoint& p : generator_.line()) result.points.push_back({p.x, p.y});
  return result;
}

std::array<ShapePreviewBox, 3> ShapePreview::boxes(const GenSet& settings, int32_t width, int32_t height) {
  const int32_t b = roundHalfEven(height / 4.0);
  const int32_t c = roundHalfEven(b / 4.0);
  const int32_t a = roundHalfEven(width - 10.0);
  constexpr int32_t kLeft = 5;

  GenSet preview = settings;
  preview.contup = kColumns;
  preview.numblines = 1;
  preview.logicalX = a;
  preview.logicalY = b;
  preview.offsetlogicalX = kLeft;
  preview.Operationmode = operation_mode::kMultiOutline;
  preview.chlinecol = 0;
  preview.chekoutll = preview.chekoutlr = preview.chekoutlu = preview.chekoutld = 1;

  GenSet firstAlone = preview;
  firstAlone.shapes1 = 0;
  firstAlone.shpar1 = firstAlone.shpar2 = firstAlone.shpar3 = 0;
  GenSet secondAlone = preview;
  secondAlone.shapes = 0;
  secondAlone.shpparam1 = secondAlone.shpparam2 = secondAlone.shpparam3 = 0;

  return {box(preview, c, kLeft, a, b, 3), box(firstAlone, 2 * c + b, kLeft, a, b, 1),
          box(secondAlone, 3 * c + 2 * b, kLeft, a, b, 1)};
}

}  // namespace zefrin
