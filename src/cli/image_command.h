// zefrin-image's whole command: read the options, open the picture, run the
// operations in order, write the result. Kept apart from main() so it can
// run in-process.
#pragma once

#include <cstdio>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cli/image_operation_table.h"
#include "cli/render_command.h"  // the exit codes
#include "platform/memory_budget.h"

namespace zefrin {

struct ImageOptions {
  enum class Action { Run, Help, Version } action = Action::Run;
  std::string input;
  std::string output;
  bool hasSelection = false;
  int32_t selectionLeft = 0, selectionTop = 0, selectionWidth = 0, selectionHeight = 0;
  Colour background = rgb(255, 255, 255);
  bool seeded = false;
  uint64_t seed = 0;
  // --max-pixels, else the default for this machine's available memory.
  MemoryBudget budget;
  struct Operation {
    std::string option;
    ImageStep step;
  };
  std::vector<Operation> operations;
};

// Throws OptionError with a one-line message on any bad input, files
// included (the input picture is read later, by the command).
ImageOptions parseImageOptions(std::span<const std::string_view> args);
std::string imageUsageText();

// args: the arguments after the program name. Help and version go to out;
// progress and errors to err ("zefrin-image: ..."). Exit status as
// zefrin-render's: 0 done, 1 the output could not be written or the memory ran
// out, 2 bad input (nothing written).
int runImageCommand(std::span<const std::string_view> args, std::FILE* out, std::FILE* err);

}  // namespace zefrin
