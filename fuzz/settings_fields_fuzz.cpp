// The settings fields by name and value, as zefrin-render's --set reads
// them: one NAME=VALUE a line. Whatever is set, the run that follows must
// neither crash nor touch memory it does not own.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "cli/option_error.h"
#include "cli/setting_fields.h"
#include "fuzz_run.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  zefrin::fuzzing::FuzzServices services;
  zefrin::ApplicationState state(services.services());
  size_t start = 0;
  while (start <= input.size()) {
    size_t end = input.find('\n', start);
    if (end == std::string_view::npos) end = input.size();
    const std::string_view line = input.substr(start, end - start);
    const size_t equals = line.find('=');
    if (equals != std::string_view::npos) {
      try {
        zefrin::setSettingField(state.settings, line.substr(0, equals), line.substr(equals + 1));
      } catch (const zefrin::OptionError&) {
        // A refused value is a fine outcome; the run goes on without it.
      }
    }
    start = end + 1;
  }
  zefrin::fuzzing::keepSmall(state.settings);
  zefrin::fuzzing::runSmall(state, services, "", zefrin::SelectionKind::Rectangular);
  return 0;
}
