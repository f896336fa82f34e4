// Everything the program keeps for its whole run that more than one window
// or command shares: the generation settings, the stored free-form outline,
// the generator. One object, handed to whoever needs it, so a test starts
// from a fresh one instead of from whatever an earlier test left behind.
#pragma once

#include <string>
#include <vector>

#include "generator/generator.h"
#include "settings/generation_settings.h"
#include "platform/seams/engine_services.h"
#include "raster/raster_image.h"

namespace zefrin {

// Size of the last stored free-form outline; width 0 means none is stored.
struct StoredOutlineSize {
  int32_t width = 0;
  int32_t height = 0;
};

class ApplicationState {
 public:
  explicit ApplicationState(const EngineServices& services) : generator(services) { resetToDefaults(); }

  // What start-up does first: every setting to its default, no stored outline.
  void resetToDefaults() {
    applyDefaults(settings);
    storedOutline.clear();
    storedOutlinePoints.clear();
    storedOutlineSize = {};
  }

  GenerationSettings settings;
  std::string storedOutline;  // 8-character records, x and y as 4 digits each
  // The same outline as points, relative to its bounding box; kept even when
  // it is too long for the text.
  std::vector<PointI> storedOutlinePoints;
  StoredOutlineSize storedOutlineSize;
  // Runs draw their lines anti-aliased instead of with the exact aliased
  // pixels (View menu, zefrin-render --antialias). Not a generation setting:
  // the settings record and its defaults leave it alone.
  bool smoothLines = false;
  // Break: asks the generation at work (a run, the brush being made, cells)
  // to stop. Run control, not a setting: no file keeps it.
  bool stopRequested = false;
  Generator generator;
};

}  // namespace zefrin
