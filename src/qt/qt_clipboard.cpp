/*
 * Moves pictures between the program and the desktop clipboard that QGuiApplication provides.
 * putBitmap copies the raster row by row into a new RGB32 QImage and hands that to the clipboard.
 * readBitmap first checks that the clipboard offers an image at all, then passes it to
 * rasterFromClipboardImage. That function refuses null or oversized images, converts the rest to
 * ARGB32 and lays each pixel over white in a fresh raster. Failures come back as false with a
 * message in `problem`, and the caller's picture stays as it was.
 */
#include "qt/qt_clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <cstring>
#include <new>

#include "qt/image_files.h"
#include "raster/raster_image.h"

namespace zefrin {

namespace {

// Each side is bounded before the product is taken in 64 bits, so the pixel count cannot overflow.
bool sizeAccepted(const QImage& image) {
  return image.width() <= kMaxImageSide && image.height() <= kMaxImageSide &&
         int64_t{image.width()} * image.height() <= kMaxImagePixels;
}

std::string tooLargeReason(const QImage& image) {
  return "The picture on the clipboard is too large (" + std::to_string(image.width()) + " x " +
         std::to_string(image.height()) + " pixels); pictures of up to " + std::to_string(kMaxImageSide) +
         " pixels a side and " + std::to_string(kMaxImagePixels) + " pixels in all can be pasted.";
}

}  // namespace

bool QtClipboard::putBitmap(const RasterImage& picture) {
  QClipboard* clipboard = QGuiApplication::clipboard();
  if (!clipboard || picture.empty()) return false;
  // A copy that owns its pixels: the clipboard keeps it after the picture changes.
  QImage image(picture.width(), picture.height(), QImage::Format_RGB32);
  if (image.isNull()) return false;
  for (int32_t y = 0; y < picture.height(); ++y) {
    // Both formats hold 32 bits a pixel, so a row is width * 4 bytes; rows are copied one at a
    // time because the two images' strides need not match.
    std::memcpy(image.scanLine(y), picture.row(y), static_cast<size_t>(picture.width()) * 4);
  }
  clipboard->setImage(image);
  return true;
}

bool QtClipboard::readBitmap(RasterImage& picture, std::string& problem) {
  QClipboard* clipboard = QGuiApplication::clipboard();
  const QMimeData* data = clipboard ? clipboard->mimeData() : nullptr;
  // Some platforms hand back no data at all for an empty clipboard.
  if (!data || !data->hasImage()) {
    problem = kNoPictureOnClipboard;
    return false;
  }
  return rasterFromClipboardImage(clipboard->image(), picture, problem);
}

bool QtClipboard::holdsPicture() {
  QClipboard* clipboard = QGuiApplication::clipboard();
  const QMimeData* data = clipboard ? clipboard->mimeData() : nullptr;
  return data && data->hasImage();
}

bool rasterFromClipboardImage(const QImage& image, RasterImage& picture, std::string& problem) {
  if (image.isNull() || image.width() <= 0 || image.height() <= 0) {
    problem = kNoPictureOnClipboard;
    return false;
  }
  if (!sizeAccepted(image)) {
    problem = tooLargeReason(image);
    return false;
  }
  try {
    // Converting first lets every source format (indexed, premultiplied, 16-bit) be read the same
    // way below. A null result means the conversion could not get memory, so it is handled like
    // the raster's own allocation failure.
    QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    if (argb.isNull()) throw std::bad_alloc();
    RasterImage converted(argb.width(), argb.height());
    for (int y = 0; y < argb.height(); ++y) {
      const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
      Pixel* out = converted.row(y);
      for (int x = 0; x < argb.width(); ++x) {
        const QRgb p = line[x];
        const int a = qAlpha(p);
        // Blends over white with rounding to nearest: (c*a + 255*(255-a) + 127) / 255. For c = 0
        // and a = 128 that is (0 + 32385 + 127) / 255 = 127.
        const auto over = [a](int c) { return static_cast<uint32_t>((c * a + 255 * (255 - a) + 127) / 255); };
        out[x] = 0xFF000000u | over(qRed(p)) << 16 | over(qGreen(p)) << 8 | over(qBlue(p));
      }
    }
    // Assigned only after every row is done, so a failed conversion leaves the caller's picture
    // untouched.
    picture = std::move(converted);
  } catch (const std::bad_alloc&) {
    problem = "There is not enough memory for the picture on the clipboard (" + std::to_string(image.width()) + " x " +
              std::to_string(image.height()) + " pixels).";
    return false;
  }
  return true;
}

}  // namespace zefrin
