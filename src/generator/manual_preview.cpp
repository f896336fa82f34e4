#include "generator/manual_preview.h"

#include <algorithm>

#include "generator/start_generation.h"
#include "platform/numbers.h"

namespace zefrin {

ManualPreview::ManualPreview(const EngineServices& services)
    : services_{pump_, services.messenger, progress_, services.clock, services.random}, generator_(services_) {}

GenSet ManualPreview::previewSettings(GenSet settings, const ManualConnections& connections) {
  settings.shapes = 0;
  settings.shapes1 = 0;
  settings.shpparam1 = settings.shpparam2 = settings.shpparam3 = 0;
  settings.shpar1 = settings.shpar2 = settings.shpar3 = 0;
  settings.chlinecol = 0;
  settings.modeparam2 = 0;
  settings.outline = 0;
  settings.outlinewidthset = 0;
  settings.numcolors = 8;
  settings.povorxy = 1;
  settings.orientxy = 1;
  settings.funcs = 2;  // anything but Random, which would shuffle the line order
  settings.modeparam1 = 55;
  settings.destort = 50;
  settings.prospect = 50;
  settings.alpha = 180;
  settings.Operationmode = operation_mode::kManual;
  settings.contup = connections.columns();
  // The window's rows, even if the settings changed since it was activated:
  // the preview shows the nodes on screen.
  settings.contleft = connections.rows();
  const ManualLayout& layout = connections.layout();
  settings.logicalX = roundHalfEven(layout.right - ManualLayout::kLeft);
  settings.logicalY = layout.bottom - ManualLayout::kTop;
  settings.offsetlogicalX = ManualLayout::kLeft;
  settings.offsetlogicalY = ManualLayout::kTop;
  return settings;
}

std::vector<PreviewLine> ManualPreview::lines(const GenSet& settings, const ManualConnections& connections) {
  std::vector<PreviewLine> result;
  const std::string text = connections.connectionText();
  if (text.empty()) return result;
  startGeneration(generator_, previewSettings(settings, connections), text, "");
  const int32_t count = generator_.lineCount();
  result.reserve(static_cast<size_t>(count));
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
