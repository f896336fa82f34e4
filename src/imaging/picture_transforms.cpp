#include "imaging/picture_transforms.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "platform/numbers.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace zefrin {

namespace {

// The value of pi the rotation rule works with, and its quarter turn for
// the offsets straight above the centre.
constexpr double kRulePi = 3.14159265359;
constexpr double kRuleQuarterTurn = 1.5707964;

// x / (n - 1) for the incline rules; a single line or column counts as the
// first one (0), where the rule would divide by zero.
double fractionAlong(int32_t x, int32_t n) { return n > 1 ? static_cast<double>(x) / (n - 1) : 0.0; }

int32_t inclineShift(int32_t extent, int32_t percent) {
  return roundHalfEven(static_cast<double>(extent) * percent / 100.0);
}

int32_t inclinedExtent(int32_t extent, int32_t percent) {
  const int32_t ruled = roundHalfEven(static_cast<double>(extent) * (percent + 100) / 100.0);
  return std::max(ruled, extent + inclineShift(extent, percent));
}

// The rotation rule's four pixels per step, solved for one result pixel:
// which of them writes the offset (di, dj) last, and from which step (i, j).
// Off the axes exactly one does; on them the step with j = 0 comes last.
PointI ruleOffset(int32_t di, int32_t dj, double angle) {
  if (di == 0 && dj == 0) return {0, 0};
  int32_t i = 0, j = 0, quadrant = 0;
  if (di > 0 && dj >= 0) {
    i = di, j = dj, quadrant = 1;  // (cx + i, cy + j) from (sx + e, sy + f)
  } else if (di <= 0 && dj > 0) {
    i = dj, j = -di, quadrant = 4;  // (cx - j, cy + i) from (sx - f, sy + e)
  } else if (di < 0 && dj <= 0) {
    i = -di, j = -dj, quadrant = 2;  // (cx - i, cy - j) from (sx - e, sy - f)
  } else {
    i = -dj, j = di, quadrant = 3;  // (cx + j, cy - i) from (sx + f, sy - e)
  }
  const double phi = i == 0 ? kRuleQuarterTurn : std::atan(static_cast<double>(j) / i);
  const double rho = std::sqrt(static_cast<double>(i) * i + static_cast<double>(j) * j);
  const double psi = angle + phi;
  const int32_t e = roundHalfEven(rho * std::cos(psi));
  const int32_t f = roundHalfEven(rho * std::sin(psi));
  switch (quadrant) {
    case 1: return {e, f};
    case 4: return {-f, e};
    case 2: return {-e, -f};
    default: return {f, -e};
  }
}

double ruleAngle(int32_t degrees) { return degrees / 180.0 * kRulePi; }

// Rounds half to even by the floating-point unit's own rounding: adding and
// taking away 1.5 * 2^52 leaves the nearest integer (|v| < 2^51).
constexpr double kRoundingMagic = 6755399441055744.0;

// The general rotation. Each result pixel's source offset is the rotation of
// its own offset, (di c - dj s, di s + dj c); the rule computes the same with
// trigonometry per pixel, and the two differ by a few units in the last
// place. Only a value within a hair of a half can round differently, so such
// values (rare: they need an angle whose sine or cosine is a simple fraction)
// are worked out by the rule itself.
void rotateFreely(const RasterImage& source, RasterImage& result, int32_t degrees,
                  const std::function<void()>& letEventsRun) {
  const double angle = ruleAngle(degrees);
  const double c = std::cos(angle);
  const double s = std::sin(angle);
  constexpr double kNearHalf = 0.5 - 1e-6;
  const int32_t cx = result.width() / 2, cy = result.height() / 2;
  const int32_t sx = source.width() / 2, sy = source.height() / 2;
  const uint32_t sourceWidth = static_cast<uint32_t>(source.width());
  const uint32_t sourceHeight = static_cast<uint32_t>(source.height());
  const Pixel* sourcePixels = source.data();
  const size_t sourceStride = static_cast<size_t>(source.width());
  // Tiles of the result, so the source rows one tile reads stay in the
  // cache and the address translation buffer (a result row alone crosses
  // thousands of source rows at a steep angle).
  constexpr int32_t kRotationTile = 64;
  // Per row, the columns whose source may lie inside the source picture
  // (with a pixel to spare); the rest keep the background untouched.
  const auto reach = [&](int32_t y) {
    const int32_t dj = y - cy;
    double from = -1e18, to = 1e18;
    const auto limit = [&](double slope, double offset, double low, double high) {
      if (std::fabs(slope) < 1e-12) {
        if (offset < low || offset > high) from = 1, to = 0;
        return;
      }
      const double a = (low - offset) / slope, b = (high - offset) / slope;
      from = std::max(from, std::min(a, b));
      to = std::min(to, std::max(a, b));
    };
    limit(c, -dj * s, -sx - 1.5, source.width() - sx + 0.5);
    limit(s, dj * c, -sy - 1.5, source.height() - sy + 0.5);
    if (from > to) return std::pair<int32_t, int32_t>{0, 0};
    const double left = std::max(0.0, std::floor(from) - 1 + cx);
    const double right = std::min(static_cast<double>(result.width()), std::ceil(to) + 2 + cx);
    if (left >= right) return std::pair<int32_t, int32_t>{0, 0};
    return std::pair<int32_t, int32_t>{static_cast<int32_t>(left), static_cast<int32_t>(right)};
  };
  std::pair<int32_t, int32_t> rowReach[kRotationTile];
  for (int32_t bandTop = 0; bandTop < result.height(); bandTop += kRotationTile) {
    const int32_t bandBottom = std::min(bandTop + kRotationTile, result.height());
    for (int32_t y = bandTop; y < bandBottom; ++y) rowReach[y - bandTop] = reach(y);
    for (int32_t tileLeft = 0; tileLeft < result.width(); tileLeft += kRotationTile) {
      const int32_t tileRight = std::min(tileLeft + kRotationTile, result.width());
      for (int32_t y = bandTop; y < bandBottom; ++y) {
        const int32_t dj = y - cy;
        const double rowX = -dj * s, rowY = dj * c;
        Pixel* out = result.row(y);
        const int32_t xFrom = std::max(tileLeft, rowReach[y - bandTop].first);
        const int32_t xTo = std::min(tileRight, rowReach[y - bandTop].second);
        for (int32_t x = xFrom; x < xTo; ++x) {
          const int32_t di = x - cx;
          const double vx = di * c + rowX;
          const double vy = di * s + rowY;
          const double rx = (vx + kRoundingMagic) - kRoundingMagic;
          const double ry = (vy + kRoundingMagic) - kRoundingMagic;
          int32_t ex = static_cast<int32_t>(rx), ey = static_cast<int32_t>(ry);
          if (std::fabs(vx - rx) > kNearHalf || std::fabs(vy - ry) > kNearHalf) [[unlikely]] {
            const PointI exact = ruleOffset(di, dj, angle);
            ex = exact.x, ey = exact.y;
          }
          const uint32_t px = static_cast<uint32_t>(sx + ex), py = static_cast<uint32_t>(sy + ey);
          if (px < sourceWidth && py < sourceHeight) out[x] = sourcePixels[py * sourceStride + px];
        }
      }
    }
    if (letEventsRun) letEventsRun();  // once a band: the caller paces it
  }
}

// Quarter turns. Result row y is a source column, read top down (90) or
// bottom up (270). The copy goes in square tiles, so the source rows one tile
// reads stay in the cache and the address translation buffer, and inside a
// tile in blocks of 4 x 4 pixels turned in registers: four loads, a
// transposition and four stores instead of sixteen scattered moves.
// 16 pixels are one cache line: a tile reads 16 whole lines of 16 source rows
// (larger tiles measured slower).
constexpr int32_t kTile = 16;
constexpr int32_t kBlock = 4;

// The source pixel that lands on result (x, y).
inline Pixel turnedPixel(const RasterImage& source, bool counterClockwise, int32_t x, int32_t y) {
  // 90: result (x, y) = source (w - 1 - y, x); 270: source (y, h - 1 - x).
  return counterClockwise ? source.at(source.width() - 1 - y, x) : source.at(y, source.height() - 1 - x);
}

#if defined(__SSE2__)
// Four source rows of four pixels each, from `in[k]`, turned so that result
// row `out[j]` gets column j of them, row 0 first.
inline void turnBlock(const Pixel* const in[kBlock], Pixel* const out[kBlock]) {
  const __m128i r0 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in[0]));
  const __m128i r1 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in[1]));
  const __m128i r2 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in[2]));
  const __m128i r3 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in[3]));
  const __m128i low01 = _mm_unpacklo_epi32(r0, r1);   // r0[0] r1[0] r0[1] r1[1]
  const __m128i low23 = _mm_unpacklo_epi32(r2, r3);   // r2[0] r3[0] r2[1] r3[1]
  const __m128i high01 = _mm_unpackhi_epi32(r0, r1);  // r0[2] r1[2] r0[3] r1[3]
  const __m128i high23 = _mm_unpackhi_epi32(r2, r3);
  _mm_storeu_si128(reinterpret_cast<__m128i*>(out[0]), _mm_unpacklo_epi64(low01, low23));
  _mm_storeu_si128(reinterpret_cast<__m128i*>(out[1]), _mm_unpackhi_epi64(low01, low23));
  _mm_storeu_si128(reinterpret_cast<__m128i*>(out[2]), _mm_unpacklo_epi64(high01, high23));
  _mm_storeu_si128(reinterpret_cast<__m128i*>(out[3]), _mm_unpackhi_epi64(high01, high23));
}
#else
inline void turnBlock(const Pixel* const in[kBlock], Pixel* const out[kBlock]) {
  for (int32_t j = 0; j < kBlock; ++j)
    for (int32_t k = 0; k < kBlock; ++k) out[j][k] = in[k][j];
}
#endif

