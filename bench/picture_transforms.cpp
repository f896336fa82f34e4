// The "Rotate" window's transforms on a 4096 x 4096 picture (rotation by 30
// degrees, a quarter turn, incline by 100 %), and Copy of a 4000 x 3000
// selection up to the clipboard (the picture the clipboard is handed, plus
// one copy of its pixels, as the desktop clipboard makes).
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "document/image_document.h"
#include "document/selection_kind.h"
#include "generator/application_state.h"
#include "imaging/picture_transforms.h"
#include "painting/picture_clipboard.h"
#include "platform/seams/clipboard.h"
#include "support/test_services.h"

namespace zefrin {
namespace {

RasterImage pattern(int32_t width, int32_t height) {
  RasterImage image(width, height);
  for (int32_t y = 0; y < height; ++y)
    for (int32_t x = 0; x < width; ++x) image.set(x, y, 0xFF000000u | static_cast<uint32_t>(x * 7 + y * 13));
  return image;
}

const RasterImage& source4096() {
  static const RasterImage image = pattern(4096, 4096);
  return image;
}

// What the machine does to copy a 4096 x 4096 picture into a fresh one: the
// floor under every transform (each makes a picture at least that large).
void BM_PlainCopyForComparison(benchmark::State& state) {
  for (auto _ : state) {
    RasterImage copy(4096, 4096);
    std::memcpy(copy.data(), source4096().data(), source4096().byteCount());
    benchmark::DoNotOptimize(copy.data());
  }
}
BENCHMARK(BM_PlainCopyForComparison)->Unit(benchmark::kMillisecond);

void BM_Rotate30Degrees(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(rotate(source4096(), 30, 0xFFFFFFFFu).data());
}
BENCHMARK(BM_Rotate30Degrees)->Unit(benchmark::kMillisecond);

void BM_QuarterTurn(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(rotate(source4096(), 90, 0xFFFFFFFFu).data());
}
BENCHMARK(BM_QuarterTurn)->Unit(benchmark::kMillisecond);

void BM_InclineHorizontal100(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(inclineHorizontal(source4096(), 100, 0xFFFFFFFFu).data());
}
BENCHMARK(BM_InclineHorizontal100)->Unit(benchmark::kMillisecond);

void BM_InclineVertical100(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(inclineVertical(source4096(), 100, 0xFFFFFFFFu).data());
}
BENCHMARK(BM_InclineVertical100)->Unit(benchmark::kMillisecond);

// Keeps its own copy of the pixels, as a clipboard does.
class CopyingClipboard final : public ClipboardSink {
 public:
  bool putBitmap(const RasterImage& picture) override {
    held.resize(picture.byteCount());
    std::memcpy(held.data(), picture.data(), picture.byteCount());
    return true;
  }
  std::vector<unsigned char> held;
};

void BM_CopySelection4000x3000(benchmark::State& state) {
  testing::TestServices services;
  ApplicationState app(services.services());
  ImageDocument document(4200, 3200, 0xFFFFFF);
  document.picture().load(pattern(4200, 3200));
  document.setSelection(100, 100, 4100, 3100);
  CopyingClipboard clipboard;
  for (auto _ : state) {
    const std::optional<RasterImage> copy = pictureToCopy(document, app, SelectionKind::Rectangular);
    clipboard.putBitmap(*copy);
    benchmark::DoNotOptimize(clipboard.held.data());
  }
}
BENCHMARK(BM_CopySelection4000x3000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zefrin
