#include "ui/view_scale.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace zefrin {

namespace {

constexpr std::array<double, 19> kSteps = {1.0 / 16, 1.0 / 12, 1.0 / 8, 1.0 / 6, 1.0 / 4, 1.0 / 3, 1.0 / 2,
                                           2.0 / 3,  1.0,      1.5,     2.0,     3.0,     4.0,     6.0,
                                           8.0,      12.0,     16.0,    24.0,    32.0};

// Scales this close count as equal, so a step reached by arithmetic is found again.
constexpr double kTolerance = 1e-9;

}  // namespace

double clampViewScale(double scale) {
  if (!(scale > 0)) return 1.0;
  return std::clamp(scale, kMinViewScale, kMaxViewScale);
}

double nextViewScaleUp(double scale) {
  for (double step : kSteps) {
    if (step > scale + kTolerance) return step;
  }
  return kMaxViewScale;
}

double nextViewScaleDown(double scale) {
  for (auto it = kSteps.rbegin(); it != kSteps.rend(); ++it) {
    if (*it < scale - kTolerance) return *it;
  }
  return kMinViewScale;
}

double fitViewScale(int width, int height, int roomWidth, int roomHeight) {
  if (width <= 0 || height <= 0 || roomWidth <= 0 || roomHeight <= 0) return 1.0;
  const double scale = std::min(static_cast<double>(roomWidth) / width, static_cast<double>(roomHeight) / height);
  return clampViewScale(scale);
}

std::string viewScaleText(double scale) {
  // In hundredths of a percent, written by hand: the point never becomes a
  // comma, whatever the locale.
  const long hundredths = std::lround(scale * 10000);
  std::string text = std::to_string(hundredths / 100);
  long fraction = hundredths % 100;
  if (fraction != 0) {
    text += '.';
    text += static_cast<char>('0' + fraction / 10);
    if (fraction % 10 != 0) text += static_cast<char>('0' + fraction % 10);
  }
  return text + "%";
}

}  // namespace zefrin
