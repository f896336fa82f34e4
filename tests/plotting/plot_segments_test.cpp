// What the picture shows of the drawn segments: repeats and collinear
// overlaps kept once, in the colour drawn last.
#include "plotting/plot_segments.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

namespace zefrin {
namespace {

constexpr Colour kRed = 0x0000FF;
constexpr Colour kBlue = 0xFF0000;

// Builds a segment from a to b; colour defaults to red and width to 1, so most cases give only the
// ends.
PlotSegment seg(int32_t ax, int32_t ay, int32_t bx, int32_t by, Colour colour = kRed, int32_t width = 1) {
  return {{ax, ay}, {bx, by}, colour, width};
}

// The segments as sorted (low end, high end, colour) for comparison.
std::vector<std::tuple<int32_t, int32_t, int32_t, int32_t, Colour>> normalised(std::vector<PlotSegment> segments) {
  std::vector<std::tuple<int32_t, int32_t, int32_t, int32_t, Colour>> out;
  for (PlotSegment s : segments) {
    // Puts the lower end first, comparing x and then y, so a reversed copy matches: (10, 5)–(0, 0)
    // becomes (0, 0)–(10, 5). Width is not kept, so comparisons see only the ends and the colour.
    if (std::tie(s.b.x, s.b.y) < std::tie(s.a.x, s.a.y)) std::swap(s.a, s.b);
    out.emplace_back(s.a.x, s.a.y, s.b.x, s.b.y, s.colour);
  }
  // Sorting makes the comparison ignore the order in which the functions return their segments.
  std::sort(out.begin(), out.end());
  return out;
}

TEST(DrawnSegments, TakeTheStartColourAndSkipPenUpAndZeroLengthSteps) {
  // One line of width 2 in which each step takes the colour of its start point. Traced:
  // (0,0)→(5,0) is red; (5,0)→(5,5) starts at kPenUp and is skipped; (5,5)→(5,5) has no length;
  // (5,5)→(9,9) is blue.
  const std::vector<DrawnLine> lines = {
      {2, {{0, 0, kRed}, {5, 0, kPenUp}, {5, 5, kBlue}, {5, 5, kBlue}, {9, 9, kRed}}}};
  const std::vector<PlotSegment> segments = drawnSegments(lines);
  ASSERT_EQ(segments.size(), 2u);
  EXPECT_EQ(normalised(segments), normalised({seg(0, 0, 5, 0, kRed), seg(5, 5, 9, 9, kBlue)}));
  // The segment carries its line's width, the 2 given first in the DrawnLine.
  EXPECT_EQ(segments[0].width, 2);
}

TEST(VisibleSegments, RepeatsAndOverlapsKeepTheColourDrawnLast) {
  struct Case {
    const char* name;
    std::vector<PlotSegment> drawn;
    std::vector<PlotSegment> visible;
  };
  // In each collinear case the expected pieces break the run at every end of the other segment,
  // and the segment drawn later colours the shared part; "earlier inside later" ends all red
  // because the red segment came last.
  const Case cases[] = {
      {"exact repeat", {seg(0, 0, 10, 5), seg(0, 0, 10, 5, kBlue)}, {seg(0, 0, 10, 5, kBlue)}},
      {"reversed repeat", {seg(0, 0, 10, 5, kBlue), seg(10, 5, 0, 0)}, {seg(0, 0, 10, 5)}},
      {"later overlaps the end",
       {seg(0, 0, 6, 3), seg(4, 2, 10, 5, kBlue)},
       {seg(0, 0, 4, 2), seg(4, 2, 6, 3, kBlue), seg(6, 3, 10, 5, kBlue)}},
      {"later inside earlier",
       {seg(0, 0, 0, 9), seg(0, 3, 0, 6, kBlue)},
       {seg(0, 0, 0, 3), seg(0, 3, 0, 6, kBlue), seg(0, 6, 0, 9)}},
      {"earlier inside later",
       {seg(0, 3, 0, 6, kBlue), seg(0, 0, 0, 9)},
       {seg(0, 0, 0, 3), seg(0, 3, 0, 6), seg(0, 6, 0, 9)}},
      {"same line with a gap stays apart", {seg(0, 0, 2, 2), seg(3, 3, 5, 5)}, {seg(0, 0, 2, 2), seg(3, 3, 5, 5)}},
      {"parallel lines do not touch", {seg(0, 0, 4, 0), seg(0, 1, 4, 1)}, {seg(0, 0, 4, 0), seg(0, 1, 4, 1)}},
      {"crossing lines stay whole",
       {seg(0, 0, 4, 4), seg(0, 4, 4, 0, kBlue)},
       {seg(0, 0, 4, 4), seg(0, 4, 4, 0, kBlue)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<PlotSegment> visible = visibleSegments(c.drawn);
    EXPECT_EQ(normalised(visible), normalised(c.visible));
    // Whatever visibleSegments returns must itself have no overlap longer than a point.
    EXPECT_EQ(overlappingSegmentCount(visible), 0);
  }
}

TEST(VisibleSegments, ManyRepeatsOfOneNetworkLeaveItOnce) {
  std::vector<PlotSegment> network;
  for (int32_t i = 0; i < 20; ++i) network.push_back(seg(i * 3, 0, i * 3 + 7, 11, i % 2 ? kRed : kBlue));
  std::vector<PlotSegment> drawn;
  for (int round = 0; round < 5; ++round) drawn.insert(drawn.end(), network.begin(), network.end());
  // Five rounds of 20 make 100 drawn segments; 80 = 20 × 4 is one for each repeat beyond the first
  // of every segment, not the 10 pairs that each group of five copies would make.
  EXPECT_EQ(overlappingSegmentCount(drawn), static_cast<int64_t>(network.size() * 4));
  const std::vector<PlotSegment> visible = visibleSegments(drawn);
  // The network's alternating colours are also those of the last round, so the survivors must
  // equal it exactly.
  EXPECT_EQ(normalised(visible), normalised(network));
}

TEST(OverlappingSegmentCount, CountsOnlyOverlapsLongerThanAPoint) {
  EXPECT_EQ(overlappingSegmentCount(std::vector{seg(0, 0, 2, 0), seg(2, 0, 4, 0)}), 0);  // touching
  // (4,0)–(2,0) is reversed but still shares the stretch from 2 to 3 with (0,0)–(3,0), which has
  // length, so it counts.
  EXPECT_EQ(overlappingSegmentCount(std::vector{seg(0, 0, 3, 0), seg(4, 0, 2, 0)}), 1);
  EXPECT_EQ(overlappingSegmentCount(std::vector{seg(0, 0, 9, 0), seg(1, 0, 2, 0), seg(5, 0, 6, 0)}), 2);
}

}  // namespace
}  // namespace zefrin
