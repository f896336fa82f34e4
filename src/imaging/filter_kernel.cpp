/*
 * Builds convolution kernels and checks them. Preset kernels are made by fill rules and, except
 * Emboss2, get their entries' sum as weight. The 7 x 7 dialog grid converts to and from a
 * FilterKernel. Entries sit in one flat vector indexed by offsets from the centre, so at and set
 * take -half..half on both axes. kernelFromGrid shrinks a grid to the smallest odd square that
 * holds every non-zero box.
 */
#include "imaging/filter_kernel.h"

#include <algorithm>
#include <cstdlib>

#include "platform/numbers.h"

namespace zefrin {

FilterKernel::FilterKernel(int32_t size, int32_t weight)
    : size_(size), weight_(weight), entries_(static_cast<size_t>(size) * static_cast<size_t>(size), 0) {}

int32_t FilterKernel::at(int32_t a, int32_t b) const {
  // The row is b + half and the column a + half; for size 3, K(-1, 1) is entries_[2 * 3 + 0] = 6.
  return entries_[static_cast<size_t>((b + half()) * size_ + (a + half()))];
}

void FilterKernel::set(int32_t a, int32_t b, int32_t value) {
  entries_[static_cast<size_t>((b + half()) * size_ + (a + half()))] = value;
}

namespace {

FilterKernel filled(int32_t size, int32_t value) {
  FilterKernel kernel(size);
  for (int32_t b = -kernel.half(); b <= kernel.half(); ++b)
    for (int32_t a = -kernel.half(); a <= kernel.half(); ++a) kernel.set(a, b, value);
  return kernel;
}

// Softening kernels: an entry at Chebyshev distance d >= 1 is half - d + 1,
// the centre size / 2 * size rounded (4 for 3 x 3, 12 for 5 x 5).
FilterKernel softening(int32_t size) {
  FilterKernel kernel(size);
  const int32_t half = kernel.half();
  for (int32_t b = -half; b <= half; ++b)
    for (int32_t a = -half; a <= half; ++a) kernel.set(a, b, half - std::max(std::abs(a), std::abs(b)) + 1);
  // Size 3 gives 3 / 2.0 * 3 = 4.5 and size 5 gives 12.5; both halves round to even, to 4 and 12.
  kernel.set(0, 0, roundHalfEven(size / 2.0 * size));
  return kernel;
}

int32_t entrySum(const FilterKernel& kernel) {
  int32_t sum = 0;
  for (int32_t b = -kernel.half(); b <= kernel.half(); ++b)
    for (int32_t a = -kernel.half(); a <= kernel.half(); ++a) sum += kernel.at(a, b);
  return sum;
}

}  // namespace

std::optional<FilterKernel> presetKernel(FilterType type) {
  std::optional<FilterKernel> kernel;
  switch (type) {
    case FilterType::Blur: kernel = filled(3, 1); break;
    case FilterType::BlurMore: kernel = filled(5, 1); break;
    case FilterType::Soften: kernel = softening(3); break;
    case FilterType::SoftenMore: kernel = softening(5); break;
    case FilterType::Sharpen:
      kernel = filled(3, -1);
      // Eight entries of -1 plus this 15 sum to the weight of 7 set below.
      kernel->set(0, 0, 15);
      break;
    case FilterType::SharpenMore:
      kernel = FilterKernel(3);
      kernel->set(0, 0, 5);
      // The corners stay 0, so the sum, and with it the weight, is 5 - 4 = 1.
      for (auto [a, b] : {std::pair{0, 1}, {0, -1}, {1, 0}, {-1, 0}}) kernel->set(a, b, -1);
      break;
    case FilterType::Emboss2:
      // Emboss2 returns before the weight step, so it keeps the weight of 1 given here rather than
      // its entries' sum of 0.
      kernel = FilterKernel(3, 1);
      kernel->set(-1, -1, -1);
      kernel->set(1, 1, 1);
      return kernel;
    // Unsharp, Median, Minimum, Maximum, None and Custom leave here with nullopt.
    default: return std::nullopt;
  }
  // Only the fill-rule cases reach this point; Blur gets 9 and SoftenMore gets 44.
  kernel->setWeight(entrySum(*kernel));
  return kernel;
}

KernelGrid gridFromKernel(const FilterKernel& kernel) {
  KernelGrid grid{};
  // Only the central 7 x 7 of a larger kernel is copied, and the boxes beyond a smaller kernel
  // stay 0.
  const int32_t half = std::min(kernel.half(), 3);
  for (int32_t a = -half; a <= half; ++a)
    for (int32_t b = -half; b <= half; ++b)
      grid[static_cast<size_t>(a + 3)][static_cast<size_t>(b + 3)] = kernel.at(a, b);
  return grid;
}

namespace {

// The largest distance of a non-zero box from the centre; -1 for none.
int32_t reachOf(const KernelGrid& grid) {
  int32_t reach = -1;
  // The distance is Chebyshev: a lone box in row 1, column 4 gives max(2, 1) = 2.
  for (int32_t r = 0; r < 7; ++r)
    for (int32_t c = 0; c < 7; ++c)
      if (grid[static_cast<size_t>(r)][static_cast<size_t>(c)] != 0)
        reach = std::max({reach, std::abs(r - 3), std::abs(c - 3)});
  return reach;
}

}  // namespace

std::optional<std::string> customKernelProblem(const KernelGrid& grid) {
  const int32_t reach = reachOf(grid);
  // A reach of -1 means no box is non-zero, and 0 means only the centre is.
  if (reach < 0) return kAllZeroKernelMessage;
  if (reach == 0) return kKernelTooSmallMessage;
  // The shape tests come first, so a centre-only grid reports the size message even when its
  // centre is out of range.
  for (const auto& row : grid)
    for (int32_t value : row)
      if (value > kMaxKernelEntry || value < -kMaxKernelEntry) return kKernelEntryRangeMessage;
  return std::nullopt;
}

FilterKernel kernelFromGrid(const KernelGrid& grid, int32_t weight) {
  // An all-zero grid (reach -1) gives a 1 x 1 zero kernel; one box at distance 2 gives 5 x 5.
  const int32_t half = std::max(reachOf(grid), 0);
  FilterKernel kernel(2 * half + 1, weight);
  for (int32_t a = -half; a <= half; ++a)
    for (int32_t b = -half; b <= half; ++b)
      kernel.set(a, b, grid[static_cast<size_t>(a + 3)][static_cast<size_t>(b + 3)]);
  return kernel;
}

int32_t gridSum(const KernelGrid& grid) {
  // The sum is taken in 64 bits and then clamped, because 49 large boxes can pass the 32-bit
  // range.
  int64_t sum = 0;
  for (const auto& row : grid)
    for (int32_t value : row) sum += value;
  return static_cast<int32_t>(std::clamp<int64_t>(sum, INT32_MIN, INT32_MAX));
}

}  // namespace zefrin
