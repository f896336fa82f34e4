// The guarded image loader: any bytes, written to a file and opened as the
// Open command opens them. It must answer with a picture or a reason.
#include <unistd.h>

#include <QByteArray>
#include <QFile>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "qt/image_files.h"

namespace {

const std::string& scratchPath() {
  static const std::string path = "/tmp/zefrin-image-fuzz-" + std::to_string(::getpid()) + ".img";
  return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  QFile file(QString::fromStdString(scratchPath()));
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) std::abort();
  file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
  file.close();
  // A small budget: large pictures are refused the same way, only sooner.
  const zefrin::ImageLoadResult loaded = zefrin::loadImageFile(scratchPath(), zefrin::MemoryBudget{int64_t{1} << 22});
  // Exactly one of a picture and a reason.
  if (loaded.ok == loaded.image.empty() || loaded.ok != loaded.error.empty()) std::abort();
  return 0;
}
