#include "plotting/pen_order.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <memory>

namespace zefrin {

namespace {

struct Spot {
  double x = 0.0;
  double y = 0.0;
};

double distance(Spot a, Spot b) { return std::hypot(a.x - b.x, a.y - b.y); }

Spot spotOf(PlotPoint p) { return {static_cast<double>(p.x), static_cast<double>(p.y)}; }

// Points in square cells, for nearest-point questions. Points can be taken
// out. The cells cover the points' bounding box; a question from outside it
// starts at the nearest cell (clamping to the box only shortens distances,
// so the ring bound still holds).
class SpotGrid {
 public:
  // The grid of the points ids of spots (all of them when ids is empty).
  explicit SpotGrid(const std::vector<Spot>& spots, const std::vector<uint32_t>& ids = {}) : spots_(spots) {
    std::vector<uint32_t> all;
    if (ids.empty()) {
      all.resize(spots.size());
      for (uint32_t i = 0; i < spots.size(); ++i) all[i] = i;
    }
    const std::vector<uint32_t>& members = ids.empty() ? all : ids;
    double minX = members.empty() ? 0.0 : spots[members[0]].x, maxX = minX;
    double minY = members.empty() ? 0.0 : spots[members[0]].y, maxY = minY;
    for (uint32_t id : members) {
      minX = std::min(minX, spots[id].x), maxX = std::max(maxX, spots[id].x);
      minY = std::min(minY, spots[id].y), maxY = std::max(maxY, spots[id].y);
    }
    left_ = minX;
    top_ = minY;
    const double w = maxX - minX, h = maxY - minY;
    const double wanted = std::max<double>(1.0, static_cast<double>(members.size()) / 2.0);
    cell_ = std::sqrt(std::max(w * h, 1.0) / wanted);
    cell_ = std::max({cell_, w / 4096.0, h / 4096.0, 1e-9});
    cols_ = static_cast<int32_t>(w / cell_) + 1;
    rows_ = static_cast<int32_t>(h / cell_) + 1;
    cells_.resize(static_cast<size_t>(cols_) * rows_);
    for (uint32_t id : members) cells_[cellOf(spots[id])].push_back(id);
  }

  void remove(uint32_t id) {
    auto& cell = cells_[cellOf(spots_[id])];
    auto it = std::find(cell.begin(), cell.end(), id);
    if (it == cell.end()) return;
    *it = cell.back();
    cell.pop_back();
  }

  // Calls visit(id) for the points ring by ring around p; visit returns the
  // distance within which an unseen point still matters.
  template <typename Visit>
  void search(Spot p, Visit&& visit) const {
    // Clamped before the conversion: a far origin is many cells away.
    const int32_t cx = static_cast<int32_t>(std::clamp(std::floor((p.x - left_) / cell_), 0.0, cols_ - 1.0));
    const int32_t cy = static_cast<int32_t>(std::clamp(std::floor((p.y - top_) / cell_), 0.0, rows_ - 1.0));
    double reach = INFINITY;
    const int32_t lastRing = std::max(cols_, rows_);
    auto visitCell = [&](int32_t x, int32_t y) {
      for (uint32_t id : cells_[static_cast<size_t>(y) * cols_ + x]) reach = visit(id);
    };
    for (int32_t r = 0; r <= lastRing; ++r) {
      // The ring's cells inside the grid: its top and bottom rows whole, the
      // rows between only at both sides.
      const int32_t top = std::max(cy - r, 0), bottom = std::min(cy + r, rows_ - 1);
      for (int32_t y = top; y <= bottom; ++y) {
        if (y == cy - r || y == cy + r) {
          for (int32_t x = std::max(cx - r, 0); x <= std::min(cx + r, cols_ - 1); ++x) visitCell(x, y);
        } else {
          if (cx - r >= 0) visitCell(cx - r, y);
          if (cx + r < cols_) visitCell(cx + r, y);
        }
      }
      // Every point in ring r + 1 or further is at least r cells away.
      if (reach <= r * cell_) return;
    }
  }

