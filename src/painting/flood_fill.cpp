#include "painting/flood_fill.h"

#include <algorithm>
#include <bit>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace zefrin {

namespace {

// Bit b of the result says whether pixels[b] == value, for 64 pixels.
uint64_t matchBits64(const Pixel* pixels, Pixel value) {
#if defined(__SSE2__)
  // Four pixels compared at once, their four results gathered by movemask.
  const __m128i wanted = _mm_set1_epi32(static_cast<int>(value));
  uint64_t word = 0;
  for (int k = 0; k < 16; ++k) {
    const __m128i four = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pixels + 4 * k));
    const int equal = _mm_movemask_ps(_mm_castsi128_ps(_mm_cmpeq_epi32(four, wanted)));
    word |= static_cast<uint64_t>(equal) << (4 * k);
  }
  return word;
#else
  uint64_t word = 0;
  for (int b = 0; b < 64; ++b) word |= uint64_t{pixels[b] == value} << b;
  return word;
#endif
}

// Sets pixels[b] to value wherever bit b of `bits` is set, for 64 pixels.
void writeBits64(Pixel* pixels, uint64_t bits, Pixel value) {
#if defined(__SSE2__)
  // Four pixels at a time, blended through a mask made from four bits.
  const __m128i fill = _mm_set1_epi32(static_cast<int>(value));
  const __m128i lanes = _mm_set_epi32(8, 4, 2, 1);
  for (int k = 0; k < 16; ++k, bits >>= 4) {
    const int four = static_cast<int>(bits & 15);
    if (four == 0) continue;
    auto* at = reinterpret_cast<__m128i*>(pixels + 4 * k);
    if (four == 15) {
      _mm_storeu_si128(at, fill);
      continue;
    }
    const __m128i mask = _mm_cmpeq_epi32(_mm_and_si128(_mm_set1_epi32(four), lanes), lanes);
    const __m128i old = _mm_loadu_si128(at);
    _mm_storeu_si128(at, _mm_or_si128(_mm_and_si128(mask, fill), _mm_andnot_si128(mask, old)));
  }
#else
  while (bits) {
    pixels[std::countr_zero(bits)] = value;
    bits &= bits - 1;
  }
#endif
}

// A run of pixels [left, right] on row `y` filled already (or the seed);
// the row y + dy still has to be searched beside it.
struct Span {
  int32_t y;
  int32_t left;
  int32_t right;
  int32_t dy;
};

// Spans between two chances for events: a fraction of a millisecond of
// filling, so the caller's pacer decides how often events really run.
constexpr uint32_t kSpansPerChance = 4096;

// The area's pixels as bits, one 64-bit word per 64 pixels: the search runs
// on these (a picture of 4096 x 4096 takes 2 MB, which stays in the cache,
// where its pixels take 64 MB), and the pixels are written once at the end,
// row by row. A row's bits are read from its pixels the first time the
// search reaches it, so a small fill in a large picture costs little.
class AreaBits {
 public:
  AreaBits(const RasterImage& raster, Pixel old)
      : raster_(raster),
        old_(old),
        width_(raster.width()),
        words_((raster.width() + 63) / 64),
        open_(static_cast<size_t>(words_) * static_cast<size_t>(raster.height())),
        filled_(open_.size()),
        read_(static_cast<size_t>(raster.height()), 0) {}

  // Bits of row y still to fill (of the old colour and not filled yet).
  uint64_t* open(int32_t y) {
    uint64_t* bits = open_.data() + static_cast<size_t>(y) * static_cast<size_t>(words_);
    if (!read_[static_cast<size_t>(y)]) {
      read_[static_cast<size_t>(y)] = 1;
      const Pixel* pixels = raster_.row(y);
      for (int32_t i = 0; i < words_; ++i) {
        const int32_t base = i * 64, count = std::min(64, width_ - base);
        uint64_t word = 0;
        if (count == 64) {
          word = matchBits64(pixels + base, old_);
        } else {
          for (int32_t b = 0; b < count; ++b) word |= uint64_t{pixels[base + b] == old_} << b;
        }
        bits[i] = word;
      }
    }
    return bits;
  }
  uint64_t* filled(int32_t y) { return filled_.data() + static_cast<size_t>(y) * static_cast<size_t>(words_); }

