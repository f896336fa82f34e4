#include "generator/manual_preview.h"

#include <algorithm>

#include "generator/start_generation.h"
#include "platform/numbers.h"

namespace zefrin {

// services_ combines the caller's messenger, clock and random source with this object's own pump
// and progress. Those two are declared before services_ and generator_, so they already exist when
// services_ and generator_ are built from them.
ManualPreview::ManualPreview(const EngineServices& services)
    : services_{pump_, services.messenger, progress_, services.clock, services.random}, generator_(services_) {}

GenerationSettings ManualPreview::previewSettings(GenerationSettings settings, const ManualConnections& connections) {
  settings.firstShape = 0;
  settings.secondShape = 0;
  settings.firstShapeParameter1 = settings.firstShapeParameter2 = settings.firstShapeParameter3 = 0;
  settings.secondShapeParameter1 = settings.secondShapeParameter2 = settings.secondShapeParameter3 = 0;
  settings.coloursAlongLine = 0;
  settings.patternParameter2 = 0;
  settings.borderChecked = 0;
  settings.borderWidthConfirmed = 0;
  settings.colourCount = 8;
  settings.turn = 1;
  settings.columnsLeftToRight = 1;
  settings.pattern = 2;  // anything but Random, which would shuffle the line order
  settings.patternParameter1 = 55;
  settings.distortion = 50;
  settings.perspective = 50;
  settings.rotationDegrees = 180;
  settings.mode = GenerationMode::Manual;
  settings.columnCount = connections.columns();
  // The window's rows, even if the settings changed since it was activated:
  // the preview shows the nodes on screen.
  settings.rowCount = connections.rows();
  const ManualLayout& layout = connections.layout();
  // The width goes through roundHalfEven, so a fractional right edge still gives a whole pattern
  // width.
  settings.patternWidth = roundHalfEven(layout.right - ManualLayout::kLeft);
  settings.patternHeight = layout.bottom - ManualLayout::kTop;
  settings.patternLeft = ManualLayout::kLeft;
  settings.patternTop = ManualLayout::kTop;
  return settings;
}

std::vector<PreviewLine> ManualPreview::lines(const GenerationSettings& settings, const ManualConnections& connections) {
  std::vector<PreviewLine> result;
  const std::string text = connections.connectionText();
  // With no connections the generator is not run and the preview is empty.
  if (text.empty()) return result;
  startGeneration(generator_, previewSettings(settings, connections), text, "");
  const int32_t count = generator_.lineCount();
  result.reserve(static_cast<size_t>(count));
  // Lines are numbered from 1, the same as the line store's connection index.
  for (int32_t i = 1; i <= count; ++i) {
    generator_.buildLine(i);
    const auto line = generator_.line();
    // Without Random's shuffle, line i is connection i of the laid-out store.
    const Connection& connection = generator_.lineStore().connection(i);
    result.push_back(
        {{line.begin(), line.end()}, connection.colour, std::clamp(generator_.penWidth(), 1, kMaxPreviewWidth)});
  }
  return result;
}

}  // namespace zefrin
