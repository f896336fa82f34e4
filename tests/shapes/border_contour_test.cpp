/*
 * Tests ShapeContour. buildProfiles turns RunParameters into an upper and a lower profile, with
 * one value per column. placeRails then places those profiles in a frame of width w and height h
 * at offset (bx, by) as one RailColumn per column, and outline places them as a closed Route. Each
 * test starts from the plain rectangle below and changes only the settings it checks. Every test
 * calls buildProfiles before placeRails or outline, which place the profiles built last.
 */
#include "shapes/border_contour.h"

#include <gtest/gtest.h>

#include "platform/numbers.h"
#include "shapes/shape_catalogue.h"

namespace zefrin {
namespace {

// A plain rectangle: 41 columns, depth scale 13, no perspective, distortion
// or turn. Tests change the fields they are about.
RunParameters rectangleParams() {
  RunParameters g;
  g.columnCount = 41;
  g.rowCount = 12;
  // 50 is the neutral midpoint for perspective and distortion. The tests below move away from it
  // both ways and get mirrored results: perspective 100 and 0 collapse opposite ends, and
  // distortion 30 and 70 shear opposite edges.
  g.perspective = 50;
  g.distortion = 50;
  // 1 lays the columns along x, left to right; 0 lays them along y, as the vertical placement
  // tests show.
  g.columnsLeftToRight = 1;
  g.turn = 1;
  return g;
}

// A fresh ShapeContour per call, so comparisons never share built profiles.
ContourRails railsFor(const RunParameters& g, int32_t w, int32_t h, int32_t bx, int32_t by) {
  ShapeContour border;
  border.buildProfiles(g);
  ContourRails rails;
  border.placeRails(w, h, bx, by, rails);
  return rails;
}

TEST(BorderContour, PlainRectangleRunsAlongTheFrame) {
  const ContourRails rails = railsFor(rectangleParams(), 400, 300, 0, 0);
  // 41 columns give 42 rails because index 0 is an unused default entry.
  ASSERT_EQ(rails.size(), 42u);
  EXPECT_EQ(rails[0], RailColumn{});
  for (int32_t k = 1; k <= 41; ++k) {
    // Columns are spread evenly: k = 1 lands on x = 0, k = 21 on 200 and k = 41 on 400; 400 / 40
    // is exactly 10, so rounding changes nothing here.
    const int32_t x = roundHalfEven(400.0 * (k - 1) / 40);
    // With no shape set, edge A runs along the top (y = 0) and edge B along the bottom (y = 300),
    // so each rail is a full-height vertical line.
    EXPECT_EQ(rails[static_cast<size_t>(k)], (RailColumn{x, 0, x, 300})) << k;
  }
}

TEST(BorderContour, UnknownVariantsLeaveThePlainRectangle) {
  RunParameters g = rectangleParams();
  // Variant numbers the catalogue has no entry for add nothing, even with a parameter of 50 each.
  g.firstShape = 42;
  g.secondShape = -1;
  g.firstShapeParameter1 = g.secondShapeParameter1 = 50;
  EXPECT_EQ(railsFor(g, 400, 300, 0, 0), railsFor(rectangleParams(), 400, 300, 0, 0));
}

TEST(BorderContour, SumOfComponentsIsCutToTheFrame) {
  RunParameters g = rectangleParams();
  g.firstShape = g.secondShape = 0;
  g.firstShapeParameter1 = g.secondShapeParameter1 = 80;  // 0.8 W from each component
  ShapeContour border;
  border.buildProfiles(g);
  ASSERT_EQ(border.upperProfile().size(), 41u);
  // Each variant-0 component adds 0.8 × 13 = 10.4. Their sum, 20.8, exceeds the depth of 13, so
  // every upper value is held at 13 and the lower profile stays 0.
  for (float u : border.upperProfile()) EXPECT_FLOAT_EQ(u, 13.0f);
  for (float d : border.lowerProfile()) EXPECT_FLOAT_EQ(d, 0.0f);
}

TEST(BorderContour, PerspectiveCollapsesOneEndOntoTheMiddleLine) {
  RunParameters g = rectangleParams();
  g.firstShapeParameter1 = 20;  // U = 2.6
  g.firstShapeParameter2 = 40;  // D = 5.2
  ShapeContour border;

  // Perspective 100 pulls the last column (index 40) onto the middle line, 13 / 2 = 6.5, in both
  // profiles, and leaves column 0 at U = 2.6. Column 20 moves halfway: 2.6 + (6.5 − 2.6) / 2 =
  // 4.55.
  g.perspective = 100;
  border.buildProfiles(g);
  EXPECT_FLOAT_EQ(border.upperProfile()[40], 6.5f);
  EXPECT_FLOAT_EQ(border.lowerProfile()[40], 6.5f);
  EXPECT_FLOAT_EQ(border.upperProfile()[0], 2.6f);
  EXPECT_FLOAT_EQ(border.upperProfile()[20], 4.55f);  // halfway: pulled halfway

  // Perspective 0 mirrors this: column 0 collapses to 6.5 and the last column keeps D = 5.2.
  g.perspective = 0;
  border.buildProfiles(g);
  EXPECT_FLOAT_EQ(border.upperProfile()[0], 6.5f);
  EXPECT_FLOAT_EQ(border.lowerProfile()[0], 6.5f);
  EXPECT_FLOAT_EQ(border.lowerProfile()[40], 5.2f);
}

TEST(BorderContour, DistortionShearsTheEdgesHorizontally) {
  RunParameters g = rectangleParams();
  struct Case {
    int32_t distortion, aStart, bStart;
  };
  // With the frame at (10, 20), distortion 30 starts edge B 80 pixels right of edge A and 70 does
  // the reverse. Both edges then span 320 = 400 − 80 pixels to the last column.
  for (const Case c : {Case{30, 10, 90}, Case{70, 90, 10}}) {
    g.distortion = c.distortion;
    const ContourRails rails = railsFor(g, 400, 300, 10, 20);
    EXPECT_EQ(rails[1].xu, c.aStart) << c.distortion;
    EXPECT_EQ(rails[1].xd, c.bStart) << c.distortion;
    EXPECT_EQ(rails[41].xu, c.aStart + 320) << c.distortion;
    EXPECT_EQ(rails[41].xd, c.bStart + 320) << c.distortion;
  }
}

TEST(BorderContour, VerticalPlacementShiftsTheSideEdges) {
  RunParameters g = rectangleParams();
  g.columnsLeftToRight = 0;
  g.distortion = 30;
  // Laid out vertically, rails step down from y = 20 over the 300-pixel height. Each rail is a
  // horizontal line across the full width, from x = 10 to 410.
  const ContourRails rails = railsFor(g, 400, 300, 10, 20);
  for (int32_t k = 1; k <= 41; ++k) {
    const RailColumn& c = rails[static_cast<size_t>(k)];
    EXPECT_EQ(c.yu, 20 + roundHalfEven(300.0 * (k - 1) / 40)) << k;
    EXPECT_EQ(c.yd, c.yu);
    EXPECT_EQ(c.xu, 10);
    EXPECT_EQ(c.xd, 10 + 80 + 320);
  }
}

TEST(BorderContour, VerticalRowsOfTallRectanglesDoNotOverflow) {
  RunParameters g = rectangleParams();
  g.columnsLeftToRight = 0;
  g.columnCount = 50001;  // ly * i reaches 5e9
  const ContourRails rails = railsFor(g, 100, 100000, 0, 0);
  // Rail 25001 must land on 100000 × 25000 / 50000 = 50000, and a product of that size does not
  // fit in int32_t.
  EXPECT_EQ(rails[50001].yu, 100000);
  EXPECT_EQ(rails[25001].yu, 50000);
}

TEST(BorderContour, TurnsMirrorAndSwapTheProfiles) {
  RunParameters g = rectangleParams();
  g.firstShape = 33;  // trapezoid: U rises 0 -> 2.6, D rises 0 -> 5.2
  g.firstShapeParameter1 = 20;
  g.firstShapeParameter2 = 40;
  struct Case {
    int32_t turn;
    RailColumn first, last;
  };
  // ly = 130 over W = 13: one contour unit is 10 pixels.
  const Case cases[] = {
      {1, {0, 0, 0, 130}, {400, 26, 400, 78}},
      {2, {0, 26, 0, 78}, {400, 0, 400, 130}},
      {3, {0, 0, 0, 130}, {400, 52, 400, 104}},
      {4, {0, 52, 0, 104}, {400, 0, 400, 130}},
  };
  // Turn 1 is as built: the last column has U 2.6 at y 26 and D 5.2 measured up from the bottom,
  // 130 − 52 = 78. Turn 2 mirrors the columns end for end. Turn 3 swaps U and D (52 above, 130 −
  // 26 = 104 below). Turn 4 does both.
  for (const Case& c : cases) {
    g.turn = c.turn;
    const ContourRails rails = railsFor(g, 400, 130, 0, 0);
    EXPECT_EQ(rails[1], c.first) << c.turn;
    EXPECT_EQ(rails[41], c.last) << c.turn;
  }
}

TEST(BorderContour, OutlineWritesEdgeAForwardEdgeBBackAndCloses) {
  RunParameters g = rectangleParams();
  // Two columns make a five-point outline: edge A left to right along the top, edge B back along
  // the bottom, then the first point again.
  g.columnCount = 2;
  ShapeContour border;
  border.buildProfiles(g);
  Route route(1, RoutePoint{7, 7, 7, 7});  // stale content is replaced
  border.outline(400, 300, 0, 0, route);
  const Route expected = {{0, 0, 0, 0}, {400, 0, 0, 0}, {400, 300, 0, 0}, {0, 300, 0, 0}, {0, 0, 0, 0}};
  EXPECT_EQ(route, expected);
}

TEST(BorderContour, OutlineReusesTheRouteStorage) {
  ShapeContour border;
  border.buildProfiles(rectangleParams());
  Route route;
  route.reserve(500);
  const RoutePoint* storage = route.data();
  border.outline(400, 300, 0, 0, route);
  // 41 points of edge A, 41 of edge B and the closing repeat make 83.
  EXPECT_EQ(route.size(), 83u);
  // The unchanged data pointer shows outline refills the vector within its reserved capacity
  // instead of reallocating.
  EXPECT_EQ(route.data(), storage);
  border.outline(200, 100, 5, 5, route);
  EXPECT_EQ(route.data(), storage);
  EXPECT_GE(route.capacity(), 500u);
}

TEST(BorderContour, SmallestContourHasTwoColumns) {
  RunParameters g = rectangleParams();
  g.columnCount = 2;
  g.rowCount = 0;
  g.firstShape = 3;
  const ContourRails rails = railsFor(g, 10, 10, 0, 0);
  ASSERT_EQ(rails.size(), 3u);
  EXPECT_EQ(rails[1].xu, 0);
  EXPECT_EQ(rails[2].xu, 10);
}

// outline() and placeRails() give the same nodes: edge A in
// column order, edge B reversed, for every variant, orientation and turn.
TEST(BorderContour, OutlineAndRailsAgreeForEveryVariant) {
  RunParameters g = rectangleParams();
  // 17 columns give 18 rails (slot 0 unused) and 17 + 17 + 1 = 35 route points.
  g.columnCount = 17;
  g.secondShapeParameter1 = 10;
  g.secondShapeParameter2 = 20;
  g.secondShapeParameter3 = 30;
  g.distortion = 35;
  g.perspective = 70;
  ShapeContour border;
  for (int32_t variant = 0; variant < kShapeVariantCount; ++variant) {
    g.firstShape = variant;
    // Multiplying by 7 modulo the count pairs each first variant with a different second one
    // across the loop.
    g.secondShape = (variant * 7) % kShapeVariantCount;
    g.firstShapeParameter1 = 30;
    g.firstShapeParameter2 = 60;
    g.firstShapeParameter3 = 40;
    for (int32_t orient : {0, 1}) {
      for (int32_t turn = 1; turn <= 4; ++turn) {
        g.columnsLeftToRight = orient;
        g.turn = turn;
        border.buildProfiles(g);
        ContourRails rails;
        Route route;
        border.placeRails(300, 200, 15, 25, rails);
        border.outline(300, 200, 15, 25, route);
        ASSERT_EQ(rails.size(), 18u);
        ASSERT_EQ(route.size(), 35u);
        for (size_t i = 0; i < 17; ++i) {
          const RailColumn& c = rails[i + 1];
          ASSERT_EQ(route[i].x, c.xu) << variant << " " << orient << " " << turn << " " << i;
          ASSERT_EQ(route[i].y, c.yu) << variant << " " << orient << " " << turn << " " << i;
          // Edge B runs backwards in the route: column i's lower point sits at 33 − i, so column
          // 0's is at 33, just before the closing point at 34.
          ASSERT_EQ(route[33 - i].x, c.xd) << variant << " " << orient << " " << turn << " " << i;
          ASSERT_EQ(route[33 - i].y, c.yd) << variant << " " << orient << " " << turn << " " << i;
        }
        ASSERT_EQ(route[34], route[0]);
      }
    }
  }
}

}  // namespace
}  // namespace zefrin
