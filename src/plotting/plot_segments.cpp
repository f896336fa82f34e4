#include "plotting/plot_segments.h"

#include <algorithm>
#include <numeric>

namespace zefrin {

namespace {

// The straight line a segment lies on, and where along it the segment runs.
struct LinePlace {
  int32_t stepX = 0;  // the direction, divided by the gcd, x > 0 or x == 0 < y
  int32_t stepY = 0;
  int64_t offset = 0;  // stepX * y - stepY * x, the same for every point of the line
  int64_t from = 0;    // stepX * x + stepY * y at the lower end
  int64_t to = 0;      // ... at the upper end
  PlotPoint low;
  PlotPoint high;
  bool sameLine(const LinePlace& o) const { return stepX == o.stepX && stepY == o.stepY && offset == o.offset; }
  bool operator<(const LinePlace& o) const {
    if (stepX != o.stepX) return stepX < o.stepX;
    if (stepY != o.stepY) return stepY < o.stepY;
    return offset < o.offset;
  }
};

LinePlace placeOf(const PlotSegment& s) {
  int64_t dx = int64_t{s.b.x} - s.a.x;
  int64_t dy = int64_t{s.b.y} - s.a.y;
  const int64_t g = std::gcd(dx, dy);
  dx /= g;
  dy /= g;
  if (dx < 0 || (dx == 0 && dy < 0)) {
    dx = -dx;
    dy = -dy;
  }
  LinePlace place;
  place.stepX = static_cast<int32_t>(dx);
  place.stepY = static_cast<int32_t>(dy);
  place.offset = dx * s.a.y - dy * s.a.x;
  const int64_t ta = dx * s.a.x + dy * s.a.y;
  const int64_t tb = dx * s.b.x + dy * s.b.y;
  place.from = std::min(ta, tb);
  place.to = std::max(ta, tb);
  place.low = ta < tb ? s.a : s.b;
  place.high = ta < tb ? s.b : s.a;
  return place;
}

// Segment indices grouped by their straight line.
std::vector<uint32_t> sortedByLine(const std::vector<LinePlace>& places) {
  std::vector<uint32_t> order(places.size());
  std::iota(order.begin(), order.end(), 0u);
  std::sort(order.begin(), order.end(), [&](uint32_t a, uint32_t b) {
    if (places[a] < places[b]) return true;
    if (places[b] < places[a]) return false;
    return a < b;
  });
  return order;
}

struct BreakPoint {
  int64_t at = 0;
  PlotPoint point;
};

// Index of the first not yet owned stretch at or after k (path halving).
uint32_t nextFree(std::vector<uint32_t>& next, uint32_t k) {
  while (next[k] != k) {
    next[k] = next[next[k]];
    k = next[k];
  }
  return k;
}

// Points this far out lie on no page (and keep the line arithmetic in 64 bits).
bool withinReach(const LinePoint& p) {
  constexpr int32_t kReach = 1 << 29;
  return p.x > -kReach && p.x < kReach && p.y > -kReach && p.y < kReach;
}

}  // namespace

std::vector<PlotSegment> drawnSegments(std::span<const DrawnLine> lines) {
  std::vector<PlotSegment> segments;
  for (const DrawnLine& line : lines) {
    const auto& p = line.points;
    for (size_t i = 0; i + 1 < p.size(); ++i) {
      if (p[i].colour < 0) continue;
      if (p[i].x == p[i + 1].x && p[i].y == p[i + 1].y) continue;
      if (!withinReach(p[i]) || !withinReach(p[i + 1])) continue;
      segments.push_back({{p[i].x, p[i].y}, {p[i + 1].x, p[i + 1].y}, p[i].colour, line.width});
    }
  }
  return segments;
}

std::vector<PlotSegment> visibleSegments(std::span<const PlotSegment> drawn) {
  std::vector<LinePlace> places(drawn.size());
  for (size_t i = 0; i < drawn.size(); ++i) places[i] = placeOf(drawn[i]);
  const std::vector<uint32_t> order = sortedByLine(places);

  std::vector<PlotSegment> visible;
  visible.reserve(drawn.size() / 2);
  std::vector<BreakPoint> breaks;
  std::vector<uint32_t> owner;
  std::vector<uint32_t> next;
  constexpr uint32_t kNone = UINT32_MAX;
  for (size_t start = 0; start < order.size();) {
    size_t end = start + 1;
    while (end < order.size() && places[order[end]].sameLine(places[order[start]])) ++end;
    const std::span<const uint32_t> group(order.data() + start, end - start);
    if (group.size() == 1) {
      visible.push_back(drawn[group[0]]);
      start = end;
      continue;
    }
    breaks.clear();
    for (uint32_t s : group) {
      breaks.push_back({places[s].from, places[s].low});
      breaks.push_back({places[s].to, places[s].high});
    }
    std::sort(breaks.begin(), breaks.end(), [](const BreakPoint& a, const BreakPoint& b) { return a.at < b.at; });
    breaks.erase(std::unique(breaks.begin(), breaks.end(),
                             [](const BreakPoint& a, const BreakPoint& b) { return a.at == b.at; }),
                 breaks.end());
    // Stretch k runs from breaks[k] to breaks[k + 1]; the latest segment over
    // it owns it. Segments go latest first, each taking the stretches no
    // later one took.
    const uint32_t stretches = static_cast<uint32_t>(breaks.size() - 1);
    owner.assign(stretches, kNone);
    next.resize(stretches + 1);
    std::iota(next.begin(), next.end(), 0u);
    auto indexOf = [&](int64_t at) {
      return static_cast<uint32_t>(
          std::lower_bound(breaks.begin(), breaks.end(), at, [](const BreakPoint& b, int64_t v) { return b.at < v; }) -
          breaks.begin());
    };
    for (size_t g = group.size(); g-- > 0;) {
      const uint32_t s = group[g];
      const uint32_t last = indexOf(places[s].to);
      for (uint32_t k = nextFree(next, indexOf(places[s].from)); k < last; k = nextFree(next, k)) {
        owner[k] = s;
        next[k] = k + 1;
      }
    }
    for (uint32_t k = 0; k < stretches; ++k) {
      if (owner[k] == kNone) continue;
      const PlotSegment& s = drawn[owner[k]];
      visible.push_back({breaks[k].point, breaks[k + 1].point, s.colour, s.width});
    }
    start = end;
  }
  return visible;
}

int64_t overlappingSegmentCount(std::span<const PlotSegment> segments) {
  std::vector<LinePlace> places(segments.size());
  for (size_t i = 0; i < segments.size(); ++i) places[i] = placeOf(segments[i]);
  std::vector<uint32_t> order = sortedByLine(places);
  std::stable_sort(order.begin(), order.end(), [&](uint32_t a, uint32_t b) {
    if (places[a] < places[b]) return true;
    if (places[b] < places[a]) return false;
    return places[a].from < places[b].from;
  });
  int64_t count = 0;
  for (size_t i = 1, reach = 0; i < order.size(); ++i) {
    const LinePlace& here = places[order[i]];
    if (!here.sameLine(places[order[i - 1]])) {
      reach = i;
      continue;
    }
    if (here.from < places[order[reach]].to) ++count;
    if (here.to > places[order[reach]].to) reach = i;
  }
  return count;
}

}  // namespace zefrin