void turnByTiles(const RasterImage& source, RasterImage& result, bool counterClockwise) {
  const int32_t w = source.width(), h = source.height();
  const int32_t resultWidth = result.width(), resultHeight = result.height();
  // The part of the result that whole blocks cover; the rims go pixel by pixel.
  const int32_t blockWidth = resultWidth / kBlock * kBlock, blockHeight = resultHeight / kBlock * kBlock;
  for (int32_t ty = 0; ty < blockHeight; ty += kTile) {
    const int32_t yEnd = std::min(ty + kTile, blockHeight);
    for (int32_t tx = 0; tx < blockWidth; tx += kTile) {
      const int32_t xEnd = std::min(tx + kTile, blockWidth);
      for (int32_t y = ty; y < yEnd; y += kBlock) {
        Pixel* const out[kBlock] = {result.row(y), result.row(y + 1), result.row(y + 2), result.row(y + 3)};
        for (int32_t x = tx; x < xEnd; x += kBlock) {
          if (counterClockwise) {
            // Source rows x..x+3 at columns w-4-y..w-1-y: result row y is the last of those columns.
            const int32_t column = w - kBlock - y;
            const Pixel* const in[kBlock] = {source.row(x) + column, source.row(x + 1) + column,
                                             source.row(x + 2) + column, source.row(x + 3) + column};
            Pixel* const to[kBlock] = {out[3] + x, out[2] + x, out[1] + x, out[0] + x};
            turnBlock(in, to);
          } else {
            // Source rows h-1-x down to h-4-x at columns y..y+3.
            const Pixel* const in[kBlock] = {source.row(h - 1 - x) + y, source.row(h - 2 - x) + y,
                                             source.row(h - 3 - x) + y, source.row(h - 4 - x) + y};
            Pixel* const to[kBlock] = {out[0] + x, out[1] + x, out[2] + x, out[3] + x};
            turnBlock(in, to);
          }
        }
      }
    }
  }
  for (int32_t y = 0; y < resultHeight; ++y) {
    Pixel* out = result.row(y);
    const int32_t from = y < blockHeight ? blockWidth : 0;
    for (int32_t x = from; x < resultWidth; ++x) out[x] = turnedPixel(source, counterClockwise, x, y);
  }
}

