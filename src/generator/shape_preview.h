// The Shape dialog's preview: three boxes stacked in a picture, the
// combined contour on top, then each component alone, each drawn as the
// first line of a one-outline MultiOutline run of 40 columns built by the
// generator, so the preview shows every transform a run applies.
//
// Its own generator: the dialog can be used while a run is drawing, and
// building the preview with the run's generator would overwrite its lines.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "generator/generator.h"
#include "platform/seams/engine_services.h"
#include "raster/raster_image.h"
#include "settings/generation_settings.h"

namespace zefrin {

struct ShapePreviewBox {
  RectI frame;                 // the green box
  std::vector<PointI> points;  // the line's points, joined in order
  int32_t lineWidth = 1;       // 3 for the combined contour
};

class ShapePreview {
 public:
  static constexpr int32_t kColumns = 40;

  explicit ShapePreview(const EngineServices& services);

  // The boxes for a preview picture of width x height pixels: [0] the
  // combined contour, [1] the first component, [2] the second. The settings
  // are read, never changed.
  std::array<ShapePreviewBox, 3> boxes(const GenerationSettings& settings, int32_t width, int32_t height);

 private:
  ShapePreviewBox box(const GenerationSettings& settings, int32_t top, int32_t left, int32_t width, int32_t height,
                      int32_t lineWidth);

  NoEventPump pump_;
  NoProgress progress_;
  EngineServices services_;
  Generator generator_;
};

}  // namespace zefrin
