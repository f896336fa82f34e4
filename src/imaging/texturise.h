// Texturising: lays the lightness pattern of a texture over a rectangle of
// a picture. Where the texture is lighter than the middle grey the picture
// is lightened, where it is darker the picture is darkened; the picture's
// saturation is scaled at the same time.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "imaging/image_operation_descriptions.h"
#include "imaging/pixel_buffer.h"
#include "platform/seams/clock.h"
#include "platform/seams/progress_listener.h"
#include "raster/raster_image.h"

namespace zefrin {

struct TextureStrength {
  int32_t intensity = kTextureIntensity.initialWhole();    // percent: how strongly lightness follows the texture
  int32_t midValue = kTextureMidValue.initialWhole();      // the texture grey that leaves the picture as it is
  int32_t saturation = kTextureSaturation.initialWhole();  // percent the picture's saturation is scaled by
  bool operator==(const TextureStrength&) const = default;
};

// Writes into destination, over the half-open rectangle `area` (picture
// coordinates, clipped to both buffers), the source's pixels with their
// lightness multiplied by (intensity / 100 * (t - midValue / 255) + 1) and
// their saturation by saturation / 100, each limited to 0..1, where t is the
// blue byte of the texture pixel / 255. The texture repeats from the
// rectangle's bottom-left corner: its bottom line meets the rectangle's
// bottom line, its left column the left column. Pixels outside the
// rectangle are not written. Progress: start(height - 1), then lines done
// less one (lines run bottom up), then complete with the milliseconds taken.
// Does nothing when a buffer is empty.
// `lanes` picks how many pixels are computed at once; every choice gives
// the same bytes. Widest takes the most the processor offers; the others
// exist so tests can compare the paths.
enum class TextureLanes { Widest, One, Four, Eight };
bool textureLanesAvailable(TextureLanes lanes);
void applyTexture(const PixelBuffer& source, PixelBuffer& destination, const PixelBuffer& texture,
                  const TextureStrength& strength, const RectI& area, ProgressListener& progress, Clock& clock,
                  TextureLanes lanes = TextureLanes::Widest);

// The three boxes' texts as whole numbers: intensity and saturation any whole
// number (a typed 2000 is used as typed), the mid value within its range
// (kTextureMidValue). nullopt, with
// the message to show in `problem`, for an entry that is no number or a mid
// value out of range.
std::optional<TextureStrength> readTextureStrength(const std::string& intensity, const std::string& midValue,
                                                   const std::string& saturation, std::string& problem);

}  // namespace zefrin