// floor((2i + 1) * from / (2 * to)): the source pixel under the centre of
// pixel i when `from` pixels are stretched over `to`.
std::vector<int32_t> nearestIndices(int32_t from, int32_t to, bool mirrored) {
  std::vector<int32_t> indices(static_cast<size_t>(to));
  for (int32_t i = 0; i < to; ++i) {
    const int32_t k = mirrored ? to - 1 - i : i;
    indices[static_cast<size_t>(i)] = static_cast<int32_t>((int64_t{2} * k + 1) * from / (int64_t{2} * to));
  }
  return indices;
}

}  // namespace

std::string transformSizeProblem(TransformSize size, const MemoryBudget& budget) {
  if (size.width <= 0 || size.height <= 0) return "The picture to make has no pixels.";
  return budget.refusal(size.width, size.height, "The result");
}

TransformSize inclineHorizontalSize(TransformSize source, int32_t percent) {
  return {inclinedExtent(source.width, percent), source.height};
}

TransformSize inclineVerticalSize(TransformSize source, int32_t percent) {
  return {source.width, inclinedExtent(source.height, percent)};
}

RasterImage inclineHorizontal(const RasterImage& source, int32_t percent, Pixel background) {
  const int32_t w = source.width(), h = source.height();
  const TransformSize size = inclineHorizontalSize({w, h}, percent);
  RasterImage result(size.width, size.height, background);
  const int32_t s = inclineShift(w, percent);
  for (int32_t y = 0; y < h; ++y) {
    const int32_t a = roundHalfEven(s - s * fractionAlong(y, h));
    std::copy_n(source.row(y), w, result.row(y) + a);
  }
  return result;
}

