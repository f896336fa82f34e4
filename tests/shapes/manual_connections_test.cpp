/*
 * Tests ManualConnections, which links nodes around the edge of a window by hand. activate caps
 * the column and row counts taken from GenerationSettings, writes them back, and lays out top,
 * bottom, left and right nodes in pixels. press hit-tests a click against those nodes and keeps a
 * pending first node between presses; connect or connectRecord then adds a link. connectionText
 * lists the links as fixed-width records in the order they were made. Links survive activation
 * until the counts change.
 */
#include "shapes/manual_connections.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace zefrin {
namespace {

// A 500 x 400 window: columns 11.54 pixels apart from x = 20 to 470, rows
// round(280 / 13) = 22 pixels apart, so the bottom row sits at 20 + 13 * 22 = 306.
constexpr int32_t kWidth = 500;
constexpr int32_t kHeight = 400;

class ManualConnectionsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    settings.columnCount = 41;
    settings.rowCount = 12;
    model.activate(settings, kWidth, kHeight);
  }
  // Linear search by side and position; it throws, failing the test, when no node has that
  // position.
  const ManualNode& node(NodeSide side, int32_t position) const {
    for (const ManualNode& n : model.nodes()) {
      if (n.side == side && n.position == position) return n;
    }
    throw std::out_of_range("no such node");
  }
  // Presses the exact pixel centre of the node.
  ManualConnections::Press click(NodeSide side, int32_t position) {
    const ManualNode& n = node(side, position);
    return model.press(n.x, n.y);
  }
  // Clicks two nodes and links them when they may be linked.
  ManualConnections::Press clickPair(NodeSide a, int32_t pa, NodeSide b, int32_t pb, Colour colour = -1,
                                     int32_t width = 1) {
    click(a, pa);
    const auto press = click(b, pb);
    // A Connectable press still needs connect to make the link, while a Disconnected one has
    // already removed it; the kind is returned for the caller to check.
    if (press.kind == ManualConnections::PressKind::Connectable) {
      EXPECT_TRUE(model.connect(press.first, press.second, colour, width));
    }
    return press;
  }

  GenerationSettings settings;
  ManualConnections model;
};

TEST_F(ManualConnectionsTest, ActivationCapsTheCountsAndLaysOutTheNodes) {
  // The column count of 41 is cut to 40.
  EXPECT_EQ(model.columns(), 40);
  EXPECT_EQ(model.rows(), 12);
  EXPECT_EQ(settings.columnCount, 40);  // written back
  EXPECT_EQ(settings.rowCount, 12);
  ASSERT_EQ(model.nodes().size(), 2u * 40 + 2u * 12);
  // Creation order: top and bottom pairs per column, then left and right pairs.
  EXPECT_EQ(model.nodes()[0].side, NodeSide::Top);
  // List positions: top k at 2(k − 1), bottom k at 2(k − 1) + 1, left r at 80 + 2(r − 1) and right
  // r at 81 + 2(r − 1).
  EXPECT_EQ(model.nodes()[1].side, NodeSide::Bottom);
  EXPECT_EQ(model.nodes()[80].side, NodeSide::Left);
  EXPECT_EQ(model.nodes()[81].side, NodeSide::Right);

  struct Expected {
    NodeSide side;
    int32_t position, x, y, index;
  };
  // index is the list position plus one, so top 3 at 4 has index 5 and right 12 at 103 has 104.
  // Top 3 lies at x = 20 + 2 × 11.54 ≈ 43, and left 7 at y = 20 + 7 × 22 = 174.
  for (const Expected& e : std::vector<Expected>{{NodeSide::Top, 1, 20, 20, 1},
                                                 {NodeSide::Top, 3, 43, 20, 5},
                                                 {NodeSide::Bottom, 40, 470, 306, 80},
                                                 {NodeSide::Left, 7, 20, 174, 93},
                                                 {NodeSide::Right, 12, 470, 284, 104}}) {
    const ManualNode& n = node(e.side, e.position);
    EXPECT_EQ(n.x, e.x) << e.position;
    EXPECT_EQ(n.y, e.y) << e.position;
    EXPECT_EQ(n.index, e.index) << e.position;
  }
  EXPECT_EQ(model.layout().bottom, 306);
}

