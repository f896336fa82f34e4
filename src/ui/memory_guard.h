// Commands that may ask for a picture's worth of memory (image operations,
// transforms, pastes, combining, opening, runs) run through here. When the
// memory runs out anywhere inside one (std::bad_alloc, on this thread or
// passed on from a worker thread), the user reads "Not enough memory for
// <what>." instead of the program ending, and the picture the command worked
// on is as it was before: pixels, size, selection and undo history.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "document/image_document.h"
#include "settings/generation_settings.h"

namespace zefrin {

using Tell = std::function<void(const std::string&)>;

// "Not enough memory for <what>."
std::string notEnoughMemoryFor(std::string_view what);

// Runs `command`; false when memory ran out in it, after telling the user.
bool runWithinMemory(std::string_view what, const Tell& tell, const std::function<void()>& command);

// The same for a command that changes one picture. Earlier changes are
// closed into their own undo step first; when memory runs out the picture
// goes back to that point, with its selection and the settings' picture
// area.
bool runWithinMemory(std::string_view what, const Tell& tell, ImageDocument& document, GenerationSettings& settings,
                     const std::function<void()>& command);

}  // namespace zefrin
