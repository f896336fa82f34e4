// The Manual mode's connection text: read, clamped to the contour, laid out
// and drawn.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz_run.h"
#include "generator/manual_connection_text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  (void)zefrin::readManualConnectionText(text);
  zefrin::fuzzing::FuzzServices services;
  zefrin::ApplicationState state(services.services());
  state.settings.mode = zefrin::GenerationMode::Manual;
  state.settings.columnCount = 12;
  state.settings.rowCount = 6;
  zefrin::fuzzing::runSmall(state, services, text, zefrin::SelectionKind::Rectangular);
  return 0;
}
