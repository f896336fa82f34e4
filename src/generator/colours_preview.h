// The Colours dialog's live preview: the whole picture a run would draw
// with the given settings and colour set, drawn small by the same preview
// the Pattern dialog uses. It hands back a copy of the picture, so it may be
// drawn on a worker thread; one instance must not be used by two threads at
// once.
#pragma once

#include <cstdint>

#include "generator/colour_set.h"
#include "generator/pattern_preview.h"
#include "raster/raster_image.h"
#include "settings/generation_settings.h"

namespace zefrin {

class ColoursPreview {
 public:
  static constexpr int32_t kWidth = PatternPreview::kWidth;
  static constexpr int32_t kHeight = PatternPreview::kHeight;

  // The picture of a run with these settings and colours.
  RasterImage render(const GenerationSettings& settings, const ColourSet& colours);

 private:
  PatternPreview preview_;
};

}  // namespace zefrin
