// Trails: every segment once, as few trails as each network allows, straight
// on at junctions, and the straight runs without their middle points.
#include "plotting/trail_cover.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>

#include "plotting/straight_runs.h"

namespace zefrin {
namespace {

// Colour and width are fixed, since these tests compare only the ends.
PlotSegment seg(int32_t ax, int32_t ay, int32_t bx, int32_t by) { return {{ax, ay}, {bx, by}, 0, 1}; }

using EdgeCounts = std::map<std::pair<std::pair<int32_t, int32_t>, std::pair<int32_t, int32_t>>, int>;

// Counts each segment as an undirected edge: std::minmax orders the two ends, so (5,0)–(0,0) and
// (0,0)–(5,0) share a key, and a repeated edge counts 2.
EdgeCounts edgesOf(const std::vector<PlotSegment>& segments) {
  EdgeCounts counts;
  for (const PlotSegment& s : segments) {
    auto a = std::make_pair(s.a.x, s.a.y), b = std::make_pair(s.b.x, s.b.y);
    ++counts[std::minmax(a, b)];
  }
  return counts;
}

// Counts the edges a trail draws, one for each pair of consecutive points, in the same undirected
// form, so they can be compared with the segments' counts.
EdgeCounts edgesOf(const std::vector<PlotPolyline>& trails) {
  EdgeCounts counts;
  for (const PlotPolyline& t : trails) {
    for (size_t i = 1; i < t.size(); ++i) {
      auto a = std::make_pair(t[i - 1].x, t[i - 1].y), b = std::make_pair(t[i].x, t[i].y);
      ++counts[std::minmax(a, b)];
    }
  }
  return counts;
}

// A random network on a small grid of points: many junctions, odd and even.
std::vector<PlotSegment> randomNetwork(uint32_t seed, int count) {
  // A fixed seed gives the same network on every run.
  std::mt19937 random(seed);
  // Coordinates 0..7 scaled by 10 put every end on an 8 × 8 grid of points, so many segments meet
  // and some repeat.
  std::uniform_int_distribution<int32_t> coordinate(0, 7);
  std::vector<PlotSegment> segments;
  while (static_cast<int>(segments.size()) < count) {
    const PlotSegment s =
        seg(coordinate(random) * 10, coordinate(random) * 10, coordinate(random) * 10, coordinate(random) * 10);
    // A zero-length draw is thrown away and drawn again, so the network has exactly count
    // segments.
    if (s.a == s.b) continue;
    segments.push_back(s);
  }
  return segments;
}

TEST(TrailCover, UsesEverySegmentOnceInTheFewestTrails) {
  struct Case {
    const char* name;
    std::vector<PlotSegment> segments;
    int64_t trails;
  };
  // The expected counts follow the odd junctions: the star's centre and its three tips make four
  // odd points, so 2 trails; "two pieces" is one open segment plus a closed triangle, 1 + 1; the
  // doubled edge gives both ends degree 2, so 1.
  std::vector<Case> cases = {
      {"a path in pieces", {seg(0, 0, 5, 0), seg(5, 0, 5, 5), seg(5, 5, 9, 9)}, 1},
      {"a closed square", {seg(0, 0, 5, 0), seg(5, 0, 5, 5), seg(5, 5, 0, 5), seg(0, 5, 0, 0)}, 1},
      {"a star of three", {seg(0, 0, 5, 0), seg(0, 0, 0, 5), seg(0, 0, -5, -5)}, 2},
      {"two pieces", {seg(0, 0, 5, 0), seg(20, 20, 30, 30), seg(30, 30, 20, 40), seg(20, 40, 20, 20)}, 2},
      {"a doubled edge", {seg(0, 0, 5, 0), seg(5, 0, 0, 0)}, 1},
      {"nothing", {}, 0},
  };
  // Random networks pass -1, so only the match with leastTrailCount is checked for them.
  for (uint32_t seed = 1; seed <= 6; ++seed) cases.push_back({"random network", randomNetwork(seed, 40 * seed), -1});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<PlotPolyline> trails = coverWithTrails(c.segments);
    // Equal edge counts show that every segment was drawn exactly once, repeats included.
    EXPECT_EQ(edgesOf(trails), edgesOf(c.segments));
    const int64_t least = leastTrailCount(c.segments);
    if (c.trails >= 0) {
      EXPECT_EQ(least, c.trails);
    }
    EXPECT_EQ(static_cast<int64_t>(trails.size()), least);
  }
}

TEST(TrailCover, GoesStraightOnAtJunctions) {
  // Two lines crossing at (10, 10), each in two pieces, given in an order
  // that would pair the arms at right angles.
  const std::vector<PlotSegment> cross = {seg(0, 10, 10, 10), seg(10, 0, 10, 10), seg(10, 10, 20, 10),
                                          seg(10, 10, 10, 20)};
  std::vector<PlotPolyline> trails = coverWithTrails(cross);
  ASSERT_EQ(trails.size(), 2u);
  for (PlotPolyline& t : trails) {
    dropStraightRunPoints(t);
    // With its middle point gone, a trail that went straight on at (10, 10) is a single horizontal
    // or vertical stroke; a turn would leave three points.
    ASSERT_EQ(t.size(), 2u);
    EXPECT_TRUE(t[0].x == t[1].x || t[0].y == t[1].y) << t[0].x << "," << t[0].y << " " << t[1].x << "," << t[1].y;
  }
}

TEST(StraightRuns, DropOnlyPointsInsideAStraightRun) {
  PlotPolyline straight = {{0, 0}, {1, 1}, {2, 2}, {5, 5}, {5, 9}, {5, 12}};
  dropStraightRunPoints(straight);
  // (1,1) and (2,2) lie on the run from (0,0) to (5,5), and (5,9) on the run up to (5,12); the
  // corner (5,5) stays.
  EXPECT_EQ(straight, (PlotPolyline{{0, 0}, {5, 5}, {5, 12}}));
  PlotPolyline turnBack = {{0, 0}, {6, 0}, {2, 0}};  // collinear, but the pen turns back
  dropStraightRunPoints(turnBack);
  EXPECT_EQ(turnBack, (PlotPolyline{{0, 0}, {6, 0}, {2, 0}}));
  PlotPolyline loop = {{0, 0}, {4, 0}, {4, 4}, {0, 4}, {0, 2}, {0, 0}};
  dropStraightRunPoints(loop);
  // Only (0,2) goes, lying between (0,4) and (0,0); every corner and the closing point stay.
  EXPECT_EQ(loop, (PlotPolyline{{0, 0}, {4, 0}, {4, 4}, {0, 4}, {0, 0}}));
}

}  // namespace
}  // namespace zefrin