 private:
  size_t cellOf(Spot s) const {
    const int32_t x = static_cast<int32_t>(std::clamp((s.x - left_) / cell_, 0.0, cols_ - 1.0));
    const int32_t y = static_cast<int32_t>(std::clamp((s.y - top_) / cell_, 0.0, rows_ - 1.0));
    return static_cast<size_t>(y) * cols_ + x;
  }

  const std::vector<Spot>& spots_;
  double left_ = 0.0, top_ = 0.0, cell_ = 1.0;
  int32_t cols_ = 1, rows_ = 1;
  std::vector<std::vector<uint32_t>> cells_;
};

// End 2k is polyline k's first point, end 2k + 1 its last.
std::vector<Spot> endsOf(std::span<const PlotPolyline> polylines) {
  std::vector<Spot> ends;
  ends.reserve(polylines.size() * 2);
  for (const PlotPolyline& p : polylines) {
    ends.push_back(spotOf(p.front()));
    ends.push_back(spotOf(p.back()));
  }
  return ends;
}

// The closed tour depot -> polylines -> depot as an array of nodes; the
// depot (the origin) is node n. Each node is drawn forwards or flipped.
class Tour {
 public:
  Tour(std::span<const PlotPolyline> polylines, PlotOrigin origin, const std::vector<PlotStep>& order)
      : ends_(endsOf(polylines)), count_(static_cast<uint32_t>(order.size() + 1)) {
    ends_.push_back({origin.x, origin.y});
    ends_.push_back({origin.x, origin.y});
    nodes_.push_back(count_ - 1);
    for (const PlotStep& s : order) nodes_.push_back(s.polyline);
    position_.resize(count_);
    flipped_.assign(count_, false);
    for (uint32_t i = 0; i < count_; ++i) position_[nodes_[i]] = i;
    for (const PlotStep& s : order) flipped_[s.polyline] = s.reversed;
  }

  const std::vector<Spot>& ends() const { return ends_; }
  uint32_t size() const { return count_; }
  uint32_t entryEnd(uint32_t node) const { return 2 * node + (flipped_[node] ? 1 : 0); }
  uint32_t exitEnd(uint32_t node) const { return 2 * node + (flipped_[node] ? 0 : 1); }
  Spot entry(uint32_t node) const { return ends_[entryEnd(node)]; }
  Spot exit(uint32_t node) const { return ends_[exitEnd(node)]; }
  uint32_t next(uint32_t node) const { return nodes_[(position_[node] + 1) % count_]; }
  uint32_t previous(uint32_t node) const { return nodes_[(position_[node] + count_ - 1) % count_]; }

  // Reverses the stretch of the tour from node first to node last (going
  // forwards), or the rest of the tour when that is shorter: the same
  // cycle either way, read in the other direction.
  void reverse(uint32_t first, uint32_t last) {
    uint32_t i = position_[first], j = position_[last];
    uint32_t length = (j + count_ - i) % count_ + 1;
    if (2 * length > count_) {
      const uint32_t restStart = (j + 1) % count_;
      j = (i + count_ - 1) % count_;
      i = restStart;
      length = count_ - length;
    }
    for (uint32_t k = 0; k < length / 2; ++k) {
      std::swap(nodes_[i], nodes_[j]);
      position_[nodes_[i]] = i;
      position_[nodes_[j]] = j;
      flipped_[nodes_[i]] = !flipped_[nodes_[i]];
      flipped_[nodes_[j]] = !flipped_[nodes_[j]];
      i = (i + 1) % count_;
      j = (j + count_ - 1) % count_;
    }
    if (length % 2 == 1) flipped_[nodes_[i]] = !flipped_[nodes_[i]];
  }

  // Takes node out of the tour and puts it right after node after, flipped
  // when flip is set.
  void move(uint32_t node, uint32_t after, bool flip) {
    const uint32_t from = position_[node], to = position_[after];
    if (from < to) {
      for (uint32_t k = from; k < to; ++k) place(nodes_[k + 1], k);
      place(node, to);
    } else {
      for (uint32_t k = from; k > to + 1; --k) place(nodes_[k - 1], k);
      place(node, to + 1);
    }
    if (flip) flipped_[node] = !flipped_[node];
  }

