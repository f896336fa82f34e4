#include "plotting/trail_cover.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace zefrin {

namespace {

uint64_t keyOf(PlotPoint p) { return (uint64_t{static_cast<uint32_t>(p.x)} << 32) | static_cast<uint32_t>(p.y); }

// The segments as a graph: vertex ids for the distinct end points, and each
// edge's two vertex ids.
struct SegmentGraph {
  std::vector<PlotPoint> vertices;
  std::vector<uint32_t> from;
  std::vector<uint32_t> to;

  explicit SegmentGraph(std::span<const PlotSegment> segments) {
    std::vector<uint64_t> keys;
    keys.reserve(segments.size() * 2);
    for (const PlotSegment& s : segments) {
      keys.push_back(keyOf(s.a));
      keys.push_back(keyOf(s.b));
    }
    std::sort(keys.begin(), keys.end());
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
    vertices.resize(keys.size());
    for (size_t i = 0; i < keys.size(); ++i) {
      vertices[i] = {static_cast<int32_t>(static_cast<uint32_t>(keys[i] >> 32)),
                     static_cast<int32_t>(static_cast<uint32_t>(keys[i]))};
    }
    auto id = [&](PlotPoint p) {
      return static_cast<uint32_t>(std::lower_bound(keys.begin(), keys.end(), keyOf(p)) - keys.begin());
    };
    from.reserve(segments.size());
    to.reserve(segments.size());
    for (const PlotSegment& s : segments) {
      from.push_back(id(s.a));
      to.push_back(id(s.b));
    }
  }
};

struct Components {
  std::vector<uint32_t> parent;
  explicit Components(size_t n) : parent(n) { std::iota(parent.begin(), parent.end(), 0u); }
  uint32_t find(uint32_t v) {
    while (parent[v] != v) {
      parent[v] = parent[parent[v]];
      v = parent[v];
    }
    return v;
  }
  void join(uint32_t a, uint32_t b) { parent[find(a)] = find(b); }
};

// Each vertex's free edges, taken out in constant time as edges are used.
class FreeEdges {
 public:
  FreeEdges(size_t vertexCount, const std::vector<uint32_t>& from, const std::vector<uint32_t>& to)
      : from_(from), to_(to), start_(vertexCount + 1, 0), count_(vertexCount, 0), slot_(from.size() * 2) {
    for (size_t e = 0; e < from.size(); ++e) {
      ++start_[from[e] + 1];
      ++start_[to[e] + 1];
    }
    std::partial_sum(start_.begin(), start_.end(), start_.begin());
    edges_.resize(from.size() * 2);
    for (uint32_t e = 0; e < from.size(); ++e) {
      place(from[e], e, 0);
      place(to[e], e, 1);
    }
  }
  uint32_t count(uint32_t v) const { return count_[v]; }
  uint32_t at(uint32_t v, uint32_t i) const { return edges_[start_[v] + i]; }
  void remove(uint32_t e) {
    removeAt(from_[e], slot_[2 * e]);
    removeAt(to_[e], slot_[2 * e + 1]);
  }

 private:
  void place(uint32_t v, uint32_t e, uint32_t end) {
    const uint32_t s = start_[v] + count_[v]++;
    edges_[s] = e;
    slot_[2 * e + end] = s;
  }
  void removeAt(uint32_t v, uint32_t s) {
    const uint32_t last = start_[v] + --count_[v];
    const uint32_t moved = edges_[last];
    edges_[s] = moved;
    // Edges join two different points, so v is one end of the moved edge.
    slot_[2 * moved + (from_[moved] == v ? 0 : 1)] = s;
  }

  const std::vector<uint32_t>& from_;
  const std::vector<uint32_t>& to_;
  std::vector<uint32_t> start_;
  std::vector<uint32_t> count_;
  std::vector<uint32_t> slot_;  // per edge end: where it sits in its vertex's list
  std::vector<uint32_t> edges_;
};

}  // namespace

int64_t leastTrailCount(std::span<const PlotSegment> segments) {
  const SegmentGraph graph(segments);
  Components pieces(graph.vertices.size());
  std::vector<uint32_t> degree(graph.vertices.size(), 0);
  for (size_t e = 0; e < graph.from.size(); ++e) {
    pieces.join(graph.from[e], graph.to[e]);
    ++degree[graph.from[e]];
    ++degree[graph.to[e]];
  }
  std::vector<int64_t> odd(graph.vertices.size(), -1);  // per piece root; -1: no piece
  for (uint32_t v = 0; v < graph.vertices.size(); ++v) {
    int64_t& n = odd[pieces.find(v)];
    n = std::max<int64_t>(n, 0) + (degree[v] % 2);
  }
  int64_t count = 0;
  for (int64_t n : odd) {
    if (n >= 0) count += std::max<int64_t>(1, n / 2);
  }
  return count;
}

