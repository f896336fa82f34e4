// Text kept inside a picture file (PNG text chunks): the recipe a picture
// was drawn from.
#pragma once

#include <optional>
#include <string>

namespace zefrin {

// The text stored under keyword, or nothing when the file cannot be read,
// is no picture or holds no such text. The picture is decoded to get there,
// within the image reader's allocation limit.
std::optional<std::string> readImageText(const std::string& path, const std::string& keyword);

}  // namespace zefrin
