/*
 * Wraps the image's pixels in a QImage, writes it as PNG into an in-memory byte buffer, then
 * base64-encodes those bytes behind the data prefix.
 */
#include "qt/png_data_uri.h"

#include <QBuffer>
#include <QImage>

namespace zefrin {

std::string pngDataUri(const ArgbImage& image) {
  if (image.empty()) return {};
  // Each row is read as width times 4 bytes, with no padding, in ARGB32 order.
  const QImage wrapped(reinterpret_cast<const uchar*>(image.pixels.data()), image.width, image.height,
                       static_cast<qsizetype>(image.width) * 4, QImage::Format_ARGB32);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  // A failed encode returns an empty string, the same as an empty image.
  if (!wrapped.save(&buffer, "PNG")) return {};
  return "data:image/png;base64," + bytes.toBase64().toStdString();
}

}  // namespace zefrin
