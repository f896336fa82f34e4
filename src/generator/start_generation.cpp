/*
 * Starts a generation run from the settings record and picks the border text of a run from the
 * selection kind.
 */
#include "generator/start_generation.h"

namespace zefrin {

void startGeneration(Generator& generator, const GenerationSettings& settings, std::string_view manualText,
                     std::string_view borderText) {
  generator.prepareRun(runParametersFrom(settings), manualText, borderText);
}

std::string_view borderTextForRun(SelectionKind selectionKind, const std::string& storedOutline) {
  // Returns a view into storedOutline, so that string must outlive every use of the view.
  if (isFreeForm(selectionKind)) return storedOutline;
  return {};
}

}  // namespace zefrin
