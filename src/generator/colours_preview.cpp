/*
 * Keeps only the preview's persistent raster, returned by value.
 */
#include "generator/colours_preview.h"

namespace zefrin {

RasterImage ColoursPreview::render(const GenerationSettings& settings, const ColourSet& colours) {
  return preview_.render(settings, colours).picture().persistentRaster();
}

}  // namespace zefrin
