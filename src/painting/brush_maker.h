// Making the brush from the current settings, and stamping it along the
// selection outline.
#pragma once

#include <functional>
#include <string_view>

#include "document/selection_kind.h"
#include "document/image_document.h"
#include "generator/application_state.h"
#include "painting/brush.h"

namespace zefrin {

// The pattern area for a brush: the selection's size less the pen's half
// width on each side (none with ignoreWidth), centred on (0, 0), at least 2 x 2.
void fitBrushArea(GenerationSettings& settings, const SelectionArea& selection, int32_t penWidth, bool ignoreWidth);

// Rebuilds `brush` from the settings, sized by the document's selection:
// the pattern's lines (none in Complex mode) and, with a simple border, the
// border line. manualText is Manual mode's connection text. letEventsRun
// (may be empty) runs after each line; the state's stopRequested (Break)
// stops early.
// The settings are as before afterwards.
void makeBrush(Brush& brush, ImageDocument& document, ApplicationState& state, SelectionKind selectionKind,
               std::string_view manualText, const std::function<void()>& letEventsRun = {});

// Stamps the brush every two pixels along each segment of the selection
// outline; letEventsRun after each segment; stops once stopRequested is
// set (Break).
void stampAlongOutline(Picture& picture, const Brush& brush, const std::vector<PointI>& outline, const bool& stopRequested,
                       const std::function<void()>& letEventsRun = {});

}  // namespace zefrin
