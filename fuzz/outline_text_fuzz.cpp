// The stored outline text of a free-form selection, used as the border of a
// run: parsed, placed as the contour of the Automatic mode and drawn as the
// nested outlines of the MultiOutline mode.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_run.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  for (zefrin::GenerationMode mode : {zefrin::GenerationMode::Automatic, zefrin::GenerationMode::MultiOutline}) {
    zefrin::fuzzing::FuzzServices services;
    zefrin::ApplicationState state(services.services());
    state.settings.mode = mode;
    state.settings.outlineCount = 4;
    state.settings.drawBorder = 1;
    state.settings.simpleBorder = 1;
    state.storedOutline = text;
    zefrin::fuzzing::runSmall(state, services, "", zefrin::SelectionKind::Freehand);
  }
  return 0;
}
