#include "generator/complex_fill.h"

#include "generator/start_generation.h"
#include "platform/numbers.h"
#include "shapes/complex_drawing.h"
#include "shapes/freeform_border.h"

namespace zefrin {

ComplexFill::ComplexFill(ApplicationState& state, PathPainter& painter, TextureLoader& textures)
    : state_(state), painter_(painter), textures_(textures) {}

void ComplexFill::fill(ImageDocument& document, int32_t selectionKind) {
  const std::optional<ComplexRegion> area = region(document, selectionKind);
  if (!area) return;
  Picture& picture = document.picture();
  report(fillComplexRegion(picture, *area, brushes.fill, painter_, textures_));
  picture.refresh();
}

void ComplexFill::strokeBorder(ImageDocument& document, int32_t selectionKind) {
  const std::optional<ComplexRegion> area = region(document, selectionKind);
  if (!area) return;
  Picture& picture = document.picture();
  report(strokeComplexRegion(picture, *area, brushes.border, brushes.penWidth, painter_, textures_));
  picture.refresh();
}

std::optional<ComplexRegion> ComplexFill::region(const ImageDocument& document, int32_t selectionKind) {
  const GenSet& settings = state_.settings;
  ComplexRegion area;
  area.rect = RectF{static_cast<float>(settings.offsetlogicalX), static_cast<float>(settings.offsetlogicalY),
                    static_cast<float>(settings.logicalX), static_cast<float>(settings.logicalY)};
  area.kind = regionKind(settings);
  if (selectionKind >= 3) {
    if (state_.storedOutlineSize.width < 1) return std::nullopt;
    area.kind = RegionKind::Outline;
    scaleStoredOutline(document);
  } else if (area.kind == RegionKind::Outline) {
    buildContourOutline();
  }
  if (area.kind == RegionKind::Outline) area.outline = scaledOutline_;
  return area;
}

void ComplexFill::buildContourOutline() {
  GenSet& settings = state_.settings;
  {
    const GenSet saved = settings;
    settings.Operationmode = operation_mode::kMultiOutline;
    settings.obvgradien = 0;
    startGeneration(state_.generator, settings, "", "");
    // Outline 1 is the full-size outline of the shape, rotated as the lines are.
    state_.generator.buildLine(1);
    settings = saved;
  }
  scaledOutline_.clear();
  for (const LinePoint& p : state_.generator.line()) scaledOutline_.push_back(PointI{p.x, p.y});
}

void ComplexFill::scaleStoredOutline(const ImageDocument& document) {
  FreeformBorder records;
  records.parse(state_.storedOutline);
  const StoredOutlineSize size = state_.storedOutlineSize;
  const double sx = size.width == 0 ? 1.0 : static_cast<double>(document.selectionWidth()) / size.width;
  const double sy = size.height == 0 ? 1.0 : static_cast<double>(document.selectionHeight()) / size.height;
  scaledOutline_.clear();
  for (const auto& [x, y] : records.points()) {
    scaledOutline_.push_back(PointI{roundHalfEven(document.selectionLeft() + sx * x),
                                    roundHalfEven(document.selectionTop() + sy * y)});
  }
}

void ComplexFill::report(const std::string& problem) {
  if (!problem.empty() && onProblem) onProblem(problem);
}

}  // namespace zefrin
