#include "generator/start_generation.h"

namespace zefrin {

void startGeneration(Generator& generator, const GenerationSettings& settings, std::string_view manualText,
                     std::string_view borderText) {
  generator.prepareRun(runParametersFrom(settings), manualText, borderText);
}

std::string_view borderTextForRun(int32_t selectionKind, const std::string& storedOutline) {
  if (selectionKind >= 3) return storedOutline;
  return {};
}

}  // namespace zefrin