RasterImage inclineVertical(const RasterImage& source, int32_t percent, Pixel background) {
  const int32_t w = source.width(), h = source.height();
  const TransformSize size = inclineVerticalSize({w, h}, percent);
  RasterImage result(size.width, size.height, background);
  const int32_t s = inclineShift(h, percent);
  // Where each column's top pixel goes; row y of the column lands y rows below.
  std::vector<Pixel*> columnTop(static_cast<size_t>(w));
  for (int32_t x = 0; x < w; ++x)
    columnTop[static_cast<size_t>(x)] = result.row(roundHalfEven(s * fractionAlong(x, w))) + x;
  // Columns in bands, so the rows each band writes stay in cache.
  constexpr int32_t kBand = 64;
  const size_t stride = static_cast<size_t>(result.width());
  for (int32_t band = 0; band < w; band += kBand) {
    const int32_t bandEnd = std::min(band + kBand, w);
    for (int32_t y = 0; y < h; ++y) {
      const Pixel* in = source.row(y);
      const size_t down = static_cast<size_t>(y) * stride;
      for (int32_t x = band; x < bandEnd; ++x) columnTop[static_cast<size_t>(x)][down] = in[x];
    }
  }
  return result;
}

TransformSize rotatedSize(TransformSize source, int32_t degrees) {
  const int32_t w = source.width, h = source.height;
  if (degrees == 90 || degrees == 270) return {h, w};
  if (degrees == 0 || degrees == 180 || degrees == 360) return {w, h};
  const int32_t x0 = w / 2, y0 = h / 2;
  const double e = 2.0 * std::sqrt(static_cast<double>(x0) * x0 + static_cast<double>(y0) * y0);
  const double alpha = std::atan(static_cast<double>(h) / w);
  const double t = degrees * kRulePi / 180.0;
  double width = 0, height = 0;
  if (degrees < 90) {
    width = e * std::cos(t - alpha);
    height = e * std::sin(t + alpha);
  } else if (degrees < 180) {
    width = e * std::sin(t + alpha - 1.570796326795);
    height = e * std::cos(t - alpha - 1.570796326795);
  } else if (degrees < 270) {
    width = e * std::cos(t - 3.14159265359 - alpha);
    height = e * std::cos(4.712388980385 - t - alpha);
  } else {
    width = e * std::sin(t + alpha - 4.712388980385);
    height = e * std::cos(t - alpha - 4.712388980385);
  }
  return {std::max(1, roundHalfEven(width)), std::max(1, roundHalfEven(height))};
}

PointI rotationRuleSourceOffset(int32_t di, int32_t dj, int32_t degrees) {
  return ruleOffset(di, dj, ruleAngle(degrees));
}

RasterImage rotate(const RasterImage& source, int32_t degrees, Pixel background,
                   const std::function<void()>& letEventsRun) {
  const int32_t w = source.width(), h = source.height();
  const TransformSize size = rotatedSize({w, h}, degrees);
  if (degrees == 0 || degrees == 360) return source;  // what the rule gives as well
  if (degrees == 180) {
    RasterImage result(w, h);
    for (int32_t y = 0; y < h; ++y) std::reverse_copy(source.row(h - 1 - y), source.row(h - 1 - y) + w, result.row(y));
    return result;
  }
  if (degrees == 90) {
    RasterImage result(size.width, size.height);
    turnByTiles(source, result, true);
    return result;
  }
  if (degrees == 270) {
    RasterImage result(size.width, size.height);
    turnByTiles(source, result, false);
    return result;
  }
  RasterImage result(size.width, size.height, background);
  rotateFreely(source, result, degrees, letEventsRun);
  return result;
}

RasterImage scaledAndFlipped(const RasterImage& source, int32_t width, int32_t height, FlipOrientation orientation) {
  if (width <= 0 || height <= 0 || source.empty()) return {};
  const bool mirrorX = orientation == FlipOrientation::FlipHorizontal || orientation == FlipOrientation::FlipBoth;
  const bool mirrorY = orientation == FlipOrientation::FlipVertical || orientation == FlipOrientation::FlipBoth;
  const std::vector<int32_t> columns = nearestIndices(source.width(), width, mirrorX);
  const std::vector<int32_t> rows = nearestIndices(source.height(), height, mirrorY);
  RasterImage result(width, height);
  for (int32_t y = 0; y < height; ++y) {
    const Pixel* in = source.row(rows[static_cast<size_t>(y)]);
    Pixel* out = result.row(y);
    for (int32_t x = 0; x < width; ++x) out[x] = in[columns[static_cast<size_t>(x)]];
  }
  return result;
}

}  // namespace zefrin
