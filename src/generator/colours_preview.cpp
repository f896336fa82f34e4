#include "generator/colours_preview.h"

#include <utility>

#include "document/image_document.h"

namespace zefrin {

ColoursPreview::ColoursPreview() = default;

RasterImage ColoursPreview::render(const GenSet& settings, const ColourSet& colours, int32_t width,
                                   int32_t height) {
  state_.settings = settings;
  state_.settings.segpause = 0;
  state_.settings.linepause = 0;
  state_.settings.breakrun = 0;
  state_.settings.clearup = 1;
  state_.generator.colours() = colours;
  random_.reseedFromClock();  // restarts the fixed seed
  ImageDocument document(width, height, settings.backcolor);
  loop_.run(document, "");
  return std::as_const(document).picture().persistentRaster();
}

}  // namespace zefrin
