// What Copy takes from an image and how the paste commands draw a clipboard
// picture into one. The commands themselves (menus, dialogs, the clipboard)
// live in the desktop program; these run without a display.
#pragma once

#include <cstdint>
#include <optional>

#include "document/selection_kind.h"
#include "document/image_document.h"
#include "document/image_operations.h"
#include "generator/application_state.h"

namespace zefrin {

// The selected rectangle's pixels at full size (background where it
// reaches past the picture); nullopt when it is 0 wide or high.
std::optional<RasterImage> selectedRectangle(const ImageDocument& document);

// What Copy puts on the clipboard: the selected rectangle for the
// rectangular kind; for the other kinds the box around the selection's
// shaped outline, with the picture's background outside the outline.
// nullopt when the selection is 0 wide or high. The frame is removed.
std::optional<RasterImage> pictureToCopy(ImageDocument& document, ApplicationState& state, SelectionKind kind);

// The clipboard picture at its own size with its top left at the
// selection's top left (parts beyond the picture are left out).
void pasteAtOwnSize(ImageDocument& document, const RasterImage& pasted);

// The whole clipboard picture stretched (nearest pixel) over the selection.
void pasteStretchedToSelection(ImageDocument& document, const RasterImage& pasted);

// Every pixel of the clipboard picture except those of the transparent
// colour, at its own size from the selection's top left; then committed.
void pasteWithTransparentColour(ImageDocument& document, const RasterImage& pasted, Colour transparent);

// The clipboard picture stretched over the selection, but only inside the
// selection's shaped outline (a rectangular selection: its rectangle); then
// committed. False when the selection or the picture is empty.
bool pasteIntoShape(ImageDocument& document, ApplicationState& state, SelectionKind kind, const RasterImage& pasted);

// The clipboard picture blended over the picture at the selection's top
// left with constant opacity amount / 255 (amount 0..250); then committed.
void pasteAlphaBlended(ImageDocument& document, const RasterImage& pasted, int32_t amount);

// "Paste and Add": the selection combined pixel by pixel with the whole
// clipboard picture as the combination of two images does (the selection
// first), the result replacing the picture, committed and marked changed.
// Changes nothing and returns the message when the combination cannot run.
OperationResult pasteAndAdd(ImageDocument& document, const RasterImage& pasted, const CombineSettings& settings,
                            const ProcessingContext& context);

}  // namespace zefrin
