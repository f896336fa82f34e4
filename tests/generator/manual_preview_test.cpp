/*
 * Checks ManualPreview::lines, which draws the links of a ManualConnections model as PreviewLine
 * objects. The fixture opens the model at 500 by 400 and links nodes found by side and position.
 * For each link it records the two node centres as an ordered pair in ends, so lines can be
 * matched to links whichever way they run.
 */
#include "generator/manual_preview.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

#include "generator/manual_connection_text.h"
#include "support/test_services.h"

namespace zefrin {
namespace {

using Point = std::pair<int32_t, int32_t>;

class ManualPreviewTest : public ::testing::Test {
 protected:
  ManualPreviewTest() : preview(services.services()) {}

  void open(int32_t columns, int32_t rows) {
    settings.columnCount = columns;
    settings.rowCount = rows;
    model.activate(settings, 500, 400);
  }
  int32_t nodeOf(NodeSide side, int32_t position) const {
    const auto& nodes = model.nodes();
    const auto it = std::find_if(nodes.begin(), nodes.end(),
                                 [&](const ManualNode& n) { return n.side == side && n.position == position; });
    // Returns an index into model.nodes() for the node with the given side and position.
    return static_cast<int32_t>(it - nodes.begin());
  }
  Point centre(int32_t node) const {
    const ManualNode& n = model.nodes()[static_cast<size_t>(node)];
    return {n.x, n.y};
  }
  void link(NodeSide a, int32_t pa, NodeSide b, int32_t pb, Colour colour = -1, int32_t width = 1) {
    ASSERT_TRUE(model.connect(nodeOf(a, pa), nodeOf(b, pb), colour, width));
    // minmax orders the two centres, so a line drawn in either direction yields the same pair.
    ends.insert(std::minmax(centre(nodeOf(a, pa)), centre(nodeOf(b, pb))));
  }

  testing::TestServices services;
  ManualPreview preview;
  GenerationSettings settings;
  ManualConnections model;
  std::set<std::pair<Point, Point>> ends;
};

TEST_F(ManualPreviewTest, LinesBetweenTopAndBottomNodesEndOnThoseNodes) {
  // Settings that would bend, turn and colour a run; the preview ignores them.
  settings.firstShape = 7;
  settings.turn = 3;
  settings.rotationDegrees = 90;
  settings.coloursAlongLine = 1;
  open(41, 12);
  link(NodeSide::Top, 5, NodeSide::Bottom, 5);
  link(NodeSide::Top, 2, NodeSide::Top, 9);
  link(NodeSide::Bottom, 10, NodeSide::Bottom, 20);
  link(NodeSide::Top, 30, NodeSide::Bottom, 35);
  const std::vector<PreviewLine> lines = preview.lines(settings, model);
  ASSERT_EQ(lines.size(), 4u);
  std::set<std::pair<Point, Point>> found;
  for (const PreviewLine& line : lines) {
    ASSERT_GE(line.points.size(), 2u);
    const Point first{line.points.front().x, line.points.front().y};
    const Point last{line.points.back().x, line.points.back().y};
    found.insert(std::minmax(first, last));
    for (const LinePoint& p : line.points) {
      // Every point must stay inside the box from 20 to 470 across and 20 to 306 down.
      EXPECT_TRUE(p.x >= 20 && p.x <= 470 && p.y >= 20 && p.y <= 306) << p.x << "," << p.y;
    }
    EXPECT_EQ(line.colour, -1);
    EXPECT_EQ(line.width, 1);
  }
  EXPECT_EQ(found, ends);
}

TEST_F(ManualPreviewTest, ASideToSideLineRunsAlongTheMiddleRow) {
  open(10, 1);
  link(NodeSide::Left, 1, NodeSide::Right, 1);
  const std::vector<PreviewLine> lines = preview.lines(settings, model);
  ASSERT_EQ(lines.size(), 1u);
  const int32_t middle = centre(nodeOf(NodeSide::Left, 1)).second;
  // A side-to-side line spans the same x range, 20 to 470, as the bounds checked above.
  EXPECT_EQ(lines[0].points.front().x, 20);
  EXPECT_EQ(lines[0].points.back().x, 470);
  for (const LinePoint& p : lines[0].points) EXPECT_EQ(p.y, middle);
}

TEST_F(ManualPreviewTest, KeepsTheLinkColourAndCapsThePenWidth) {
  open(8, 3);
  // A width of 50 is above the preview cap, while 7 is below it.
  link(NodeSide::Top, 1, NodeSide::Top, 3, 0x0000FF, 50);
  link(NodeSide::Bottom, 1, NodeSide::Bottom, 3, -1, 7);
  const std::vector<PreviewLine> lines = preview.lines(settings, model);
  ASSERT_EQ(lines.size(), 2u);  // class 5 is laid out before class 6
  EXPECT_EQ(lines[0].colour, 0x0000FF);
  EXPECT_EQ(lines[0].width, ManualPreview::kMaxPreviewWidth);
  EXPECT_EQ(lines[1].colour, -1);
  EXPECT_EQ(lines[1].width, 7);
  // An empty model gives no lines.
  EXPECT_TRUE(preview.lines(settings, ManualConnections{}).empty());
}

TEST_F(ManualPreviewTest, TheWindowsTextReadsBackAsItsLinks) {
  open(40, 35);
  // Extreme values test the field widths: 0xFFFFFF fills the colour field and 999 fills the
  // 3-digit width field.
  link(NodeSide::Top, 40, NodeSide::Left, 35, 0xFFFFFF, 999);
  link(NodeSide::Right, 1, NodeSide::Bottom, 1);
  link(NodeSide::Right, 12, NodeSide::Left, 3, 0, 12);
  const ManualTextReading reading = readManualConnectionText(model.connectionText());
  ASSERT_TRUE(reading.error.empty()) << reading.error;
  const std::vector<ManualLink> links = model.links();
  ASSERT_EQ(reading.records.size(), links.size());
  for (size_t i = 0; i < links.size(); ++i) {
    const ManualRecord& r = reading.records[i];
    // Records come back in the same order as links(), and each field matches.
    EXPECT_EQ((ManualLink{r.connectionClass, r.firstEnd, r.secondEnd, r.colour, r.width}), links[i]) << i;
  }
}

}  // namespace
}  // namespace zefrin
