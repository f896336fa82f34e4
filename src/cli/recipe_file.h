// Where recipes are kept: a PNG's recipe chunk, or a whole text file (a
// .zefrin settings file). zefrin-render --recipe and the desktop's "Load
// settings" commands read them the same way.
#pragma once

#include <string>

namespace zefrin {

struct RecipeFile {
  enum class Problem { None, Unreadable, NoRecipeInPicture, TooLarge };
  Problem problem = Problem::None;
  std::string text;  // the recipe text when there is no problem
};

// The PNG signature decides which of the two the file is.
RecipeFile readRecipeFile(const std::string& path);

}  // namespace zefrin
