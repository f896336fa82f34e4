// zefrin-image's command line: any words (one a line) after a small input
// picture and an output name, read and run as the program runs them, within
// a small memory budget. It must end with a status and a message, never an
// abort, an exception or a picture beyond the budget.
#include <unistd.h>

#include <QImage>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "cli/image_command.h"

namespace {

std::string scratch(const char* name) {
  return "/tmp/zefrin-arguments-fuzz-" + std::to_string(::getpid()) + "-" + name;
}

const std::string& inputPicture() {
  static const std::string path = [] {
    const std::string name = scratch("in.png");
    QImage picture(24, 16, QImage::Format_RGB32);
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 24; ++x) picture.setPixel(x, y, qRgb(x * 10, y * 15, (x * y) & 0xFF));
    if (!picture.save(QString::fromStdString(name))) std::abort();
    return name;
  }();
  return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::string output = scratch("out.png");
  static std::FILE* sink = std::fopen("/dev/null", "w");
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::vector<std::string_view> args{inputPicture(), "-o", output};
  for (size_t start = 0; start <= text.size() && args.size() < 40;) {
    const size_t end = std::min(text.find('\n', start), text.size());
    args.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  // The last --max-pixels counts: this one, whatever the input says.
  args.insert(args.end(), {"--max-pixels", "65536"});
  const int status = zefrin::runImageCommand(args, sink, sink);
  if (status < 0 || status > 2) std::abort();
  return 0;
}
