#include "platform/qt/image_text.h"

#include <QFile>
#include <QImage>
#include <QImageReader>

namespace zefrin {

std::optional<std::string> readImageText(const std::string& path, const std::string& keyword) {
  // The reader's own text() flattens line breaks; the decoded image keeps
  // each text as it was stored.
  QImageReader reader(QFile::decodeName(QByteArray::fromStdString(path)));
  const QImage image = reader.read();
  if (image.isNull()) return std::nullopt;
  const QString text = image.text(QString::fromStdString(keyword));
  if (text.isEmpty()) return std::nullopt;
  return text.toStdString();
}

}  // namespace zefrin
