// Convolution kernels: the preset filters of the Image menu, the custom 7 x 7
// grid the user types, and the rules a typed kernel must pass.
//
// K(a, b) weights picture pixel (x + a, y - b): a is the column offset and
// positive b looks upwards (buffer rows count upwards).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zefrin {

// The buffer filters, numbered as the image processor's filter types.
enum class FilterType : int32_t {
  Blur = 1,         // 3 x 3 box, weight 9
  BlurMore = 2,     // 5 x 5 box, weight 25
  Soften = 3,       // 3 x 3, centre 4, weight 12
  SoftenMore = 4,   // 5 x 5, centre 12, ring 2, outer ring 1, weight 44
  Sharpen = 5,      // 3 x 3, centre 15, others -1, weight 7
  SharpenMore = 6,  // 3 x 3, centre 5, edge neighbours -1, weight 1
  Unsharp = 7,      // twice the pixel less its 3 x 3 box blur
  Emboss2 = 8,      // K(-1,-1) = -1, K(1,1) = 1, then 127 added
  Median = 9,       // 3 x 3 mean (truncated), as the menu's "Median" does
  Minimum = 10,     // 3 x 3 minimum
  Maximum = 11,     // 3 x 3 maximum
  None = 12,        // does nothing
  Custom = 13,      // the kernel given by the caller
};

// Largest magnitude one stored kernel entry can hold (one byte in the store).
inline constexpr int32_t kMaxKernelEntry = 255;

class FilterKernel {
 public:
  // A size x size kernel of zeros (size odd, 1..9) with the given weight.
  explicit FilterKernel(int32_t size = 3, int32_t weight = 0);

  int32_t size() const { return size_; }
  int32_t half() const { return size_ / 2; }
  int32_t weight() const { return weight_; }
  void setWeight(int32_t weight) { weight_ = weight; }
  // K(a, b) with a and b in -half..half.
  int32_t at(int32_t a, int32_t b) const;
  void set(int32_t a, int32_t b, int32_t value);
  // The divisor the convolution uses: the weight, or 1 for a weight of 0
  // (which would divide by zero).
  int32_t divisor() const { return weight_ == 0 ? 1 : weight_; }
  bool operator==(const FilterKernel&) const = default;

 private:
  int32_t size_;
  int32_t weight_;
  std::vector<int32_t> entries_;  // row b + half, column a + half
};

// The kernel of a preset convolution type (Blur .. SharpenMore, Emboss2),
// built by rule; the weight of types Blur..SharpenMore is the entries' sum.
// Other types have no kernel of their own: nullopt.
std::optional<FilterKernel> presetKernel(FilterType type);

// The custom filter dialog's grid: rows top to bottom, columns left to right.
// The box in row r and column c is entry K(r - 3, c - 3).
using KernelGrid = std::array<std::array<int32_t, 7>, 7>;

// A grid holding `kernel` centred, as "Base On:" fills it.
KernelGrid gridFromKernel(const FilterKernel& kernel);

// Why the dialog's OK refuses a grid, as the message it shows; nullopt when it
// is accepted:
// - every box 0: "This filter would always cause the output image to be
//   black.  Please enter a value."
// - only the centre set: "Filters must be at least 3x3 in size."
// - a box beyond -255..255, which the filter store could not keep:
//   kKernelEntryRangeMessage.
std::optional<std::string> customKernelProblem(const KernelGrid& grid);
inline constexpr const char* kAllZeroKernelMessage =
    "This filter would always cause the output image to be black.  Please enter a value.";
inline constexpr const char* kKernelTooSmallMessage = "Filters must be at least 3x3 in size.";
inline constexpr const char* kKernelEntryRangeMessage = "Filter values must lie between -255 and 255.";

// The kernel an accepted grid gives: size 2m + 1 with m the largest distance
// of a non-zero box from the centre (so a 3 x 3 typed in the middle stays
// 3 x 3), the given weight.
FilterKernel kernelFromGrid(const KernelGrid& grid, int32_t weight);

// The weight "Auto-calc" proposes: the sum of the boxes.
int32_t gridSum(const KernelGrid& grid);

}  // namespace zefrin
