// The one way a generation starts: the settings record goes to prepareRun
// field for field, with the run's connection text and border text.
#pragma once

#include <string>
#include <string_view>

#include "document/selection_kind.h"
#include "generator/generator.h"
#include "settings/generation_settings.h"

namespace zefrin {

void startGeneration(Generator& generator, const GenerationSettings& settings, std::string_view manualText,
                     std::string_view borderText);

// The border text of a run: the stored free-form outline when the selection
// kind is Freehand, Line or Color selection (3 and up), otherwise empty, which
// means the built-in shapes.
std::string_view borderTextForRun(SelectionKind selectionKind, const std::string& storedOutline);

}  // namespace zefrin
