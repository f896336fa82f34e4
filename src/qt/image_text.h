// Text kept inside a picture file (PNG text chunks): the recipe a picture
// was drawn from.
#pragma once

#include <optional>
#include <string>

namespace zefrin {

// The text stored under keyword in a PNG's tEXt, zTXt or iTXt chunk, or
// nothing when the file cannot be read, is no PNG or holds no such text. Only
// the chunks are read: the pixels are never decoded, so a picture of any size
// gives its text at once.
std::optional<std::string> readImageText(const std::string& path, const std::string& keyword);

}  // namespace zefrin
