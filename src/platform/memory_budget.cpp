/*
 * Builds the refusal sentence for a size the budget rejects, checking for no pixels first, then a
 * side over kMaxSide, then the pixel count. It also derives a default budget from the available
 * memory.
 */
#include "platform/memory_budget.h"

#include <algorithm>

namespace zefrin {

std::string MemoryBudget::refusal(int64_t width, int64_t height, std::string_view what) const {
  if (allows(width, height)) return {};
  const std::string size = std::to_string(width) + " x " + std::to_string(height) + " pixels";
  if (width <= 0 || height <= 0) return std::string(what) + " would have no pixels (" + size + ").";
  if (width > kMaxSide || height > kMaxSide)
    return std::string(what) + " would be too large (" + size + "): a picture is at most " + std::to_string(kMaxSide) +
           " pixels wide and high.";
  std::string text = std::string(what) + " would be too large (" + size + ", " + std::to_string(width * height) +
                     " pixels): the memory budget allows " + std::to_string(maxPixels) + " pixels a picture.";
  if (!howToRaise.empty()) text += " " + howToRaise;
  return text;
}

MemoryBudget MemoryBudget::forAvailableMemory(int64_t availableBytes) {
  constexpr int64_t kSmallest = int64_t{1024} * 1024;
  // A negative amount counts as 0. 8 GiB available gives 268,435,456 pixels, exactly
  // kDefaultMaxPixels; anything under 32 MiB falls to the floor of 1,048,576.
  const int64_t share = std::max<int64_t>(availableBytes, 0) / 2 / kWorkingBytesPerPixel;
  return MemoryBudget{std::clamp(share, kSmallest, kDefaultMaxPixels)};
}

}  // namespace zefrin
