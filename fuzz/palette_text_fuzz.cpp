// A palette file's text: read, and when it is a palette, a small picture
// mapped onto it as the Apply Palette command does.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "imaging/dithering.h"
#include "imaging/palette.h"
#include "platform/seams/clock.h"

namespace {

class StillClock final : public zefrin::Clock {
 public:
  int64_t milliseconds() override { return 0; }
  double secondsSinceMidnight() override { return 0; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const zefrin::PaletteReading reading =
      zefrin::readPaletteText(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!reading.ok()) return 0;
  zefrin::PixelBuffer from, to;
  from.create(7, 5);
  to.create(7, 5);
  for (int32_t i = 0; i < from.rowStride() * 5; ++i) from.bits()[i] = to.bits()[i] = static_cast<uint8_t>(i * 37);
  zefrin::NoProgress progress;
  StillClock clock;
  const zefrin::ProcessingContext context{progress, clock, nullptr, 1};
  (void)zefrin::applyPalette(from, to, reading.palette, {0, 0, 6, 4}, context);
  return 0;
}
