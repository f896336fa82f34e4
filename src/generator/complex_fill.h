// The complex fills of a run: the Complex mode fills the shape (or the
// free-form selection) with the fill brush instead of drawing lines, and the
// complex border strokes its outline with the border brush after them. One
// object for the program's whole run holds the two brush slots.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "document/selection_kind.h"
#include "document/image_document.h"
#include "generator/application_state.h"
#include "generator/run_loop.h"
#include "shapes/complex_brush.h"
#include "shapes/complex_region.h"
#include "shapes/path_painter.h"

namespace zefrin {

class ComplexFill {
 public:
  ComplexFill(ApplicationState& state, PathPainter& painter, TextureLoader& textures);

  // Both slots; the Pattern dialog edits them, applyComplexDefaults resets them.
  ComplexBrushes brushes;

  // Fills the region of the run's pattern area (the run's settings,
  // fitted to the selection beforehand) with the fill slot.
  void fill(ImageDocument& document, SelectionKind selectionKind, const GenerationSettings& run);
  // Strokes the region's outline with the border slot and its pen width.
  void strokeBorder(ImageDocument& document, SelectionKind selectionKind, const GenerationSettings& run);

  // The outline of the last region drawn as a polygon, in picture pixels.
  const std::vector<PointI>& scaledOutline() const { return scaledOutline_; }

  // Told when nothing could be painted for a reason the user can mend (a
  // texture that cannot be read); the program shows it in its status bar.
  std::function<void(const std::string&)> onProblem;

 private:
  // The region for the current settings and selection kind; nothing for a
  // free-form kind without a stored outline.
  std::optional<ComplexRegion> region(const ImageDocument& document, SelectionKind selectionKind,
                                      const GenerationSettings& run);
  void buildContourOutline(const GenerationSettings& run);
  void scaleStoredOutline(const ImageDocument& document);
  void report(const std::string& problem);

  ApplicationState& state_;
  PathPainter& painter_;
  TextureLoader& textures_;
  std::vector<PointI> scaledOutline_;
};

// Run collaborators that hand the Complex mode and the complex border to a
// ComplexFill; the selection kind is still the program's to say.
class ComplexFillCollaborators : public RunCollaborators {
 public:
  explicit ComplexFillCollaborators(ComplexFill& fill) : fill_(fill) {}
  void fillComplex(ImageDocument& document, const GenerationSettings& run) override {
    fill_.fill(document, selectionKind(), run);
  }
  void strokeComplexBorder(ImageDocument& document, const GenerationSettings& run) override {
    fill_.strokeBorder(document, selectionKind(), run);
  }
  bool borderBrushIsPathGradient() const override {
    return fill_.brushes.border.brushType == brush_type::kPathGradient;
  }

 private:
  ComplexFill& fill_;
};

}  // namespace zefrin
