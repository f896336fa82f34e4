/*
 * Fetches a recipe's text from a file. A PNG signature in the first 8 bytes sends it to the
 * picture's recipe chunk; any other file is read whole as text, up to 1 MiB.
 */
#include "cli/recipe_file.h"

#include <cstring>
#include <fstream>

#include "files/codec_choice.h"
#include "qt/image_text.h"

namespace zefrin {

namespace {
// 1 << 20 bytes, that is 1 MiB.
constexpr size_t kMaxRecipeBytes = 1 << 20;
}  // namespace

RecipeFile readRecipeFile(const std::string& path) {
  RecipeFile result;
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    result.problem = RecipeFile::Problem::Unreadable;
    return result;
  }
  char signature[8] = {};
  file.read(signature, sizeof signature);
  if (file.gcount() == 8 && std::memcmp(signature, "\x89PNG\r\n\x1a\n", 8) == 0) {
    if (std::optional<std::string> text = readImageText(path, kRecipeChunkKeyword)) {
      result.text = std::move(*text);
    } else {
      result.problem = RecipeFile::Problem::NoRecipeInPicture;
    }
    return result;
  }
  // A file shorter than 8 bytes leaves the stream failed, so it is cleared before seeking back to
  // the start.
  file.clear();
  file.seekg(0);
  // One byte beyond the limit is read, so a file of exactly 1 MiB passes while a larger one is
  // caught.
  result.text.assign(kMaxRecipeBytes + 1, '\0');
  file.read(result.text.data(), static_cast<std::streamsize>(result.text.size()));
  result.text.resize(static_cast<size_t>(file.gcount()));
  if (result.text.size() > kMaxRecipeBytes) {
    result.text.clear();
    result.problem = RecipeFile::Problem::TooLarge;
  }
  return result;
}

}  // namespace zefrin
