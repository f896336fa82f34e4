// The preview of the manual connection window: the window's connections
// routed by a generator of its own through a plain rectangle spanning the
// window's nodes, so the user sees each line as a run will lay it out.
//
// Its own generator: the window can be used while a run is drawing (events
// run between lines), and routing the preview through the run's generator
// would overwrite the lines being drawn.
#pragma once

#include <cstdint>
#include <vector>

#include "generator/generator.h"
#include "generator/line_builder.h"
#include "platform/seams/engine_services.h"
#include "settings/generation_settings.h"
#include "shapes/manual_connections.h"

namespace zefrin {

struct PreviewLine {
  std::vector<LinePoint> points;
  Colour colour = -1;  // the connection's colour; -1: from the colour set
  int32_t width = 1;   // pen width, at most kMaxPreviewWidth
};

class ManualPreview {
 public:
  static constexpr int32_t kMaxPreviewWidth = 30;

  // Uses the messenger, clock and random source; its layout reports no
  // progress and lets no events run.
  explicit ManualPreview(const EngineServices& services);

  // The settings a preview runs with: the given ones with a plain
  // rectangle, single-colour lines, no turn or rotation, and the pattern
  // area between the window's outer nodes.
  static GenerationSettings previewSettings(GenerationSettings settings, const ManualConnections& connections);

  // The routed lines of the connections, in the order the generator builds them.
  std::vector<PreviewLine> lines(const GenerationSettings& settings, const ManualConnections& connections);

 private:
  NoEventPump pump_;
  NoProgress progress_;
  EngineServices services_;
  Generator generator_;
};

}  // namespace zefrin