TEST_F(ManualConnectionsTest, RecordsLinkTheNodesTheyNameAsClicksWould) {
  // One link of every class, clicked in the order that reverses some ends.
  clickPair(NodeSide::Left, 2, NodeSide::Top, 1);
  clickPair(NodeSide::Bottom, 4, NodeSide::Left, 12);
  clickPair(NodeSide::Top, 40, NodeSide::Right, 1);
  clickPair(NodeSide::Right, 5, NodeSide::Bottom, 6, 0x123456, 7);
  clickPair(NodeSide::Top, 9, NodeSide::Top, 8);
  clickPair(NodeSide::Bottom, 2, NodeSide::Bottom, 30);
  clickPair(NodeSide::Bottom, 11, NodeSide::Top, 12);
  clickPair(NodeSide::Left, 3, NodeSide::Right, 4);
  ASSERT_EQ(model.links().size(), 8u);

  GenerationSettings same;
  same.columnCount = 40;
  same.rowCount = 12;
  ManualConnections restored;
  restored.activate(same, 300, 200);  // the window's size does not matter
  // Records hold positions, not pixels, so they link the same nodes in a window of another size.
  for (const ManualLink& link : model.links()) EXPECT_TRUE(restored.connectRecord(link));
  EXPECT_EQ(restored.connectionText(), model.connectionText());
  // Connected as by clicks: clicking a restored pair again disconnects it.
  for (const ManualNode& n : restored.nodes()) {
    if (n.side == NodeSide::Top && n.position == 40) {
      // connectedTo holds node indices, which depend only on the counts.
      EXPECT_EQ(n.connectedTo, node(NodeSide::Top, 40).connectedTo);
    }
  }
  // With the counts unchanged the link is kept, and only the nodes move onto the pixel places that
  // node() reads from model.
  restored.activate(same, kWidth, kHeight);  // the test window's layout, to click in
  const ManualNode& top = node(NodeSide::Top, 40);
  const ManualNode& right = node(NodeSide::Right, 1);
  restored.press(top.x, top.y);
  // Pressing both ends of a linked pair removes the link instead of adding a second one.
  EXPECT_EQ(restored.press(right.x, right.y).kind, ManualConnections::PressKind::Disconnected);
  // Once removed, the same pair can be linked again from a record.
  ASSERT_TRUE(restored.connectRecord({3, 40, 1, -1, 1}));

  // What has no place: ends beyond the nodes, a pair already linked, no such
  // class, a width the record cannot hold. Nothing changes then.
  const std::string before = restored.connectionText();
  // {1, 1, 2} is the Top 1–Left 2 link made first in this test. Classes 0 and 9 lie outside 1 to
  // 8, and position 0 or a position past 40 columns or 12 rows has no node.
  for (const ManualLink& bad : std::vector<ManualLink>{{1, 41, 1, -1, 1},
                                                       {2, 1, 13, -1, 1},
                                                       {8, 0, 1, -1, 1},
                                                       {1, 1, 2, -1, 1},
                                                       {0, 1, 2, -1, 1},
                                                       {9, 1, 2, -1, 1},
                                                       {7, 1, 1, -1, 1000}}) {
    EXPECT_FALSE(restored.connectRecord(bad)) << connectionRecord(bad);
  }
  EXPECT_EQ(restored.connectionText(), before);
}

TEST_F(ManualConnectionsTest, LinksSurviveActivationUntilTheCountsChange) {
  clickPair(NodeSide::Top, 3, NodeSide::Left, 7);
  click(NodeSide::Top, 5);  // pending
  // Same counts, another size: links kept, nodes moved, pending released.
  EXPECT_FALSE(model.activate(settings, 2 * kWidth, kHeight));
  EXPECT_EQ(model.links().size(), 1u);
  EXPECT_EQ(model.pendingNode(), -1);
  // Bottom 40 moves from x = 470 to 920 in the window twice as wide.
  EXPECT_EQ(node(NodeSide::Bottom, 40).x, 920);
  // Clicking the same two nodes at their new places removes the link.
  EXPECT_EQ(clickPair(NodeSide::Top, 3, NodeSide::Left, 7).kind, ManualConnections::PressKind::Disconnected);

  clickPair(NodeSide::Top, 3, NodeSide::Left, 7);
  settings.rowCount = 5;
  // A new row count makes activate return true and drop every link.
  EXPECT_TRUE(model.activate(settings, kWidth, kHeight));
  EXPECT_TRUE(model.links().empty());
  EXPECT_EQ(model.connectionText(), "");
  EXPECT_EQ(model.nodes().size(), 2u * 40 + 2u * 5);
  for (const ManualNode& n : model.nodes()) EXPECT_TRUE(n.connectedTo.empty());
}

