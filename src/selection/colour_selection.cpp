#include "selection/colour_selection.h"

#include <algorithm>
#include <cstdint>

namespace zefrin {

namespace {

// Grid points (corners of pixels) run 0..W by 0..H. One bit each, shared by
// every trace of one selection.
class VisitedMarks {
 public:
  VisitedMarks(int32_t width, int32_t height)
      : stride_(static_cast<int64_t>(width) + 1),
        bits_(static_cast<size_t>((stride_ * (static_cast<int64_t>(height) + 1) + 63) / 64), 0),
        width_(width),
        height_(height) {}

  // Marks (x, y) and says whether it was marked before. Points off the grid
  // count as visited, so a trace never leaves it.
  bool markWasSet(int32_t x, int32_t y) {
    if (x < 0 || y < 0 || x > width_ || y > height_) return true;
    const int64_t index = y * stride_ + x;
    uint64_t& word = bits_[static_cast<size_t>(index >> 6)];
    const uint64_t bit = uint64_t{1} << (index & 63);
    const bool was = (word & bit) != 0;
    word |= bit;
    return was;
  }

 private:
  int64_t stride_;
  std::vector<uint64_t> bits_;
  int32_t width_;
  int32_t height_;
};

class Tracer {
 public:
  Tracer(const RasterImage& image, PointI seed)
      : image_(image),
        seed_(seed),
        target_(image.at(seed.x, seed.y)),
        marks_(image.width(), image.height()),
        stepLimit_(colourTraceStepLimit(image.width(), image.height())) {}

  std::optional<std::vector<PointI>> select() {
    for (const PointI& start : candidates()) {
      std::vector<PointI> boundary = trace(start);
      if (containsSeed(boundary)) return boundary;
    }
    return std::nullopt;
  }

 private:
  bool isTarget(int32_t x, int32_t y) const { return image_.contains(x, y) && image_.at(x, y) == target_; }
  bool in(int32_t x, int32_t y) const { return isTarget(x, y); }

  // Walking up from the seed, every upper edge of a target run (target
  // below, something else above) is a place a trace can start.
  std::vector<PointI> candidates() const {
    std::vector<PointI> found;
    const int32_t width = image_.width();
    int32_t i = seed_.x;
    for (int32_t y = seed_.y; y >= -1; --y) {
      if (!(isTarget(i, y) && !isTarget(i, y - 1))) continue;
      if (isTarget(i + 1, y - 1) && i < width) {
        ++i;
      } else if (isTarget(i - 1, y - 1)) {
        --i;
      } else {
        found.push_back({i, y});
      }
    }
    return found;
  }

  // The next step's direction after direction d at grid point (x, y):
  // 1 (+1,+1), 2 (0,+1), 3 (-1,+1), 4 (-1,0), 5 (-1,-1), 6 (0,-1), 7 (+1,-1),
  // 8 (+1,0), with y growing downwards. The pixel (x + dx, y + dy) lies
  // below and to the right of grid point (x + dx, y + dy).
  int32_t nextDirection(int32_t d, int32_t x, int32_t y) const {
    auto at = [&](int32_t dx, int32_t dy) { return in(x + dx, y + dy); };
    auto down = [&] { return at(-1, +1) ? 2 : (at(0, +1) ? 1 : 2); };
    auto left = [&] { return at(-2, -1) ? 4 : (at(-2, 0) ? 3 : 4); };
    auto up = [&] { return at(0, -2) ? 6 : (at(-1, -2) ? 5 : 6); };
    auto right = [&] { return at(+1, 0) ? 8 : (at(+1, -1) ? 7 : 8); };
    switch (d) {
      case 1:
        if (at(0, 0)) return at(0, -1) ? 6 : (at(+1, -1) ? (at(+1, 0) ? 8 : 7) : 8);
        return down();
      case 2:
        if (at(0, 0)) return at(+1, 0) ? 8 : (at(+1, -1) ? 7 : 8);
        if (at(-1, 0)) return down();
        return 4;
      case 3:
        if (at(0, 0)) return 8;
        if (at(-1, 0)) return down();
        return left();
      case 4:
        if (at(-1, 0)) return down();
        if (at(-1, -1)) return left();
        return up();
      case 5:
        if (at(-1, 0)) return 2;
        if (at(-1, -1)) return left();
        return up();
      case 6:
        if (at(-1, -1)) return left();
        if (at(0, -1)) return up();
        return right();
      case 7:
        if (at(-1, -1)) return 4;
        if (at(0, -1)) return up();
        return right();
      default:  // 8
        if (at(0, 0)) return at(0, -1) ? up() : right();
        return down();
    }
  }

  std::vector<PointI> trace(PointI start) {
    static constexpr int32_t kStepX[9] = {0, +1, 0, -1, -1, -1, 0, +1, +1};
    static constexpr int32_t kStepY[9] = {0, +1, +1, +1, 0, -1, -1, -1, 0};
    int32_t a = start.x;
    int32_t b = start.y;
    std::vector<PointI> boundary;
    boundary.push_back({a, b});
    const int32_t second = a < image_.width() ? a + 1 : a;
    boundary.push_back({second, b});
    marks_.markWasSet(a, b);
    marks_.markWasSet(second, b);
    a = second;  // the walk goes on from the second point
    int32_t direction = 8;
    for (int64_t step = 0; step < stepLimit_; ++step) {
      direction = nextDirection(direction, a, b);
      a += kStepX[direction];
      b += kStepY[direction];
      boundary.push_back({a, b});
      if (marks_.markWasSet(a, b)) break;
    }
    return boundary;
  }

  // Whether the seed pixel's centre lies inside the polygon by the winding
  // rule. Vertices are whole numbers and the centre is not, so no vertex or
  // edge passes through it.
  bool containsSeed(const std::vector<PointI>& polygon) const {
    if (polygon.size() < 3) return false;
    const double px = seed_.x + 0.5;
    const double py = seed_.y + 0.5;
    int64_t winding = 0;
    for (size_t i = 0; i < polygon.size(); ++i) {
      const PointI& p = polygon[i];
      const PointI& q = polygon[(i + 1) % polygon.size()];
      if ((p.y < py) == (q.y < py)) continue;
      const double crossX = p.x + (py - p.y) * (q.x - p.x) / static_cast<double>(q.y - p.y);
      if (crossX > px) winding += q.y > p.y ? 1 : -1;
    }
    return winding != 0;
  }

  const RasterImage& image_;
  PointI seed_;
  Pixel target_;
  VisitedMarks marks_;
  int64_t stepLimit_;
};

}  // namespace

int64_t colourTraceStepLimit(int32_t width, int32_t height) {
  const int64_t gridPoints = (int64_t{std::max(width, 0)} + 1) * (int64_t{std::max(height, 0)} + 1);
  return std::max<int64_t>(20001, gridPoints + 1);
}

std::optional<std::vector<PointI>> traceColourArea(const RasterImage& image, PointI seed) {
  if (!image.contains(seed.x, seed.y)) return std::nullopt;
  Tracer tracer(image, seed);
  return tracer.select();
}

}  // namespace zefrin
