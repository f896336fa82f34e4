// The run loop: draws a generation, line by line at the chosen speed, into
// the selection of an image document, then the border when asked. Between
// segments and lines it lets the user interface run (the event pump), which
// is how Break reaches it.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "document/selection_kind.h"
#include "document/image_document.h"
#include "generator/line_builder.h"
#include "generator/application_state.h"

namespace zefrin {

// Sees every line as it is drawn (points after rotation, and the pen width):
// zefrin-render writes them out as SVG and JSON.
class LineObserver {
 public:
  virtual ~LineObserver() = default;
  virtual void lineDrawn(std::span<const LinePoint> points, int32_t penWidth) = 0;
};

// What the run loop needs of the program around it that comes with later
// parts of Zefrin: the selection kind, the paint toolbar's brush, the
// complex-mode fills. The defaults describe a program without them: a
// rectangular selection, the paint toolbar hidden, no complex fills.
class RunCollaborators {
 public:
  virtual ~RunCollaborators() = default;
  virtual SelectionKind selectionKind() const { return SelectionKind::Rectangular; }
  virtual bool paintToolbarShown() const { return false; }
  // Complex mode: fill the shape instead of drawing lines.
  // Both are handed the run's settings, fitted to the selection.
  virtual void fillComplex(ImageDocument&, const GenerationSettings&) {}
  // Complex border; pathGradient tells whether the brush type ignores the pen width.
  virtual void strokeComplexBorder(ImageDocument&, const GenerationSettings&) {}
  virtual bool borderBrushIsPathGradient() const { return false; }
  // Paint toolbar shown: stamp the brush at a point / along the selection outline.
  virtual void stampBrush(ImageDocument&, int32_t, int32_t) {}
  virtual void sprayLine(ImageDocument&) {}
};

class RunLoop {
 public:
  RunLoop(ApplicationState& state, const EngineServices& services);

  enum class StartResult { Started, NoImage, AlreadyRunning, HandedToManualMode };
  // The Start command ("Go"): needs a document; refuses to nest while a run
  // is in progress. In Manual mode it hands over (the caller opens the
  // manual connection window, which calls run with its text).
  StartResult start(ImageDocument* document);
  // Break: only acts while at least one image window exists.
  void requestBreak(bool anyImageWindow);
  // Forgets a Break pressed before the work about to start.
  void clearStopRequest() { state_.stopRequested = false; }
  // How many Breaks have acted so far. Each run clears the stop request when
  // it starts, so work made of several runs compares this count to learn
  // that Break was pressed.
  uint64_t breakCount() const { return breakCount_; }
  bool running() const { return running_; }

  // The run itself, with the user's settings or with `recipe` when given.
  // The run works on its own copy fitted to the selection, so the user's
  // record is never changed by it, and a dialog's change made during the
  // run stays. The pauses are read from the user's settings as they are at
  // each line, so a speed chosen during a run applies at once. Returns
  // false when it was refused because another run is in progress.
  bool run(ImageDocument& document, std::string_view manualText, const GenerationSettings* recipe = nullptr);
  // Draws only the shape's outermost outline as the border.
  void borderOnlyRun(ImageDocument& document, const GenerationSettings& settings);

  void setObserver(LineObserver* observer) { observer_ = observer; }
  // Whether the pauses of the settings are waited for (the default). A run
  // nobody watches, and generating in cells, draw without them.
  void setPausesWaitedFor(bool waited) { pausesWaitedFor_ = waited; }
  bool pausesWaitedFor() const { return pausesWaitedFor_; }
  void setCollaborators(RunCollaborators* collaborators);

 private:
  enum class LineResult { Continue, Stop };
  LineResult drawLine(ImageDocument& document, int32_t penWidth, int32_t penStyle);
  void drawPolyline(Picture& picture, int32_t penWidth, int32_t penStyle);
  void drawSmoothPolyline(Picture& picture, int32_t penWidth);
  // The pause after each segment, as the user's settings say now.
  void pauseAfterSegment();
  void pause(double seconds);

  ApplicationState& state_;
  EngineServices services_;
  RunCollaborators defaultCollaborators_;
  RunCollaborators* collaborators_;
  LineObserver* observer_ = nullptr;
  bool pausesWaitedFor_ = true;
  std::vector<LinePoint> drawBuffer_;
  std::string borderText_;
  bool running_ = false;
  uint64_t breakCount_ = 0;
};

}  // namespace zefrin
