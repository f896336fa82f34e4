// zefrin-image's Duplicate, Texturising and Text operations: --tile,
// --tile-into-selection, --texturise and --text with its --font,
// --text-colour and --text-at. Each reads its argument completely before any
// step runs; what the window would refuse is refused with the window's message.
#pragma once

#include <string_view>

#include "cli/image_operation_table.h"

namespace zefrin {

ImageStep tileStep(std::string_view argument);
ImageStep tileIntoSelectionStep(std::string_view argument, const MemoryBudget& budget);
ImageStep texturiseStep(std::string_view argument, const MemoryBudget& budget);
// --text; --font, --text-colour and --text-at set the style of the --text
// given before them and run nothing themselves.
ImageStep textStep(std::string_view argument);
ImageStep fontStep(std::string_view argument);
ImageStep textColourStep(std::string_view argument);
ImageStep textPlacementStep(std::string_view argument);

}  // namespace zefrin
