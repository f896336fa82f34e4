#include "qt/palette_file.h"

#include <QFile>
#include <QFileInfo>

namespace zefrin {

PaletteReading readPaletteFile(const std::string& path) {
  PaletteReading reading;
  const QString name = QFile::decodeName(QByteArray::fromStdString(path));
  const QFileInfo info(name);
  if (!info.exists()) {
    reading.error = "The file does not exist.";
    return reading;
  }
  if (!info.isFile()) {
    reading.error = "This is not a regular file.";
    return reading;
  }
  // Checked before reading, so a huge file is never read whole.
  if (info.size() > static_cast<qint64>(kMaxPaletteFileBytes)) {
    reading.error = "The file is too large to be a palette.";
    return reading;
  }
  QFile file(name);
  if (!file.open(QIODevice::ReadOnly)) {
    reading.error = "The file cannot be read: " + file.errorString().toStdString();
    return reading;
  }
  // One byte more than allowed shows a file that grew since it was measured.
  const QByteArray bytes = file.read(static_cast<qint64>(kMaxPaletteFileBytes) + 1);
  if (file.error() != QFileDevice::NoError) {
    reading.error = "The file cannot be read: " + file.errorString().toStdString();
    return reading;
  }
  return readPaletteText(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
}

}  // namespace zefrin
