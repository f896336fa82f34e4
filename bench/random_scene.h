// The scene Zefrin's drawing and PNG writing are measured on: zefrin-render's
// 10,000-line "Random" run into a 4000 x 3000 picture, seed 2026.
#pragma once

#include <cstdint>

#include "cli/render_options.h"

namespace zefrin {

inline constexpr int32_t kSceneWidth = 4000;
inline constexpr int32_t kSceneHeight = 3000;
inline constexpr int32_t kSceneLines = 10000;

inline RenderOptions randomSceneOptions() {
  RenderOptions options;
  options.settings.pattern = 0;  // Random
  options.settings.patternParameter1 = kSceneLines;
  options.settings.imageWidth = kSceneWidth;
  options.settings.imageHeight = kSceneHeight;
  options.seed = 2026;
  options.output = "scene.png";
  return options;
}

}  // namespace zefrin
