// A small picture of what a run with given settings would draw: the same
// generator, run loop and raster as a real run, into a picture of its own,
// so a dialog can show the effect of values the user has not confirmed yet.
// It uses a fixed random seed, so the picture changes only when the
// settings do.
#pragma once

#include <cstdint>
#include <memory>

#include "document/image_document.h"
#include "generator/application_state.h"
#include "generator/colour_set.h"
#include "generator/run_loop.h"
#include "platform/seams/engine_services.h"

namespace zefrin {

class PatternPreview {
 public:
  static constexpr int32_t kWidth = 240;
  static constexpr int32_t kHeight = 180;

  PatternPreview(int32_t width = kWidth, int32_t height = kHeight);
  ~PatternPreview();

  // The Complex mode's fill and the complex border, when the caller has
  // them (they paint through a platform painter); without, those draw nothing.
  void setCollaborators(RunCollaborators* collaborators);

  // Draws the whole preview picture afresh: the settings with their pauses
  // left out, the colour set, the whole picture selected.
  const ImageDocument& render(const GenerationSettings& settings, const ColourSet& colours);
  const ImageDocument& document() const { return document_; }
  // The preview's own program state, for collaborators that draw from it.
  ApplicationState& state() { return state_; }

 private:
  NoEventPump pump_;
  SilentMessenger messenger_;
  NoProgress progress_;
  SystemClock clock_;
  MersenneRandom random_{20261212};
  EngineServices services_{pump_, messenger_, progress_, clock_, random_};
  ApplicationState state_{services_};
  RunLoop loop_{state_, services_};
  ImageDocument document_;
};

}  // namespace zefrin