TEST_F(ManualConnectionsTest, ClickingTwoNodesWritesOneRecordAndClickingThemAgainRemovesIt) {
  EXPECT_EQ(click(NodeSide::Top, 3).kind, ManualConnections::PressKind::Pending);
  EXPECT_EQ(model.pendingNode(), 0 + 2 * 2);  // list position of top node 3
  EXPECT_EQ(click(NodeSide::Left, 7).kind, ManualConnections::PressKind::Connectable);
  EXPECT_EQ(model.pendingNode(), -1);
  EXPECT_EQ(model.connectionText(), "");  // nothing until connect
  // connect takes the list positions from the Connectable press: top 3 at 4 and left 7 at 80 + 2 ×
  // 6 = 92.
  EXPECT_TRUE(model.connect(4, 80 + 2 * 6, -1, 1));
  // The record has class 01 (top with left), top position 03 and left position 07, then colour −1
  // right-aligned in ten characters, then width 001.
  EXPECT_EQ(model.connectionText(),
            "010307"
            "00000000-1"
            "001");
  // Each end stores the other's index: left 7 is node 93 and top 3 is node 5.
  EXPECT_EQ(node(NodeSide::Top, 3).connectedTo, std::vector<int32_t>{93});
  EXPECT_EQ(node(NodeSide::Left, 7).connectedTo, std::vector<int32_t>{5});

  // In either order.
  EXPECT_EQ(clickPair(NodeSide::Left, 7, NodeSide::Top, 3).kind, ManualConnections::PressKind::Disconnected);
  EXPECT_EQ(model.connectionText(), "");
  EXPECT_TRUE(node(NodeSide::Top, 3).connectedTo.empty());
  EXPECT_TRUE(node(NodeSide::Left, 7).connectedTo.empty());
}

TEST_F(ManualConnectionsTest, PressesThatMakeNothing) {
  using Kind = ManualConnections::PressKind;
  // The nearest node, top 1 at (20, 20), is 10 pixels off on both axes, outside the hit radius.
  EXPECT_EQ(model.press(30, 30).kind, Kind::Missed);
  EXPECT_EQ(click(NodeSide::Left, 2).kind, Kind::Pending);
  EXPECT_EQ(model.press(300, 300).kind, Kind::Missed);  // a miss keeps the pending node
  EXPECT_EQ(model.pendingNode(), 80 + 2);
  // Two left nodes, or two right ones, are released unlinked, and so is pressing the pending node
  // again; two top or two bottom nodes may be linked.
  EXPECT_EQ(click(NodeSide::Left, 5).kind, Kind::Released);  // left with left
  EXPECT_EQ(model.pendingNode(), -1);
  click(NodeSide::Right, 1);
  EXPECT_EQ(click(NodeSide::Right, 4).kind, Kind::Released);  // right with right
  click(NodeSide::Top, 9);
  EXPECT_EQ(click(NodeSide::Top, 9).kind, Kind::Released);  // the same node
  EXPECT_EQ(model.pendingNode(), -1);
  EXPECT_TRUE(model.links().empty());
  // Nor can connect be talked into those pairs.
  EXPECT_FALSE(model.connect(80, 82, -1, 1));
  EXPECT_FALSE(model.connect(4, 4, -1, 1));
}

TEST_F(ManualConnectionsTest, EachPairOfSidesMakesItsClass) {
  struct Case {
    NodeSide a;
    int32_t pa;
    NodeSide b;
    int32_t pb;
    ManualLink expected;
  };
  using enum NodeSide;
  // Classes by sides: 1 top–left, 2 bottom–left, 3 top–right, 4 bottom–right, 5 top–top, 6
  // bottom–bottom, 7 top–bottom, 8 left–right. In classes 1 to 4 the top or bottom position comes
  // first, two nodes of one side are stored smaller first, and class 7 stores the top position
  // first.
  const std::vector<Case> cases = {
      {Top, 4, Left, 2, {1, 4, 2}},     {Left, 2, Bottom, 6, {2, 6, 2}},  {Top, 9, Right, 3, {3, 9, 3}},
      {Right, 3, Bottom, 1, {4, 1, 3}}, {Top, 12, Top, 7, {5, 7, 12}},    {Bottom, 2, Bottom, 30, {6, 2, 30}},
      {Bottom, 8, Top, 5, {7, 5, 8}},   {Left, 10, Right, 4, {8, 4, 10}},
  };
  for (const Case& c : cases) {
    // clear keeps the nodes, so each case starts with no links on the same layout.
    model.clear();
    clickPair(c.a, c.pa, c.b, c.pb, 0x123456, 17);
    ManualLink expected = c.expected;
    expected.colour = 0x123456;
    expected.width = 17;
    ASSERT_EQ(model.links(), std::vector<ManualLink>{expected}) << c.pa << "-" << c.pb;
  }
  // 0x123456 is 1193046, padded to 0001193046.
  EXPECT_EQ(connectionRecord({5, 7, 12, 0x123456, 17}),
            "050712"
            "0001193046"
            "017");
}

