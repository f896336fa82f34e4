/*
 * Turns a run's pattern rectangle or the stored free-form outline into a ComplexRegion, then
 * paints it with one of the two brush slots. For the Outline kind, the outline is built either
 * from the generator's first outline of the shape or from the stored outline scaled to the
 * selection. The result is kept in scaledOutline_. Problem text from painting goes to onProblem,
 * and the picture is refreshed afterwards.
 */
#include "generator/complex_fill.h"

#include "generator/start_generation.h"
#include "generator/stored_outline.h"
#include "shapes/complex_drawing.h"
#include "shapes/freeform_border.h"

namespace zefrin {

ComplexFill::ComplexFill(ApplicationState& state, PathPainter& painter, TextureLoader& textures)
    : state_(state), painter_(painter), textures_(textures) {}

// When there is no region, nothing is painted and the picture is not refreshed.
void ComplexFill::fill(ImageDocument& document, SelectionKind selectionKind, const GenerationSettings& run) {
  const std::optional<ComplexRegion> area = region(document, selectionKind, run);
  if (!area) return;
  Picture& picture = document.picture();
  report(fillComplexRegion(picture, *area, brushes.fill, painter_, textures_));
  picture.refresh();
}

void ComplexFill::strokeBorder(ImageDocument& document, SelectionKind selectionKind, const GenerationSettings& run) {
  const std::optional<ComplexRegion> area = region(document, selectionKind, run);
  if (!area) return;
  Picture& picture = document.picture();
  report(strokeComplexRegion(picture, *area, brushes.border, brushes.penWidth, painter_, textures_));
  picture.refresh();
}

// The rectangle comes from the settings' pattern area; the kind comes from the settings unless the
// selection is free-form.
std::optional<ComplexRegion> ComplexFill::region(const ImageDocument& document, SelectionKind selectionKind,
                                                 const GenerationSettings& settings) {
  ComplexRegion area;
  area.rect = RectF{static_cast<float>(settings.patternLeft), static_cast<float>(settings.patternTop),
                    static_cast<float>(settings.patternWidth), static_cast<float>(settings.patternHeight)};
  area.kind = regionKind(settings);
  // A free-form selection forces the Outline kind, whatever kind the settings give.
  if (isFreeForm(selectionKind)) {
    if (state_.storedOutlineSize.width < 1) return std::nullopt;
    area.kind = RegionKind::Outline;
    scaleStoredOutline(document);
  } else if (area.kind == RegionKind::Outline) {
    buildContourOutline(settings);
  }
  // Other region kinds carry no outline, though scaledOutline_ keeps the last one built.
  if (area.kind == RegionKind::Outline) area.outline = scaledOutline_;
  return area;
}

void ComplexFill::buildContourOutline(const GenerationSettings& run) {
  GenerationSettings outline = run;
  outline.mode = GenerationMode::MultiOutline;
  outline.outlinesUseColourSet = 0;
  // This reuses the shared generator, so its line state afterwards belongs to this outline run.
  startGeneration(state_.generator, outline, "", "");
  // Outline 1 is the full-size outline of the shape, rotated as the lines are.
  state_.generator.buildLine(1);
  scaledOutline_.clear();
  for (const LinePoint& p : state_.generator.line()) scaledOutline_.push_back(PointI{p.x, p.y});
}

void ComplexFill::scaleStoredOutline(const ImageDocument& document) {
  // The points are kept even for outlines too long for their text; a text
  // alone (zefrin-render's --outline) is read as its records.
  if (!state_.storedOutlinePoints.empty()) {
    scaledOutline_ = zefrin::scaleStoredOutline(state_, document.selection());
    return;
  }
  // Without points, the text's records are parsed and scaled against the stored size.
  FreeformBorder records;
  records.parse(state_.storedOutline);
  std::vector<PointI> points;
  for (const auto& [x, y] : records.points()) points.push_back({x, y});
  scaledOutline_ = scaleOutlinePoints(points, state_.storedOutlineSize, document.selection());
}

void ComplexFill::report(const std::string& problem) {
  // An empty problem, or no handler, reports nothing.
  if (!problem.empty() && onProblem) onProblem(problem);
}

}  // namespace zefrin
