// What the fuzz targets share: engine services that never wait on the real
// world, and one small generation run into a small picture, so every input
// goes all the way from its reader to drawn pixels.
#pragma once

#include <cstdint>
#include <string_view>

#include "document/selection_kind.h"
#include "document/image_document.h"
#include "generator/application_state.h"
#include "generator/run_loop.h"
#include "platform/seams/engine_services.h"
#include "support/stepping_clock.h"

namespace zefrin::fuzzing {

// Selection kinds as the main window would report them.
class FixedSelectionKind final : public RunCollaborators {
 public:
  explicit FixedSelectionKind(SelectionKind kind) : kind_(kind) {}
  SelectionKind selectionKind() const override { return kind_; }

 private:
  SelectionKind kind_;
};

struct FuzzServices {
  NoEventPump pump;
  SilentMessenger messenger;
  NoProgress progress;
  testing::SteppingClock clock;  // pauses end after a few readings
  MersenneRandom random{12345};
  EngineServices services() { return EngineServices{pump, messenger, progress, clock, random}; }
};

// The largest contour a fuzz run works with: big contours are slow rather than
// wrong (the settings sweep test covers the limits), and a slow input would
// only hide the fast ones.
inline constexpr int32_t kMaxFuzzColumns = 120;

inline void keepSmall(GenerationSettings& settings) {
  settings.columnCount = settings.columnCount > kMaxFuzzColumns ? kMaxFuzzColumns : settings.columnCount;
  settings.rowCount = settings.rowCount > kMaxFuzzColumns ? kMaxFuzzColumns : settings.rowCount;
  if (settings.outlineCount > 200) settings.outlineCount = 200;
}

// Runs one generation of the state's settings into a 64 x 48 picture.
inline void runSmall(ApplicationState& state, FuzzServices& services, std::string_view manualText,
                     SelectionKind selectionKind) {
  ImageDocument document(64, 48, state.settings.backgroundColour);
  document.selectAll(state.settings);
  FixedSelectionKind collaborators(selectionKind);
  RunLoop loop(state, services.services());
  loop.setCollaborators(&collaborators);
  loop.run(document, manualText);
}

}  // namespace zefrin::fuzzing