  std::vector<PlotStep> order() const {
    std::vector<PlotStep> steps;
    steps.reserve(count_ - 1);
    const uint32_t depot = position_[count_ - 1];
    for (uint32_t k = 1; k < count_; ++k) {
      const uint32_t node = nodes_[(depot + k) % count_];
      steps.push_back({node, flipped_[node]});
    }
    return steps;
  }

 private:
  void place(uint32_t node, uint32_t at) {
    nodes_[at] = node;
    position_[node] = at;
  }

  std::vector<Spot> ends_;
  uint32_t count_;
  std::vector<uint32_t> nodes_;
  std::vector<uint32_t> position_;
  std::vector<bool> flipped_;
};

constexpr size_t kNeighbours = 8;

// For every end, the nearest ends of other nodes, nearest first.
std::vector<std::vector<uint32_t>> nearestEnds(const std::vector<Spot>& ends) {
  const SpotGrid grid(ends);
  std::vector<std::vector<uint32_t>> lists(ends.size());
  std::vector<std::pair<double, uint32_t>> found;
  for (uint32_t e = 0; e < ends.size(); ++e) {
    found.clear();
    grid.search(ends[e], [&](uint32_t id) {
      if (id / 2 != e / 2) {
        const double d = distance(ends[e], ends[id]);
        if (found.size() < kNeighbours || d < found.back().first) {
          if (found.size() == kNeighbours) found.pop_back();
          found.insert(std::upper_bound(found.begin(), found.end(), std::make_pair(d, id)), {d, id});
        }
      }
      return found.size() < kNeighbours ? INFINITY : found.back().first;
    });
    lists[e].reserve(found.size());
    for (const auto& f : found) lists[e].push_back(f.second);
  }
  return lists;
}

}  // namespace

std::vector<PlotStep> nearestNeighbourOrder(std::span<const PlotPolyline> polylines, PlotOrigin origin) {
  const std::vector<Spot> ends = endsOf(polylines);
  auto grid = std::make_unique<SpotGrid>(ends);
  std::vector<bool> taken(polylines.size(), false);
  size_t gridSize = polylines.size();  // polylines in the grid when it was made
  std::vector<PlotStep> order;
  order.reserve(polylines.size());
  Spot pen{origin.x, origin.y};
  for (size_t n = 0; n < polylines.size(); ++n) {
    // Searches cross the empty cells, so a grid that has lost most of its
    // points is made again from those left.
    const size_t left = polylines.size() - n;
    if (gridSize > 64 && left < gridSize / 4) {
      std::vector<uint32_t> ids;
      ids.reserve(2 * left);
      for (uint32_t k = 0; k < polylines.size(); ++k) {
        if (!taken[k]) ids.insert(ids.end(), {2 * k, 2 * k + 1});
      }
      grid = std::make_unique<SpotGrid>(ends, ids);
      gridSize = left;
    }
    uint32_t best = 0;
    double bestDistance = INFINITY;
    grid->search(pen, [&](uint32_t id) {
      const double d = distance(pen, ends[id]);
      if (d < bestDistance || (d == bestDistance && id < best)) {
        bestDistance = d;
        best = id;
      }
      return bestDistance;
    });
    const uint32_t polyline = best / 2;
    const bool reversed = best % 2 == 1;
    order.push_back({polyline, reversed});
    taken[polyline] = true;
    grid->remove(2 * polyline);
    grid->remove(2 * polyline + 1);
    pen = ends[reversed ? 2 * polyline : 2 * polyline + 1];
  }
  return order;
}

void improveByTwoOpt(std::span<const PlotPolyline> polylines, PlotOrigin origin, std::vector<PlotStep>& order) {
  if (order.size() < 2) return;
  Tour tour(polylines, origin, order);
  const std::vector<Spot>& ends = tour.ends();
  const std::vector<std::vector<uint32_t>> neighbours = nearestEnds(ends);
  constexpr double kPays = 1e-9;

  // Joins two exits (new pen-up moves exit(a)-exit(c) and entry(next a)-
  // entry(next c)) or two entries (entry(a)-entry(c) and exit(previous a)-
  // exit(previous c)) when that is shorter than the two moves it replaces.
  auto improveAt = [&](uint32_t a, bool atExit) -> uint32_t {
    const uint32_t end = atExit ? tour.exitEnd(a) : tour.entryEnd(a);
    const uint32_t across = atExit ? tour.next(a) : tour.previous(a);
    const Spot here = ends[end];
    const Spot acrossSpot = atExit ? tour.entry(across) : tour.exit(across);
    const double now = distance(here, acrossSpot);
    for (uint32_t candidate : neighbours[end]) {
      const double joined = distance(here, ends[candidate]);
      if (joined >= now) break;
      const uint32_t c = candidate / 2;
      if (candidate != (atExit ? tour.exitEnd(c) : tour.entryEnd(c))) continue;
      const uint32_t cAcross = atExit ? tour.next(c) : tour.previous(c);
      const Spot cAcrossSpot = atExit ? tour.entry(cAcross) : tour.exit(cAcross);
      const double change = joined + distance(acrossSpot, cAcrossSpot) - now - distance(ends[candidate], cAcrossSpot);
      if (change < -kPays) {
        if (atExit) {
          tour.reverse(across, c);
        } else {
          tour.reverse(a, cAcross);
        }
        return c;
      }
    }
    return UINT32_MAX;
  };

  // Moves polyline a (not the origin) between c and the node after it, in
  // whichever direction is shorter, when that saves more than it costs.
  // Candidates c come from the ends near a's ends: an exit near them means
  // "after c", an entry "after the node before c".
  auto moveElsewhere = [&](uint32_t a) -> uint32_t {
    if (a == tour.size() - 1) return UINT32_MAX;
    const uint32_t before = tour.previous(a), after = tour.next(a);
    const Spot in = tour.entry(a), out = tour.exit(a);
    const double saved = distance(tour.exit(before), in) + distance(out, tour.entry(after)) -
                         distance(tour.exit(before), tour.entry(after));
    if (saved <= kPays) return UINT32_MAX;
    for (uint32_t end : {tour.entryEnd(a), tour.exitEnd(a)}) {
      for (uint32_t candidate : neighbours[end]) {
        if (distance(ends[end], ends[candidate]) >= saved) break;
        const uint32_t node = candidate / 2;
        const uint32_t c = candidate == tour.exitEnd(node) ? node : tour.previous(node);
        if (c == a || c == before) continue;
        const uint32_t cNext = tour.next(c);
        const Spot from = tour.exit(c), to = tour.entry(cNext);
        const double kept = distance(from, to);
        const double forwards = distance(from, in) + distance(out, to) - kept;
        const double backwards = distance(from, out) + distance(in, to) - kept;
        if (std::min(forwards, backwards) < saved - kPays) {
          tour.move(a, c, backwards < forwards);
          return c;
        }
      }
    }
    return UINT32_MAX;
  };

  std::deque<uint32_t> queue;
  std::vector<bool> queued(tour.size(), true);
  for (uint32_t node = 0; node < tour.size(); ++node) queue.push_back(node);
  auto enqueue = [&](uint32_t node) {
    if (!queued[node]) {
      queued[node] = true;
      queue.push_back(node);
    }
  };
  // A bound on the work: far above what the scenes need to settle.
  uint64_t movesLeft = 50 * uint64_t{tour.size()} + 1000;
  while (!queue.empty() && movesLeft > 0) {
    const uint32_t a = queue.front();
    queue.pop_front();
    queued[a] = false;
    const uint32_t oldBefore = tour.previous(a), oldAfter = tour.next(a);
    uint32_t c = improveAt(a, true);
    if (c == UINT32_MAX) c = improveAt(a, false);
    if (c == UINT32_MAX) c = moveElsewhere(a);
    if (c == UINT32_MAX) continue;
    --movesLeft;
    for (uint32_t node : {a, c, oldBefore, oldAfter, tour.next(a), tour.previous(a), tour.next(c), tour.previous(c)}) {
      enqueue(node);
    }
  }
  order = tour.order();
}

std::vector<PlotStep> shortestOrder(std::span<const PlotPolyline> polylines, PlotOrigin origin) {
  const size_t n = polylines.size();
  if (n == 0 || n > kExactOrderLimit) return {};
  const std::vector<Spot> ends = endsOf(polylines);
  const Spot home{origin.x, origin.y};
  // best[mask][end]: the least travel from the origin that has drawn the
  // polylines in mask and stands at end (2k + 1: polyline k drawn forwards,
  // ending at its last point; 2k: drawn backwards).
  const size_t masks = size_t{1} << n;
  std::vector<double> best(masks * 2 * n, INFINITY);
  std::vector<uint32_t> came(masks * 2 * n, UINT32_MAX);
  auto at = [&](size_t mask, uint32_t end) { return mask * 2 * n + end; };
  for (uint32_t k = 0; k < n; ++k) {
    best[at(size_t{1} << k, 2 * k + 1)] = distance(home, ends[2 * k]);
    best[at(size_t{1} << k, 2 * k)] = distance(home, ends[2 * k + 1]);
  }
  for (size_t mask = 1; mask < masks; ++mask) {
    for (uint32_t end = 0; end < 2 * n; ++end) {
      const double so = best[at(mask, end)];
      if (so == INFINITY) continue;
      for (uint32_t k = 0; k < n; ++k) {
        if (mask >> k & 1) continue;
        const size_t next = mask | size_t{1} << k;
        for (uint32_t forwards : {1u, 0u}) {       // forwards first, so ties keep the drawing's direction
          const uint32_t stop = 2 * k + forwards;  // where the pen ends
          const double travel = so + distance(ends[end], ends[stop ^ 1]);
          if (travel < best[at(next, stop)]) {
            best[at(next, stop)] = travel;
            came[at(next, stop)] = end;
          }
        }
      }
    }
  }
  size_t mask = masks - 1;
  uint32_t end = 0;
  double least = INFINITY;
  for (uint32_t k = 0; k < n; ++k) {
    for (uint32_t e : {2 * k + 1, 2 * k}) {
      const double total = best[at(mask, e)] + distance(ends[e], home);
      if (total < least) {
        least = total;
        end = e;
      }
    }
  }
  std::vector<PlotStep> order;
  while (true) {
    order.push_back({end / 2, end % 2 == 0});
    const uint32_t before = came[at(mask, end)];
    mask &= ~(size_t{1} << (end / 2));
    if (mask == 0) break;
    end = before;
  }
  std::reverse(order.begin(), order.end());
  return order;
}

void chooseLoopStarts(std::vector<PlotPolyline>& polylines, std::span<const PlotStep> order, PlotOrigin origin) {
  const Spot home{origin.x, origin.y};
  auto entryOf = [&](size_t i) {
    if (i >= order.size()) return home;
    const PlotPolyline& p = polylines[order[i].polyline];
    return spotOf(order[i].reversed ? p.back() : p.front());
  };
  Spot pen = home;
  for (size_t i = 0; i < order.size(); ++i) {
    PlotPolyline& loop = polylines[order[i].polyline];
    if (loop.size() > 3 && loop.front() == loop.back()) {
      const Spot next = entryOf(i + 1);
      size_t best = 0;
      double least = distance(pen, spotOf(loop[0])) + distance(spotOf(loop[0]), next);
      for (size_t k = 1; k + 1 < loop.size(); ++k) {
        const double via = distance(pen, spotOf(loop[k])) + distance(spotOf(loop[k]), next);
        if (via < least) {
          least = via;
          best = k;
        }
      }
      if (best > 0) {
        loop.pop_back();
        std::rotate(loop.begin(), loop.begin() + static_cast<std::ptrdiff_t>(best), loop.end());
        loop.push_back(loop.front());
      }
    }
    pen = spotOf(order[i].reversed ? loop.front() : loop.back());
  }
}

double penUpLength(std::span<const PlotPolyline> polylines, std::span<const PlotStep> order, PlotOrigin origin) {
  Spot pen{origin.x, origin.y};
  double length = 0.0;
  for (const PlotStep& step : order) {
    const PlotPolyline& p = polylines[step.polyline];
    length += distance(pen, spotOf(step.reversed ? p.back() : p.front()));
    pen = spotOf(step.reversed ? p.front() : p.back());
  }
  return length + distance(pen, Spot{origin.x, origin.y});
}

}  // namespace zefrin