std::vector<PlotPolyline> coverWithTrails(std::span<const PlotSegment> segments) {
  SegmentGraph graph(segments);
  const uint32_t realEdges = static_cast<uint32_t>(graph.from.size());
  const size_t n = graph.vertices.size();
  Components pieces(n);
  std::vector<uint32_t> degree(n, 0);
  for (uint32_t e = 0; e < realEdges; ++e) {
    pieces.join(graph.from[e], graph.to[e]);
    ++degree[graph.from[e]];
    ++degree[graph.to[e]];
  }
  // Pair the odd points of each piece with extra edges: the graph then has
  // a closed walk through every edge, and cutting it at the extra edges
  // leaves one trail per pair. Short extra edges put a trail's end near the
  // next one's start, so pieces with few odd points pair each with its
  // nearest free partner; larger ones pair them in the order of their ids
  // (by x, then y).
  std::vector<std::vector<uint32_t>> oddOfPiece(n);
  for (uint32_t v = 0; v < n; ++v) {
    if (degree[v] % 2 == 1) oddOfPiece[pieces.find(v)].push_back(v);
  }
  constexpr size_t kNearestPairingLimit = 256;
  for (const std::vector<uint32_t>& odd : oddOfPiece) {
    if (odd.size() > kNearestPairingLimit) {
      for (size_t i = 0; i + 1 < odd.size(); i += 2) {
        graph.from.push_back(odd[i]);
        graph.to.push_back(odd[i + 1]);
      }
      continue;
    }
    std::vector<bool> paired(odd.size(), false);
    for (size_t i = 0; i < odd.size(); ++i) {
      if (paired[i]) continue;
      const PlotPoint a = graph.vertices[odd[i]];
      size_t best = i;
      double bestDistance = INFINITY;
      for (size_t j = i + 1; j < odd.size(); ++j) {
        if (paired[j]) continue;
        const PlotPoint b = graph.vertices[odd[j]];
        const double d = std::hypot(static_cast<double>(a.x) - b.x, static_cast<double>(a.y) - b.y);
        if (d < bestDistance) {
          bestDistance = d;
          best = j;
        }
      }
      paired[i] = paired[best] = true;
      graph.from.push_back(odd[i]);
      graph.to.push_back(odd[best]);
    }
  }
  FreeEdges free(n, graph.from, graph.to);
  std::vector<PlotPolyline> trails;

  // Hierholzer's walk. The stack holds (vertex, edge that led there); a
  // vertex without free edges goes onto the circuit.
  struct Step {
    uint32_t vertex;
    uint32_t edge;
  };
  constexpr uint32_t kNoEdge = UINT32_MAX;
  std::vector<Step> stack;
  std::vector<Step> circuit;
  auto other = [&](uint32_t e, uint32_t v) { return graph.from[e] == v ? graph.to[e] : graph.from[e]; };
  auto chooseEdge = [&](uint32_t v, uint32_t arrivedBy) {
    const uint32_t count = free.count(v);
    uint32_t best = kNoEdge;
    double bestCos = -3.0;
    double inX = 0.0, inY = 0.0, inLength = 0.0;
    if (arrivedBy != kNoEdge && arrivedBy < realEdges) {
      const PlotPoint p = graph.vertices[other(arrivedBy, v)];
      inX = static_cast<double>(graph.vertices[v].x) - p.x;
      inY = static_cast<double>(graph.vertices[v].y) - p.y;
      inLength = std::hypot(inX, inY);
    }
    for (uint32_t i = 0; i < count; ++i) {
      const uint32_t e = free.at(v, i);
      if (e >= realEdges) {
        if (best == kNoEdge) best = e;
        continue;
      }
      if (inLength == 0.0) return e;
      const PlotPoint w = graph.vertices[other(e, v)];
      const double outX = static_cast<double>(w.x) - graph.vertices[v].x;
      const double outY = static_cast<double>(w.y) - graph.vertices[v].y;
      const double cosine = (inX * outX + inY * outY) / (inLength * std::hypot(outX, outY));
      if (cosine > bestCos) {
        bestCos = cosine;
        best = e;
      }
    }
    return best;
  };

  for (uint32_t startVertex = 0; startVertex < n; ++startVertex) {
    if (free.count(startVertex) == 0) continue;
    stack.assign(1, {startVertex, kNoEdge});
    circuit.clear();
    while (!stack.empty()) {
      const Step top = stack.back();
      const uint32_t e = free.count(top.vertex) > 0 ? chooseEdge(top.vertex, top.edge) : kNoEdge;
      if (e == kNoEdge) {
        circuit.push_back(top);
        stack.pop_back();
        continue;
      }
      free.remove(e);
      stack.push_back({other(e, top.vertex), e});
    }
    // circuit[i].edge leads from circuit[i + 1].vertex to circuit[i].vertex;
    // read backwards it is the walk in its own direction. Start right after
    // an extra edge, if any, and cut at each extra edge.
    const size_t steps = circuit.size() - 1;  // edges on the circuit
    size_t first = 0;                         // index into the edge sequence, walked forwards
    for (size_t i = 0; i < steps; ++i) {
      if (circuit[steps - 1 - i].edge >= realEdges) {
        first = i + 1;
        break;
      }
    }
    // Walk forwards: forward edge i is circuit[steps - 1 - i].edge, from
    // circuit[steps - i].vertex to circuit[steps - 1 - i].vertex.
    PlotPolyline trail;
    for (size_t k = 0; k < steps; ++k) {
      const size_t i = (first + k) % steps;
      const Step& step = circuit[steps - 1 - i];
      if (step.edge >= realEdges) {
        if (!trail.empty()) trails.push_back(std::move(trail));
        trail = {};
        continue;
      }
      if (trail.empty()) trail.push_back(graph.vertices[circuit[steps - i].vertex]);
      trail.push_back(graph.vertices[step.vertex]);
    }
    if (!trail.empty()) trails.push_back(std::move(trail));
  }
  return trails;
}

}  // namespace zefrin
