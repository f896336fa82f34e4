#include "generator/pattern_preview.h"

namespace zefrin {

PatternPreview::PatternPreview(int32_t width, int32_t height) : document_(width, height, 0x800000) {}

PatternPreview::~PatternPreview() = default;

void PatternPreview::setCollaborators(RunCollaborators* collaborators) { loop_.setCollaborators(collaborators); }

const ImageDocument& PatternPreview::render(const GenSet& settings, const ColourSet& colours) {
  GenSet& own = state_.settings;
  own = settings;
  // A preview never waits, never stops half-way and always starts clean.
  own.segpause = 0;
  own.linepause = 0;
  own.breakrun = 0;
  own.clearup = 1;
  state_.generator.colours() = colours;
  random_.reseedFromClock();  // restarts the fixed seed
  document_.picture().setBackground(settings.backcolor);
  document_.selectAll(own);
  loop_.run(document_, "");
  return document_;
}

}  // namespace zefrin
