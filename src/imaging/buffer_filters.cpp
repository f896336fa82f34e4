/*
 * Dispatches on the filter type. Convolutions, Unsharp and Emboss2 first copy the processing
 * rectangle into the work buffer, then convolve from image into work, then copy or combine the
 * result back into image. Rank filters read image and write work directly. copyRect moves a
 * rectangle between buffers of equal size, one picture line at a time.
 */
#include "imaging/buffer_filters.h"

#include <cstring>

#include "imaging/buffer_access.h"
#include "imaging/convolution.h"
#include "imaging/image_combination.h"
#include "imaging/rank_filter.h"

namespace zefrin {

void copyRect(const PixelBuffer& from, PixelBuffer& to, const ProcessingRect& wanted) {
  // Buffers of different sizes, or a target without raster, are left untouched; because the sizes
  // match, clipping to from's size also clips to to's.
  if (from.width() != to.width() || from.height() != to.height() || !to.hasRaster()) return;
  const ProcessingRect rect = clippedTo(from, wanted);
  if (rect.empty()) return;
  // There are three bytes per pixel, so rect left 4, right 9 copies 18 bytes from byte 12 of each
  // line.
  const size_t offset = 3 * static_cast<size_t>(rect.left);
  const size_t bytes = 3 * static_cast<size_t>(rect.right - rect.left + 1);
  for (int32_t y = rect.top; y <= rect.bottom; ++y)
    std::memcpy(lineOf(to, y) + offset, lineOf(from, y) + offset, bytes);
}

void runBufferFilter(FilterType type, const FilterKernel* custom, PixelBuffer& image, PixelBuffer& work,
                     const SelectionMask& mask, const ProcessingContext& context) {
  const ProcessingRect& rect = mask.rect();
  switch (type) {
    case FilterType::Blur:
    case FilterType::BlurMore:
    case FilterType::Soften:
    case FilterType::SoftenMore:
    case FilterType::Sharpen:
    case FilterType::SharpenMore:
    case FilterType::Custom: {
      const std::optional<FilterKernel> preset = presetKernel(type);
      // preset is only dereferenced for non-Custom types, which all have a preset kernel here.
      const FilterKernel* kernel = type == FilterType::Custom ? custom : &*preset;
      // A Custom run with no kernel changes nothing.
      if (!kernel) return;
      // Work starts as a copy so that whatever convolve does not write still holds the picture
      // when it is copied back.
      copyRect(image, work, rect);
      convolve(image, work, *kernel, mask, context);
      copyRect(work, image, rect);
      return;
    }
    case FilterType::Unsharp:
      copyRect(image, work, rect);
      convolve(image, work, *presetKernel(FilterType::Blur), mask, context);
      // Weight -1 on the blurred work and 2 on image leave 2 x pixel - blur in image.
      addImages(work, rect, -1, 0, image, rect, 2, 0);
      return;
    case FilterType::Emboss2:
      copyRect(image, work, rect);
      convolve(image, work, *presetKernel(FilterType::Emboss2), mask, context);
      // Weight 1 plus offset 127 on work, and weight 0 on image, leave 127 + the kernel result in
      // image.
      addImages(work, rect, 1, 127, image, rect, 0, 0);
      return;
    case FilterType::Median:
    case FilterType::Minimum:
    case FilterType::Maximum: {
      const RankKind kind = type == FilterType::Median    ? RankKind::Mean
                            : type == FilterType::Minimum ? RankKind::Minimum
                                                          : RankKind::Maximum;
      // There is no copy beforehand, so the caller must give work the same picture as image.
      rankFilter(image, work, kind, mask, context);
      copyRect(work, image, rect);
      return;
    }
    case FilterType::None: return;
  }
}

}  // namespace zefrin