TEST_F(ManualConnectionsTest, TheTextKeepsTheOrderLinksWereMadeIn) {
  clickPair(NodeSide::Top, 1, NodeSide::Bottom, 1);
  // Colour 255 becomes 0000000255, and width 999 fills the three-character field.
  clickPair(NodeSide::Right, 2, NodeSide::Left, 3, 255, 999);
  clickPair(NodeSide::Top, 2, NodeSide::Top, 40);
  EXPECT_EQ(model.connectionText(),
            "070101"
            "00000000-1"
            "001"
            "080203"
            "0000000255"
            "999"
            "050240"
            "00000000-1"
            "001");
  // Removing a link closes its gap, and the links on either side keep their order.
  clickPair(NodeSide::Left, 3, NodeSide::Right, 2);  // removes the middle one
  EXPECT_EQ(model.connectionText(),
            "070101"
            "00000000-1"
            "001"
            "050240"
            "00000000-1"
            "001");
}

TEST_F(ManualConnectionsTest, ConnectRefusesWhatTheTextCannotHold) {
  click(NodeSide::Top, 1);
  const auto press = click(NodeSide::Top, 2);
  // A width of 1000 would need 4 characters of the 3-character field.
  EXPECT_FALSE(model.connect(press.first, press.second, -1, 1000));
  // Width must be 1 to 999 and colour −1 to 0xFFFFFF (16777215) to fit their fields; outside
  // either range nothing is linked.
  EXPECT_FALSE(model.connect(press.first, press.second, -1, 0));
  EXPECT_FALSE(model.connect(press.first, press.second, 0x1000000, 1));
  EXPECT_FALSE(model.connect(press.first, press.second, -2, 1));
  EXPECT_TRUE(model.links().empty());
  EXPECT_TRUE(model.connect(press.first, press.second, 0xFFFFFF, 999));
  // A second link between the same pair is refused.
  EXPECT_FALSE(model.connect(press.first, press.second, -1, 1));  // linked already
  EXPECT_EQ(model.connectionText(),
            "050102"
            "0016777215"
            "999");
}

TEST_F(ManualConnectionsTest, ClearDropsEveryLink) {
  clickPair(NodeSide::Top, 1, NodeSide::Bottom, 1);
  clickPair(NodeSide::Top, 2, NodeSide::Left, 1);
  click(NodeSide::Top, 5);
  model.clear();
  EXPECT_EQ(model.connectionText(), "");
  // clear also releases the pending node.
  EXPECT_EQ(model.pendingNode(), -1);
  EXPECT_EQ(model.nodes().size(), 2u * 40 + 2u * 12);
  for (const ManualNode& n : model.nodes()) EXPECT_TRUE(n.connectedTo.empty());
  // The same pair links afresh.
  EXPECT_EQ(clickPair(NodeSide::Top, 1, NodeSide::Bottom, 1).kind, ManualConnections::PressKind::Connectable);
}

TEST_F(ManualConnectionsTest, HitTestReachesTheRadiusAndPrefersTheFirstNode) {
  const ManualNode& n = node(NodeSide::Left, 4);
  // Left 4 is at list position 80 + 2 × 3 = 86. A point 4 pixels off on one axis still hits it (4²
  // = 16), while one 3 off on both axes misses (3² + 3² = 18).
  EXPECT_EQ(model.nodeAt(n.x + 4, n.y), 80 + 6);
  EXPECT_EQ(model.nodeAt(n.x, n.y - 4), 80 + 6);
  EXPECT_EQ(model.nodeAt(n.x + 3, n.y + 3), -1);  // 18 > 16
  // Nodes that overlap in a narrow window: the first in the list wins.
  GenerationSettings narrow;
  narrow.columnCount = 10;
  narrow.rowCount = 0;
  ManualConnections crowded;
  crowded.activate(narrow, 10, 400);  // columns 1 pixel apart
  // The answer 0 is the first node in the list.
  EXPECT_EQ(crowded.nodeAt(22, 20), 0);
}

TEST(ManualConnectionsCounts, FewColumnsOrNegativeRowsStillLayOut) {
  GenerationSettings settings;
  settings.columnCount = 1;
  settings.rowCount = -3;
  ManualConnections model;
  model.activate(settings, 300, 200);
  // Columns are raised to 2 and negative rows taken as 0, leaving four nodes: a top and a bottom
  // node for each of two columns.
  EXPECT_EQ(model.columns(), 2);
  EXPECT_EQ(model.rows(), 0);
  EXPECT_EQ(model.nodes().size(), 4u);
  EXPECT_EQ(model.nodes()[2].x, 290);  // top node 2 at the right edge
}

}  // namespace
}  // namespace zefrin
