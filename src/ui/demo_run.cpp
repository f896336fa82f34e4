#include "ui/demo_run.h"

#include <QImage>
#include <QPixmap>
#include <cstring>
#include <iostream>

#include "ui/main_window.h"
#include "files/codec_choice.h"
#include "qt/image_files.h"

namespace zefrin {

namespace {

// The format of the name's extension, or a reason on stderr.
std::optional<ImageCodec> encoderForFile(const std::string& path) {
  const std::vector<ImageCodec> encoders = imageEncoders();
  if (std::optional<ImageCodec> encoder = codecForName(encoders, path)) return encoder;
  std::cerr << "zefrin: cannot save " << path << ": its extension names no format Zefrin writes (";
  for (size_t i = 0; i < encoders.size(); ++i) std::cerr << (i ? ", " : "") << encoders[i].extensions;
  std::cerr << ")\n";
  return std::nullopt;
}

bool saveChecked(const RasterImage& image, const std::string& path) {
  const std::optional<ImageCodec> encoder = encoderForFile(path);
  if (!encoder) return false;
  const ImageSaveResult saved = saveImageFile(image, path, *encoder);
  if (!saved.ok) std::cerr << "zefrin: could not save " << path << ": " << saved.error << '\n';
  return saved.ok;
}

RasterImage rasterOf(const QImage& grabbed) {
  const QImage rgb = grabbed.convertToFormat(QImage::Format_RGB32);
  RasterImage raster(rgb.width(), rgb.height());
  for (int y = 0; y < rgb.height(); ++y) {
    std::memcpy(raster.row(y), rgb.constScanLine(y), static_cast<size_t>(rgb.width()) * sizeof(Pixel));
  }
  return raster;
}

}  // namespace

int runDemo(MainWindow& window, const std::string& output) {
  // Both names are checked before anything runs, so a wrong name costs nothing.
  const std::string windowPicture = output + ".window.png";
  if (!encoderForFile(output)) return 1;
  ImageWindow* image = window.newImage();
  window.startRun();
  if (!saveChecked(image->realImage(), output)) return 1;
  // A picture of the whole main window next to it, to see what a user sees.
  return saveChecked(rasterOf(window.grab().toImage()), windowPicture) ? 0 : 1;
}

}  // namespace zefrin
