// One zefrin-render run, in-process: the settings from the options, a fresh
// application state, an image document of the picture size, and the run
// loop drawing into it. Writing the results is left to the caller.
#pragma once

#include <memory>

#include "document/selection_kind.h"
#include "cli/recipe.h"
#include "cli/render_options.h"
#include "document/image_document.h"
#include "cli/paint_svg.h"
#include "generator/complex_fill.h"
#include "generator/run_loop.h"
#include "qt/qt_path_painter.h"
#include "qt/texture_files.h"
#include "platform/seams/engine_services.h"
#include "generator/application_state.h"

namespace zefrin {

// The selection kind the main window would have, and the complex fills; the
// paint toolbar stays hidden on the command line.
class SelectionKindCollaborators final : public ComplexFillCollaborators {
 public:
  SelectionKindCollaborators(SelectionKind kind, ComplexFill& fill) : ComplexFillCollaborators(fill), kind_(kind) {}
  SelectionKind selectionKind() const override { return kind_; }

 private:
  SelectionKind kind_;
};

class RenderJob {
 public:
  // progress receives the line store's layout progress; clock, when given,
  // times the pauses in place of the system's clock.
  RenderJob(const RenderOptions& options, ProgressListener& progress, Clock* clock = nullptr);
  // The job keeps a reference to its options, so they must outlive it.
  RenderJob(RenderOptions&& options, ProgressListener& progress, Clock* clock = nullptr) = delete;

  // Sets up the state and the document and runs the generation. observer,
  // when given, sees every drawn line. Returns false when the run loop
  // refused to start.
  bool run(LineObserver* observer = nullptr);

  ImageDocument& document() { return document_; }
  // What the complex fills painted, for the SVG output.
  const PaintRecorder& painted() const { return recorder_; }
  // Why a complex fill or border could not be painted as asked (a texture
  // that is not there); the run goes on without it.
  const std::vector<std::string>& problems() const { return problems_; }
  ApplicationState& state() { return state_; }
  // What redraws this run's picture: the settings as the run had them, its
  // colour set, selection, texts and brushes, and its random seed.
  Recipe recipe() const;
  EngineServices services() { return EngineServices{pump_, messenger_, progress_, *clock_, *random_}; }

 private:
  void prepare();

  const RenderOptions& options_;
  NoEventPump pump_;
  SilentMessenger messenger_;
  ProgressListener& progress_;
  SystemClock systemClock_;
  Clock* clock_;
  std::unique_ptr<MersenneRandom> random_;
  ApplicationState state_;
  ImageDocument document_;
  QtPathPainter painter_;
  PaintRecorder recorder_{painter_, options_.outputKind == OutputKind::Svg};
  QtTextureLoader textures_;
  ComplexFill complexFill_{state_, recorder_, textures_};
  SelectionKindCollaborators collaborators_;
  std::vector<std::string> problems_;
};

// Width and height of the stored outline: its largest x and y.
StoredOutlineSize outlineExtent(std::string_view records);

}  // namespace zefrin
