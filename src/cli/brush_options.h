// --fill-brush and --border-brush: the two brush slots of the complex fills
// on the command line, as comma-separated KEY=VALUE pairs:
//   type=solid|hatch|texture|pathgradient|lineargradient (or 0..4)
//   start=COLOUR end=COLOUR (0xBBGGRR or #RRGGBB)
//   gradient=horizontal|vertical|forwarddiagonal|backwarddiagonal (or 0..3)
//   hatch=NAME (SmallGrid, Weave, ...) or 0..52
//   texture=NAME|N|FILE (a picture of the textures folder by name or
//     position, or any picture file)
//   startalpha=N endalpha=N (0..255, the colours' opacity; default 255)
//   gamma=0|1 (gamma-corrected gradients)
//   width=N (the border's pen width; --border-brush only)
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/argb_colour.h"
#include "shapes/complex_brush.h"

namespace zefrin {

struct BrushOption {
  std::optional<int32_t> type;
  std::optional<Argb> start;
  std::optional<Argb> end;
  std::optional<int32_t> gradient;
  std::optional<int32_t> hatch;
  std::optional<std::string> texture;
  std::optional<int32_t> width;
  std::optional<int32_t> startAlpha;
  std::optional<int32_t> endAlpha;
  std::optional<bool> gamma;
  bool operator==(const BrushOption&) const = default;
};

// Reads one option's text; applies to `into` so a repeated option adds to
// the earlier one. Throws OptionError naming the option for a mistake.
void parseBrushOption(std::string_view option, std::string_view text, bool allowWidth, BrushOption& into);

// Applies the option to a slot. A texture given by name or position is
// looked up in the textures folder's files; returns a message when it is
// not there (the slot then keeps the name, which reads as nothing).
std::string applyBrushOption(const BrushOption& option, BrushSlot& slot, const std::string& textureFolder,
                             const std::vector<std::string>& textureFiles);

}  // namespace zefrin
