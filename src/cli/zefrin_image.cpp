// zefrin-image: the image operations of the Image and Colours menus, applied
// to a picture file from a shell. See --help.
#include <string_view>
#include <vector>

#include "cli/image_command.h"

int main(int argc, char** argv) {
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  return zefrin::runImageCommand(args, stdout, stderr);
}
