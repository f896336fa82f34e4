/*
 * Checks the two profile primitives. lineHeightAt gives the height at x on the straight line
 * through two points, in either point order and beyond the points. arcHeightAt gives the dome form
 * (kind 0) and the cusp form (kind 1) of an arc, and stays finite on spans of zero or negative
 * width.
 */
#include "shapes/shape_primitives.h"

#include <cmath>

#include <gtest/gtest.h>

namespace zefrin {
namespace {

TEST(Lineval, InterpolatesAndExtrapolatesInEitherPointOrder) {
  // The line from (0, 0) to (10, 5) has slope 0.5, so it is 2 at x 4 and 10 at x 20.
  EXPECT_FLOAT_EQ(lineHeightAt(0, 0, 10, 5, 4), 2.0f);
  EXPECT_FLOAT_EQ(lineHeightAt(10, 5, 0, 0, 4), 2.0f);
  EXPECT_FLOAT_EQ(lineHeightAt(0, 0, 10, 5, 20), 10.0f);
  EXPECT_FLOAT_EQ(lineHeightAt(10, 5, 0, 0, -10), -5.0f);
}

TEST(Lineval, FlatOrVerticalLineGivesFirstY) {
  EXPECT_FLOAT_EQ(lineHeightAt(0, 3, 10, 3, 7), 3.0f);
  EXPECT_FLOAT_EQ(lineHeightAt(4, 3, 4, 9, 7), 3.0f);  // equal x: no division
}

TEST(Arcval, DomeAndCuspValues) {
  // Dome 5.6292 plus cusp 0.8708 is the full height 6.5 at the same x, and both are mirrored about
  // the middle of the span, 20.
  EXPECT_NEAR(arcHeightAt(40, 6.5f, 10, 0), 5.6292f, 1e-4f);
  EXPECT_NEAR(arcHeightAt(40, 6.5f, 10, 1), 0.8708f, 1e-4f);
  EXPECT_NEAR(arcHeightAt(40, 6.5f, 30, 0), 5.6292f, 1e-4f);  // symmetric about the middle
  EXPECT_FLOAT_EQ(arcHeightAt(40, 6.5f, 20, 0), 6.5f);
  EXPECT_FLOAT_EQ(arcHeightAt(40, 6.5f, 0, 1), 0.0f);
}

TEST(Arcval, DomeEndKeepsTheStandInSlope) {
  // 6.5 * sin(pi/2 + arctan 100000): small but not 0.
  const float end = arcHeightAt(40, 6.5f, 0, 0);
  EXPECT_GT(end, 0.0f);
  EXPECT_NEAR(end, 0.000065f, 3e-6f);
}

TEST(Arcval, DegenerateSpansStayFinite) {
  // A span of 0 gives height 0 rather than a division by zero.
  EXPECT_FLOAT_EQ(arcHeightAt(0, 5, 0, 0), 0.0f);
  EXPECT_FLOAT_EQ(arcHeightAt(0, 5, 3, 1), 0.0f);
  for (float x : {-50.0f, -1.0f, 0.0f, 5.0f, 100.0f}) {
    EXPECT_TRUE(std::isfinite(arcHeightAt(-20, 5, x, 0))) << x;
    EXPECT_TRUE(std::isfinite(arcHeightAt(-20, 5, x, 1))) << x;
    EXPECT_TRUE(std::isfinite(arcHeightAt(20, 5, x, 1))) << x;
  }
}

}  // namespace
}  // namespace zefrin
