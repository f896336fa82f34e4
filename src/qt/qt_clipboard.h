// The desktop clipboard through QClipboard: pictures go out as images that
// other programs paste, and come back from whatever image format another
// program offered, with the same size limits as opening a file.
#pragma once

#include "platform/seams/clipboard.h"

class QImage;

namespace zefrin {

class QtClipboard final : public Clipboard {
 public:
  bool putBitmap(const RasterImage& picture) override;
  bool readBitmap(RasterImage& picture, std::string& problem) override;
  bool holdsPicture() override;
};

// The checks and conversion readBitmap applies to what the clipboard held:
// a null image is "no picture", one beyond the limits is refused, and
// transparent parts are shown over white.
bool rasterFromClipboardImage(const QImage& image, RasterImage& picture, std::string& problem);

}  // namespace zefrin
