// The Colours dialog's live preview: the whole picture a run would draw
// with the given settings and colour set, drawn small by the same generator,
// run loop and raster. Pauses are left out and nothing asks or reports.
//
// Each preview has its own generator and colour set, so it may be drawn on
// a worker thread while the program's run goes on; one instance must not be
// used by two threads at once.
#pragma once

#include <cstdint>

#include "generator/application_state.h"
#include "generator/colour_set.h"
#include "generator/run_loop.h"
#include "platform/seams/clock.h"
#include "platform/seams/engine_services.h"
#include "platform/seams/random_source.h"
#include "raster/raster_image.h"
#include "settings/generation_settings.h"

namespace zefrin {

class ColoursPreview {
 public:
  static constexpr int32_t kWidth = 240;
  static constexpr int32_t kHeight = 180;

  ColoursPreview();

  // The picture of a run with these settings and colours, width x height.
  RasterImage render(const GenSet& settings, const ColourSet& colours, int32_t width = kWidth,
                     int32_t height = kHeight);

 private:
  NoEventPump pump_;
  SilentMessenger messenger_;
  NoProgress progress_;
  SystemClock clock_;
  // A fixed seed: the same settings give the same preview, so a Random
  // pattern does not flicker while other controls change.
  MersenneRandom random_{1};
  EngineServices services_{pump_, messenger_, progress_, clock_, random_};
  ApplicationState state_{services_};
  RunLoop loop_{state_, services_};
};

}  // namespace zefrin
