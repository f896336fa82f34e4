// Reading and writing image files through Qt's codecs, safely:
// - opening accepts only known formats detected from the file's content,
//   refuses pictures whose declared size is beyond the memory budget, or
//   beyond what the file's bytes could hold, before decoding them,
//   turns every failure into a reason text, and opens a file that ends too
//   soon with a warning;
// - saving encodes into memory (PNG with our own encoder, png_encoder.h),
//   checks that the result decodes to the picture, then writes
//   it in one go through a temporary file that replaces the old one only
//   when everything succeeded. A failed save leaves the old file as it was,
//   and only a regular file (or a new name) is ever replaced (file_output.h).
#pragma once

#include <string>
#include <vector>

#include "files/codec_choice.h"
#include "platform/memory_budget.h"
#include "raster/raster_image.h"

namespace zefrin {

// Largest picture accepted by the default budget, in pixels per side and in
// total.
inline constexpr int32_t kMaxImageSide = MemoryBudget::kMaxSide;
inline constexpr int64_t kMaxImagePixels = MemoryBudget::kDefaultMaxPixels;

std::vector<ImageCodec> imageDecoders();
std::vector<ImageCodec> imageEncoders();

struct ImageLoadResult {
  bool ok = false;
  RasterImage image;
  std::string error;    // why it failed, for "Could not load file: " + error
  std::string warning;  // opened, but the user should know (a damaged file)
};

inline constexpr const char* kDamagedFileWarning = "The file is damaged; only part of the picture could be read.";
// A picture larger than the budget is refused before it is decoded, and so is
// one whose header declares more pixels than the file's bytes could hold.
ImageLoadResult loadImageFile(const std::string& path, const MemoryBudget& budget = {});

struct ImageSaveResult {
  bool ok = false;
  std::string error;  // why it failed, shown to the user
};
ImageSaveResult saveImageFile(const RasterImage& image, const std::string& path, const ImageCodec& encoder,
                              const SaveOptions& options = {});

}  // namespace zefrin
