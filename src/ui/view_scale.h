// The view zoom of an image window: how large the picture is shown, from
// 1/16 to 32 screen pixels per picture pixel. It changes only the showing;
// the picture, its tools and selections stay in picture pixels.
#pragma once

#include <string>

namespace zefrin {

inline constexpr double kMinViewScale = 1.0 / 16;
inline constexpr double kMaxViewScale = 32.0;

// The steps Zoom In and Zoom Out walk: the next step above (below) the
// current scale, which may lie between steps after Fit in Window; the
// limit itself at the ends.
double nextViewScaleUp(double scale);
double nextViewScaleDown(double scale);

// The largest scale at which a width x height picture fits into a room of
// roomWidth x roomHeight screen pixels, within the limits.
double fitViewScale(int width, int height, int roomWidth, int roomHeight);

double clampViewScale(double scale);

// "100%", "25%", "3200%", "6.25%": for the status bar.
std::string viewScaleText(double scale);

}  // namespace zefrin
