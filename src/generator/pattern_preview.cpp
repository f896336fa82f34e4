#include "generator/pattern_preview.h"

namespace zefrin {

PatternPreview::PatternPreview(int32_t width, int32_t height) : document_(width, height, 0x800000) {}

PatternPreview::~PatternPreview() = default;

void PatternPreview::setCollaborators(RunCollaborators* collaborators) { loop_.setCollaborators(collaborators); }

const ImageDocument& PatternPreview::render(const GenerationSettings& settings, const ColourSet& colours) {
  GenerationSettings& own = state_.settings;
  own = settings;
  // A preview never waits, never stops half-way and always starts clean.
  own.segmentPauseSeconds = 0;
  own.linePauseSeconds = 0;
  state_.stopRequested = false;
  own.clearBeforeRun = 1;
  state_.generator.colours() = colours;
  random_.reseedFromClock();  // restarts the fixed seed
  document_.picture().setBackground(settings.backgroundColour);
  document_.selectAll(own);
  loop_.run(document_, "");
  return document_;
}

}  // namespace zefrin