  static bool test(const uint64_t* bits, int32_t x) { return (bits[x >> 6] >> (x & 63)) & 1u; }
  // The first set bit in [x, last], or last + 1.
  static int32_t nextSet(const uint64_t* bits, int32_t x, int32_t last) {
    while (x <= last) {
      const uint64_t word = bits[x >> 6] >> (x & 63);
      if (word) return std::min(last + 1, x + std::countr_zero(word));
      x = (x | 63) + 1;
    }
    return last + 1;
  }
  // The first clear bit at or after x, or the width.
  int32_t nextClear(const uint64_t* bits, int32_t x) const {
    while (x < width_) {
      const uint64_t word = ~bits[x >> 6] >> (x & 63);
      if (word) return std::min(width_, x + std::countr_zero(word));
      x = (x | 63) + 1;
    }
    return width_;
  }
  // The start of the run of set bits that holds x.
  static int32_t runStart(const uint64_t* bits, int32_t x) {
    for (;;) {
      const int32_t shift = 63 - (x & 63);
      const uint64_t word = ~bits[x >> 6] << shift;  // clear bits at or below x, at the top
      if (word) return x - std::countl_zero(word) + 1;
      if (x < 64) return 0;
      x = (x & ~63) - 1;
    }
  }
  // Moves [from, to) from open to filled.
  static void take(uint64_t* open, uint64_t* filled, int32_t from, int32_t to) {
    while (from < to) {
      const int32_t bit = from & 63, count = std::min(64 - bit, to - from);
      const uint64_t mask = (count == 64 ? ~uint64_t{0} : ((uint64_t{1} << count) - 1)) << bit;
      open[from >> 6] &= ~mask;
      filled[from >> 6] |= mask;
      from += count;
    }
  }

 private:
  const RasterImage& raster_;
  Pixel old_;
  int32_t width_;
  int32_t words_;
  std::vector<uint64_t> open_;
  std::vector<uint64_t> filled_;
  std::vector<uint8_t> read_;
};

}  // namespace

RectI floodFill(RasterImage& raster, PointI seed, Pixel fill, const std::function<void()>& letEventsRun) {
  if (!raster.contains(seed.x, seed.y)) return {};
  const Pixel old = raster.at(seed.x, seed.y);
  if (old == fill) return {};
  const int32_t h = raster.height();
  RectI box{seed.x, seed.y, seed.x + 1, seed.y + 1};
  AreaBits area(raster, old);

  std::vector<Span> stack;
  stack.reserve(1024);
  const auto inside = [h](int32_t y) { return y >= 0 && y < h; };
  // The seed's row is searched as if coming from the row below it; the row
  // below is then searched from the seed's column.
  stack.push_back({seed.y + 1, seed.x, seed.x, -1});
  if (inside(seed.y + 1)) stack.push_back({seed.y, seed.x, seed.x, 1});

  uint32_t spansSinceChance = 0;
  while (!stack.empty()) {
    Span s = stack.back();
    stack.pop_back();
    // The first run found goes on at once instead of through the stack, so a
    // corridor is followed without a push and pop per row.
    for (bool more = true; more;) {
      more = false;
      const int32_t y = s.y + s.dy;
      uint64_t* open = area.open(y);
      uint64_t* filled = area.filled(y);
      const bool goesOn = inside(y + s.dy);
      const bool goesBack = inside(y - s.dy);  // not so only below the seed's row
      Span next{};
      for (int32_t x = AreaBits::nextSet(open, s.left, s.right); x <= s.right;
           x = AreaBits::nextSet(open, x, s.right)) {
        // Only a run at the parent's left end can reach further left.
        const int32_t left = x == s.left ? AreaBits::runStart(open, x) : x;
        const int32_t end = area.nextClear(open, x);
        AreaBits::take(open, filled, left, end);
        box.left = std::min(box.left, left);
        box.right = std::max(box.right, end);
        // Past the parent's ends the row it came from may hold more of the area.
        if (goesBack && left < s.left) stack.push_back({y, left, s.left - 1, -s.dy});
        if (goesBack && end - 1 > s.right) stack.push_back({y, s.right + 1, end - 1, -s.dy});
        if (goesOn) {
          if (more) {
            stack.push_back({y, left, end - 1, s.dy});
          } else {
            next = {y, left, end - 1, s.dy};
            more = true;
          }
        }
        x = end + 1;
        if (x > s.right) break;
      }
      box.top = std::min(box.top, y);
      box.bottom = std::max(box.bottom, y + 1);
      s = next;
      if (letEventsRun && ++spansSinceChance >= kSpansPerChance) {
        spansSinceChance = 0;
        letEventsRun();
      }
    }
  }

  // The pixels, row by row.
  for (int32_t y = box.top; y < box.bottom; ++y) {
    const uint64_t* filled = area.filled(y);
    Pixel* row = raster.row(y);
    for (int32_t i = box.left >> 6; i <= (box.right - 1) >> 6; ++i) {
      uint64_t word = filled[i];
      if (word == ~uint64_t{0}) {
        std::fill_n(row + i * 64, 64, fill);
      } else if (i * 64 + 64 <= raster.width()) {
        writeBits64(row + i * 64, word, fill);
      } else {
        while (word) {
          row[i * 64 + std::countr_zero(word)] = fill;
          word &= word - 1;
        }
      }
    }
  }
  return box;
}

void FillTool::press(ToolContext& context, MouseButton, PointI p) {
  ImageDocument& d = context.document;
  Picture& picture = d.picture();
  d.beginUndoStep();
  useSolidPen(picture, 1, context.colours.paintColour);
  const Colour target = picture.getPixel(p.x, p.y);
  if (target == kInvalidColour || target == context.colours.paintColour) return;
  picture.changePersistentRaster([&](RasterImage& raster) {
    return floodFill(raster, p, pixelFromColour(context.colours.paintColour), context.letEventsRun);
  });
}

}  // namespace zefrin
