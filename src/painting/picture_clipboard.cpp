/*
 * Copies pixels out of the document's persistent raster for Copy and writes clipboard pictures
 * back into it in several paste modes. Every function except selectedRectangle first hides the
 * selection frame, and each reads the selection's left, top, width and height from the document.
 * Shaped selections go through buildShapeOutline, and an outline of fewer than three points falls
 * back to the plain rectangle. The two stretchFrom pastes leave committing to the caller; the
 * other pastes commit themselves.
 */
#include "painting/picture_clipboard.h"

#include <algorithm>
#include <utility>

#include "imaging/picture_transforms.h"
#include "painting/lasso_tool.h"
#include "raster/region.h"
#include "document/selection_kind.h"
#include "selection/shape_outline.h"

namespace zefrin {

namespace {

// The selection's shaped outline, with the selection width as column limit.
std::vector<PointI> shapedOutline(const ImageDocument& document, ApplicationState& state, SelectionKind kind) {
  return buildShapeOutline(state, kind, document.selectionWidth(), document.selectionHeight(), document.selectionLeft(),
                           document.selectionTop(), document.selectionWidth());
}

// Right and bottom are exclusive: a selection at (10, 5) that is 4 x 3 gives {10, 5, 14, 8}.
RectI selectionRect(const ImageDocument& document) {
  const int32_t left = document.selectionLeft(), top = document.selectionTop();
  return RectI{left, top, left + document.selectionWidth(), top + document.selectionHeight()};
}

}  // namespace

std::optional<RasterImage> selectedRectangle(const ImageDocument& document) {
  if (document.selectionWidth() == 0 || document.selectionHeight() == 0) return std::nullopt;
  const RasterImage& source = document.picture().persistentRaster();
  const RectI rect = selectionRect(document);
  // The copy starts as all background, so any part of the selection beyond the picture stays
  // background.
  RasterImage copy(rect.width(), rect.height(), pixelFromColour(document.picture().background()));
  // Columns are clipped once for all rows. For example, left -3 and right 5 on a 100-wide picture
  // copies source columns 0..4 into copy columns 3..7.
  const int32_t fromX = std::max(rect.left, 0), toX = std::min(rect.right, source.width());
  for (int32_t y = std::max(rect.top, 0); y < std::min(rect.bottom, source.height()); ++y) {
    // fromX < toX fails when the selection lies wholly left or right of the picture, which leaves
    // those rows as background.
    if (fromX < toX)
      std::copy(source.row(y) + fromX, source.row(y) + toX, copy.row(y - rect.top) + (fromX - rect.left));
  }
  return copy;
}

std::optional<RasterImage> pictureToCopy(ImageDocument& document, ApplicationState& state, SelectionKind kind) {
  // The frame is hidden even when nothing is copied, because this happens before the size check.
  document.hideSelectionFrame();
  if (document.selectionWidth() == 0 || document.selectionHeight() == 0) return std::nullopt;
  // std::as_const selects the const overload of picture() for this read-only access.
  const RasterImage& source = std::as_const(document.picture()).persistentRaster();
  const Pixel background = pixelFromColour(document.picture().background());
  if (kind != SelectionKind::Rectangular) {
    const std::vector<PointI> outline = shapedOutline(document, state, kind);
    // Fewer than three points enclose no area, so the rectangle copy below is used instead.
    if (outline.size() >= 3) return cutOutline(source, outline, background);
  }
  return selectedRectangle(document);
}

void pasteAtOwnSize(ImageDocument& document, const RasterImage& pasted) {
  document.hideSelectionFrame();
  const int32_t left = document.selectionLeft(), top = document.selectionTop();
  // The source is the whole pasted image and the target is the same size, so stretchFrom copies at
  // 1:1.
  document.picture().stretchFrom(pasted, pasted.bounds(),
                                 RectI{left, top, left + pasted.width(), top + pasted.height()});
}

void pasteStretchedToSelection(ImageDocument& document, const RasterImage& pasted) {
  document.hideSelectionFrame();
  // The target is the selection, so a 10 x 10 picture over a 30 x 20 selection is stretched 3
  // times wide and 2 times high.
  document.picture().stretchFrom(pasted, pasted.bounds(), selectionRect(document));
}

void pasteWithTransparentColour(ImageDocument& document, const RasterImage& pasted, Colour transparent) {
  document.hideSelectionFrame();
  Picture& picture = document.picture();
  const int32_t left = document.selectionLeft(), top = document.selectionTop();
  // Each pasted pixel is compared after its alpha byte is forced to 0xFF, so its own alpha plays
  // no part in the match.
  const Pixel see = pixelFromColour(transparent);
  picture.changePersistentRaster([&](RasterImage& raster) {
    for (int32_t i = 0; i < pasted.height(); ++i) {
      const int32_t y = top + i;
      if (y < 0 || y >= raster.height()) continue;
      const Pixel* in = pasted.row(i);
      Pixel* out = raster.row(y);
      // j skips columns left of the raster and stops at its right edge. With left -2, a 5-wide
      // paste and a 100-wide raster, j runs from 2 to 4.
      for (int32_t j = std::max(0, -left); j < std::min(pasted.width(), raster.width() - left); ++j) {
        if ((in[j] | 0xFF000000u) != see) out[left + j] = in[j] | 0xFF000000u;
      }
    }
    // The lambda returns the unclipped paste rectangle as the changed area.
    return RectI{left, top, left + pasted.width(), top + pasted.height()};
  });
  picture.commit();
}

bool pasteIntoShape(ImageDocument& document, ApplicationState& state, SelectionKind kind, const RasterImage& pasted) {
  document.hideSelectionFrame();
  const RectI rect = selectionRect(document);
  Picture& picture = document.picture();
  // When this is false nothing is drawn, but the picture is still committed and false is returned.
  const bool fits = !rect.empty() && !pasted.empty();
  if (fits) {
    // The stretched copy matches the selection's size, so row y - rect.top and column x -
    // rect.left index it directly.
    const RasterImage stretched = scaledAndFlipped(pasted, rect.width(), rect.height(), FlipOrientation::Initial);
    // A rectangular selection (or a shape with no area) takes the picture in
    // its whole rectangle, as Copy takes it out.
    const std::vector<PointI> outline =
        kind == SelectionKind::Rectangular ? std::vector<PointI>{} : shapedOutline(document, state, kind);
    const Region inside = outline.size() >= 3 ? Region::polygon(outline) : Region::rectangle(rect);
    picture.changePersistentRaster([&](RasterImage& raster) {
      const int32_t top = std::max(rect.top, 0), bottom = std::min(rect.bottom, raster.height());
      for (int32_t y = top; y < bottom; ++y) {
        for (const Region::Run& run : inside.runsOnRow(y)) {
          // Each run is clipped to the selection and to the raster, so stretched is never read
          // outside its rect.width() columns.
          const int32_t from = std::max({run.start, rect.left, 0});
          const int32_t to = std::min({run.end, rect.right, raster.width()});
          const Pixel* in = stretched.row(y - rect.top);
          for (int32_t x = from; x < to; ++x) raster.row(y)[x] = in[x - rect.left] | 0xFF000000u;
        }
      }
      return rect;
    });
  }
  picture.commit();
  return fits;
}

void pasteAlphaBlended(ImageDocument& document, const RasterImage& pasted, int32_t amount) {
  document.hideSelectionFrame();
  const int32_t left = document.selectionLeft(), top = document.selectionTop();
  document.picture().alphaBlendFrom(pasted, pasted.bounds(),
                                    RectI{left, top, left + pasted.width(), top + pasted.height()}, amount);
  document.picture().commit();
}

OperationResult pasteAndAdd(ImageDocument& document, const RasterImage& pasted, const CombineSettings& settings,
                            const ProcessingContext& context) {
  document.hideSelectionFrame();
  // The clipboard picture is wrapped in a throwaway document with no undo and is selected whole,
  // so combineImages can treat it as a second image.
  ImageDocument clipboard(pasted.width(), pasted.height(), document.picture().background(), UndoKeeping::None);
  clipboard.picture().load(pasted);
  clipboard.setSelection(0, 0, pasted.width(), pasted.height());
  CombineOutcome combined = combineImages(document, clipboard, settings, context);
  // On failure the picture is untouched and only the error is returned.
  if (!combined.document) return {combined.error};
  Picture& picture = document.picture();
  // load replaces the whole persistent raster with the combined result.
  picture.load(combined.document->picture().persistentRaster());
  picture.commit();
  return {};
}

}  // namespace zefrin
