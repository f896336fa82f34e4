/*
 * Keeps the Manual mode node grid and its links. activate lays the nodes out for a window size and
 * rebuilds them when the counts change. press runs a two-click cycle through pending_, and connect
 * or connectRecord add links, which connectionText writes out as fixed-width records. Each link is
 * held twice: as a KeyedLink in links_, keyed by the two node indices, and as matching entries in
 * both nodes' connectedTo lists, which press and connect keep in step. Node list positions, which
 * press returns, are not node indices, which keys and connectedTo hold.
 */
#include "shapes/manual_connections.h"

#include <algorithm>

#include "platform/numbers.h"
#include "shapes/connection_class.h"

namespace zefrin {

namespace {

// The decimal text of value, zero-padded on the left to `width`; a minus
// sign stays in front of the digits, after the padding.
std::string padded(int32_t value, size_t width) {
  // Example: padded(-1, 10) gives "00000000-1", and padded(123, 2) gives "123", because a longer
  // text is never cut.
  std::string text = std::to_string(value);
  if (text.size() < width) text.insert(0, width - text.size(), '0');
  return text;
}

bool sameSide(const ManualNode& a, const ManualNode& b, NodeSide side) { return a.side == side && b.side == side; }

void unlink(ManualNode& node, int32_t index) {
  auto& list = node.connectedTo;
  // Removes every occurrence of index, not just the first.
  list.erase(std::remove(list.begin(), list.end(), index), list.end());
}

}  // namespace

bool ManualConnections::activate(GenerationSettings& settings, int32_t windowWidth, int32_t windowHeight) {
  // The comparison runs before clamping, so an out-of-range count reads as a change. It is then
  // written back clamped, so the next activation with the same settings sees no change.
  const bool countsChanged = settings.rowCount != rows_ || settings.columnCount != columns_;
  // A window needs two columns to space them; fewer cannot come from the
  // dialogs, but the counts are held to what the nodes can show either way.
  columns_ = std::clamp(settings.columnCount, 2, kMaxColumns);
  rows_ = std::clamp(settings.rowCount, 0, kMaxRows);
  settings.columnCount = columns_;
  settings.rowCount = rows_;

  // Example: a 500 x 400 window with 5 columns and 3 rows gives right 470, columnSpacing 112.5,
  // rowSpacing round(280 / 4) = 70 and bottom 20 + 70 * 4 = 300.
  layout_.right = ManualLayout::kLeft + 0.9 * windowWidth;
  const double bottom = ManualLayout::kTop + 0.7 * windowHeight;
  layout_.columnSpacing = (layout_.right - ManualLayout::kLeft) / (columns_ - 1);
  // Dividing by rows + 1 keeps the top and bottom lines free for the column nodes; rounding here
  // can make layout_.bottom differ from the unrounded bottom.
  layout_.rowSpacing = roundHalfEven((bottom - ManualLayout::kTop) / (rows_ + 1));
  layout_.bottom = ManualLayout::kTop + layout_.rowSpacing * (rows_ + 1);
  pending_ = -1;

  if (countsChanged) {
    links_.clear();
    buildNodes();
  } else {
    // Same nodes and links; only where they sit follows the window's size.
    placeNodes();
  }
  return countsChanged;
}

void ManualConnections::clear() {
  links_.clear();
  buildNodes();
}

void ManualConnections::buildNodes() {
  nodes_.clear();
  pending_ = -1;
  for (int32_t i = 1; i <= columns_; ++i) {
    // Pushing the nodes in this order makes each node's list position equal its index minus 1: for
    // example, top i sits at 2i - 2.
    nodes_.push_back({0, 0, NodeSide::Top, i, 2 * i - 1, {}});
    nodes_.push_back({0, 0, NodeSide::Bottom, i, 2 * i, {}});
  }
  for (int32_t i = 1; i <= rows_; ++i) {
    nodes_.push_back({0, 0, NodeSide::Left, i, 2 * i + 2 * columns_ - 1, {}});
    nodes_.push_back({0, 0, NodeSide::Right, i, 2 * i + 2 * columns_, {}});
  }
  placeNodes();
}

void ManualConnections::placeNodes() {
  for (ManualNode& node : nodes_) {
    const int32_t i = node.position;
    switch (node.side) {
      case NodeSide::Top:
      case NodeSide::Bottom:
        // Each x is rounded from the unrounded spacing, so rounding errors do not add up across
        // the columns.
        node.x = roundHalfEven(ManualLayout::kLeft + layout_.columnSpacing * (i - 1));
        node.y = node.side == NodeSide::Top ? ManualLayout::kTop : layout_.bottom;
        break;
      case NodeSide::Left:
      case NodeSide::Right:
        node.x = node.side == NodeSide::Left ? ManualLayout::kLeft : roundHalfEven(layout_.right);
        node.y = ManualLayout::kTop + i * layout_.rowSpacing;
        break;
    }
  }
}

int32_t ManualConnections::nodeAt(int32_t x, int32_t y) const {
  for (size_t n = 0; n < nodes_.size(); ++n) {
    const int64_t dx = int64_t{x} - nodes_[n].x;
    const int64_t dy = int64_t{y} - nodes_[n].y;
    // Squares are taken in 64 bits, so far-off points cannot overflow; where circles overlap, the
    // node earlier in the list wins.
    if (dx * dx + dy * dy <= kNodeRadius * kNodeRadius) return static_cast<int32_t>(n);
  }
  return -1;
}

ManualLink ManualConnections::linkBetween(const ManualNode& a, const ManualNode& b) const {
  // Order the pair so that the side with the lower code comes first: top
  // before bottom before left before right.
  const ManualNode& p = static_cast<int32_t>(a.side) <= static_cast<int32_t>(b.side) ? a : b;
  // Compares addresses, so q is the other node even when both nodes share a side.
  const ManualNode& q = &p == &a ? b : a;
  ManualLink link;
  const auto sides = [&](NodeSide first, NodeSide second) { return p.side == first && q.side == second; };
  if (sides(NodeSide::Top, NodeSide::Left)) {
    link = {1, p.position, q.position};
  } else if (sides(NodeSide::Bottom, NodeSide::Left)) {
    link = {2, p.position, q.position};
  } else if (sides(NodeSide::Top, NodeSide::Right)) {
    link = {3, p.position, q.position};
  } else if (sides(NodeSide::Bottom, NodeSide::Right)) {
    link = {4, p.position, q.position};
  } else if (sides(NodeSide::Top, NodeSide::Top) || sides(NodeSide::Bottom, NodeSide::Bottom)) {
    // Top-top and bottom-bottom links sort their ends by position, so the click order does not
    // change the link; the other classes follow side order.
    link = {p.side == NodeSide::Top ? 5 : 6, std::min(p.position, q.position), std::max(p.position, q.position)};
  } else if (sides(NodeSide::Top, NodeSide::Bottom)) {
    link = {7, p.position, q.position};
  } else if (sides(NodeSide::Left, NodeSide::Right)) {
    link = {8, q.position, p.position};  // the right end first
  }
  return link;  // left-left and right-right: class 0
}

std::string ManualConnections::keyOf(const ManualNode& a, const ManualNode& b) {
  // Example: nodes with indices 7 and 3 give "3-7" in either order.
  return std::to_string(std::min(a.index, b.index)) + "-" + std::to_string(std::max(a.index, b.index));
}

ManualConnections::Press ManualConnections::press(int32_t x, int32_t y) {
  const int32_t hit = nodeAt(x, y);
  // A miss leaves any pending node pending.
  if (hit < 0) return {};
  if (pending_ < 0) {
    pending_ = hit;
    return {PressKind::Pending, hit, -1};
  }
  const int32_t first = pending_;
  // Any press on a second node clears the pending node, whatever that press turns out to be.
  pending_ = -1;
  const ManualNode& p = nodes_[static_cast<size_t>(first)];
  const ManualNode& q = nodes_[static_cast<size_t>(hit)];
  if (hit == first || sameSide(p, q, NodeSide::Left) || sameSide(p, q, NodeSide::Right)) {
    return {PressKind::Released, first, hit};
  }
  const auto& linked = q.connectedTo;
  // Looking in q's list is enough, because connect and this branch always update both lists
  // together.
  if (std::find(linked.begin(), linked.end(), p.index) != linked.end()) {
    const std::string key = keyOf(p, q);
    std::erase_if(links_, [&](const KeyedLink& k) { return k.key == key; });
    unlink(nodes_[static_cast<size_t>(hit)], p.index);
    unlink(nodes_[static_cast<size_t>(first)], q.index);
    return {PressKind::Disconnected, first, hit};
  }
  // Nothing is linked yet; the caller passes these list positions to connect together with a
  // colour and a width.
  return {PressKind::Connectable, first, hit};
}

bool ManualConnections::connect(int32_t first, int32_t second, Colour colour, int32_t width) {
  const auto count = static_cast<int32_t>(nodes_.size());
  // Every check runs before any state changes, so a refusal leaves the nodes and links untouched.
  if (first < 0 || second < 0 || first >= count || second >= count || first == second) return false;
  if (width < 1 || width > kMaxWidth) return false;
  if (colour != -1 && (colour < 0 || colour > 0xFFFFFF)) return false;
  ManualNode& p = nodes_[static_cast<size_t>(first)];
  ManualNode& q = nodes_[static_cast<size_t>(second)];
  ManualLink link = linkBetween(p, q);
  // Left-left and right-right pairs give class 0 and are refused.
  if (link.connectionClass == 0) return false;
  const std::string key = keyOf(p, q);
  if (std::any_of(links_.begin(), links_.end(), [&](const KeyedLink& k) { return k.key == key; })) {
    return false;
  }
  link.colour = colour;
  link.width = width;
  p.connectedTo.push_back(q.index);
  q.connectedTo.push_back(p.index);
  links_.push_back({key, link});
  return true;
}

int32_t ManualConnections::nodeOn(NodeSide side, int32_t position) const {
  for (size_t n = 0; n < nodes_.size(); ++n) {
    if (nodes_[n].side == side && nodes_[n].position == position) return static_cast<int32_t>(n);
  }
  return -1;
}

bool ManualConnections::connectRecord(const ManualLink& link) {
  // The sides of the first and the second end, by class.
  static constexpr NodeSide kEnds[8][2] = {
      {NodeSide::Top, NodeSide::Left},     {NodeSide::Bottom, NodeSide::Left}, {NodeSide::Top, NodeSide::Right},
      {NodeSide::Bottom, NodeSide::Right}, {NodeSide::Top, NodeSide::Top},     {NodeSide::Bottom, NodeSide::Bottom},
      {NodeSide::Top, NodeSide::Bottom},   {NodeSide::Right, NodeSide::Left},
  };
  if (!isConnectionClass(link.connectionClass)) return false;
  // Class k reads row k - 1; class 8 puts the first end on the right side, matching linkBetween's
  // right-end-first order.
  const NodeSide* sides = kEnds[link.connectionClass - 1];
  const int32_t first = nodeOn(sides[0], link.firstEnd);
  const int32_t second = nodeOn(sides[1], link.secondEnd);
  // A position beyond the current rows or columns finds no node and is refused.
  if (first < 0 || second < 0) return false;
  return connect(first, second, link.colour, link.width);
}

std::vector<ManualLink> ManualConnections::links() const {
  std::vector<ManualLink> result;
  result.reserve(links_.size());
  for (const KeyedLink& k : links_) result.push_back(k.link);
  return result;
}

std::string ManualConnections::connectionText() const {
  std::string text;
  // Each record is 2 + 2 + 2 + 10 + 3 = 19 characters long.
  text.reserve(links_.size() * 19);
  for (const KeyedLink& k : links_) text += connectionRecord(k.link);
  return text;
}

std::string connectionRecord(const ManualLink& link) {
  // Example: class 3, ends 2 and 5, colour -1 and width 4 give "030205" + "00000000-1" + "004".
  return padded(link.connectionClass, 2) + padded(link.firstEnd, 2) + padded(link.secondEnd, 2) +
         padded(link.colour, 10) + padded(link.width, 3);
}

}  // namespace zefrin
