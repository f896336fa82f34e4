// The lines a recipe draws, computed again without a display: how the
// desktop program's plotter export gets the lines of a picture's last run.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "generator/line_export.h"
#include "platform/memory_budget.h"

namespace zefrin {

struct RecipeLines {
  std::vector<DrawnLine> lines;
  int32_t width = 0;
  int32_t height = 0;
  Colour background = 0;
  std::string error;  // why there are no lines; empty when the run drew
};

// `budget`: the largest picture the run may make (by default the command
// line's), with the way its program raises it.
RecipeLines linesOfRecipe(std::string_view recipeText, const std::optional<MemoryBudget>& budget = std::nullopt);

}  // namespace zefrin
