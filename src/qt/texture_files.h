// The texture images of the complex fills: where their folder is, which
// pictures it holds, and reading one.
//
// The folder is "textures" beside the program; when there is none, the
// "zefrin/textures" data folder (~/.local/share, /usr/local/share,
// /usr/share), and for a program run from its build tree the sources' own
// data/textures.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "shapes/path_painter.h"

namespace zefrin {

// The first of the folders above that exists; the one beside the program
// when none does (so a message can say where they are expected).
std::string findTextureFolder();

// The folder's texture images (.gif, .jpg, .bmp, any letter case), by name.
std::vector<std::string> listTextureFiles(const std::string& folder);

// Reads textures through the program's image file reader: only real
// pictures of a sensible size, every failure a plain nothing.
class QtTextureLoader final : public TextureLoader {
 public:
  std::optional<ArgbImage> load(const std::string& path) override;
};

}  // namespace zefrin
