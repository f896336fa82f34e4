// zefrin-image's transforms of the "Rotate" window: incline, rotate and
// scale with a flip, each of the selection, the result replacing the picture
// (wholly selected after it). Pixels no source pixel reaches take the
// picture's background (--background).
#pragma once

#include <string_view>

#include "cli/image_operation_table.h"

namespace zefrin {

ImageStep inclineHorizontalStep(std::string_view percent);  // --incline-h
ImageStep inclineVerticalStep(std::string_view percent);    // --incline-v
ImageStep rotateStep(std::string_view degrees);             // --rotate
ImageStep scaleStep(std::string_view text);                 // --scale WxH[:initial|flip-h|flip-v|flip-hv]

}  // namespace zefrin
