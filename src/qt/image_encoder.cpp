/*
 * Maps file extensions to image formats and encodes a RasterImage into a byte vector. PNG goes
 * through encodeOwnPng; JPEG and BMP go through QImageWriter, which writes into an in-memory
 * buffer over a read-only view of the pixels.
 */
#include "qt/image_encoder.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageWriter>
#include <algorithm>
#include <cctype>

#include "qt/png_encoder.h"

namespace zefrin {

namespace {

std::string lowerExtension(std::string_view path) {
  const size_t slash = path.find_last_of("/\\");
  const size_t dot = path.find_last_of('.');
  // A dot before the last slash or backslash belongs to a folder name, so "a.b/c" has no
  // extension.
  if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash)) return {};
  std::string extension(path.substr(dot + 1));
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return extension;
}

const char* qtFormatName(ImageFormat format) {
  switch (format) {
    case ImageFormat::Png: return "png";
    case ImageFormat::Jpeg: return "jpeg";
    case ImageFormat::Bmp: return "bmp";
  }
  // Reached only for a value outside the enumerators.
  return "png";
}

}  // namespace

std::optional<ImageFormat> imageFormatForPath(std::string_view path) {
  const std::string extension = lowerExtension(path);
  if (extension == "png") return ImageFormat::Png;
  if (extension == "jpg" || extension == "jpeg") return ImageFormat::Jpeg;
  if (extension == "bmp") return ImageFormat::Bmp;
  return std::nullopt;
}

std::string encodeImage(const RasterImage& image, ImageFormat format, std::vector<char>& bytes, int jpegQuality) {
  // Cleared first, so an empty picture returns with no bytes.
  bytes.clear();
  if (image.empty()) return "cannot encode an empty picture";
  if (format == ImageFormat::Png) {
    PngDataRecord record;
    // The data record is filled by the encoder but not used here.
    return encodeOwnPng(image, bytes, record);
  }
  // The const constructor wraps the pixels read-only: no copy is made.
  const QImage view(reinterpret_cast<const uchar*>(image.data()), image.width(), image.height(),
                    static_cast<qsizetype>(image.width()) * 4, QImage::Format_RGB32);
  QByteArray encoded;
  QBuffer buffer(&encoded);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, qtFormatName(format));
  // Quality outside 0..100 is clamped, e.g. 150 becomes 100.
  if (format == ImageFormat::Jpeg) writer.setQuality(std::clamp(jpegQuality, 0, 100));
  if (!writer.write(view)) {
    return std::string("cannot encode ") + qtFormatName(format) + ": " + writer.errorString().toStdString();
  }
  bytes.assign(encoded.constData(), encoded.constData() + encoded.size());
  return {};
}

}  // namespace zefrin
