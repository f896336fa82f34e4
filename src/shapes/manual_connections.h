// The connections of Manual mode, drawn by hand: the contour's nodes as
// small circles on the four sides of a rectangle (columns along the top and
// bottom, side slots down the left and right), the links made by clicking
// two nodes, and the connection text that carries the links to the
// generator: one 19-character record per link -- class (2), first end (2),
// second end (2), colour (10), width (3).
//
// This is the model behind the "Image prototype window"; the window only
// translates clicks and paints what it finds here.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/colour.h"
#include "settings/generation_settings.h"

namespace zefrin {

enum class NodeSide : int32_t { Top = 1, Bottom = 2, Left = 3, Right = 4 };

struct ManualNode {
  int32_t x = 0;  // centre, in window pixels
  int32_t y = 0;
  NodeSide side = NodeSide::Top;
  int32_t position = 1;  // along its side, from 1
  // Unique over all nodes: top i -> 2i - 1, bottom i -> 2i, left i ->
  // 2i + 2C - 1, right i -> 2i + 2C (C columns).
  int32_t index = 0;
  std::vector<int32_t> connectedTo;  // indices of the nodes linked to it
};

// One connection, in the classes of the line store: 1 top-left, 2
// bottom-left, 3 top-right, 4 bottom-right, 5 top-top, 6 bottom-bottom, 7
// top-bottom, 8 right-left. firstEnd and secondEnd are node positions.
struct ManualLink {
  int32_t connectionClass = 0;
  int32_t firstEnd = 0;
  int32_t secondEnd = 0;
  Colour colour = -1;  // -1: colours from the colour set
  int32_t width = 1;
  bool operator==(const ManualLink&) const = default;
};

// Where the nodes sit in a window of a given size. The right column is kept
// unrounded: the preview's pattern area is measured from it.
struct ManualLayout {
  static constexpr int32_t kLeft = 20;
  static constexpr int32_t kTop = 20;
  double right = kLeft;   // 20 + 0.9 * window width
  int32_t bottom = kTop;  // top + rowSpacing * (rows + 1)
  double columnSpacing = 0;
  int32_t rowSpacing = 0;
};

class ManualConnections {
 public:
  static constexpr int32_t kMaxColumns = 40;
  static constexpr int32_t kMaxRows = 35;
  static constexpr int32_t kNodeRadius = 4;
  // The widest pen a record's 3-character width field holds.
  static constexpr int32_t kMaxWidth = 999;

  // Window activation (and resize): takes the column and row counts from
  // the settings -- at most 40 columns and 35 rows, written back -- and lays
  // the nodes out over the window. When the counts differ from the last
  // activation the nodes are rebuilt and every link is dropped; returns true
  // then. Any pending node is released.
  bool activate(GenerationSettings& settings, int32_t windowWidth, int32_t windowHeight);

  // The "Clear" button: no links, the nodes rebuilt.
  void clear();

  // What a mouse press did.
  enum class PressKind {
    Missed,        // no node under the pointer
    Pending,       // the node became the first end of a connection
    Released,      // the pending node was clicked again, or the pair cannot connect
    Disconnected,  // the two nodes were linked: the link is gone
    Connectable,   // the two nodes may be linked: call connect with them
  };
  struct Press {
    PressKind kind = PressKind::Missed;
    int32_t first = -1;  // node list positions
    int32_t second = -1;
  };
  Press press(int32_t x, int32_t y);

  // Links two nodes (node list positions) as press reported them. Refuses --
  // returns false and changes nothing -- a pair that cannot connect or is
  // connected already, a width outside 1..999 and a colour that is neither
  // -1 nor a 24-bit colour: those would not fit the connection text.
  bool connect(int32_t first, int32_t second, Colour colour, int32_t width);

  // Links the two nodes a connection record names (a class and the
  // positions of its two ends), as if they had been clicked -- how saved
  // connections come back. False, with nothing changed, when an end lies
  // beyond the nodes or connect refuses the pair.
  bool connectRecord(const ManualLink& link);

  // The first node whose circle holds the point (squared distance at most
  // the radius squared), or -1.
  int32_t nodeAt(int32_t x, int32_t y) const;

  // The link the two nodes would make; connectionClass 0 when left-left or
  // right-right.
  ManualLink linkBetween(const ManualNode& a, const ManualNode& b) const;

  // The links in the order they were made.
  std::vector<ManualLink> links() const;
  std::string connectionText() const;

  const std::vector<ManualNode>& nodes() const { return nodes_; }
  int32_t pendingNode() const { return pending_; }
  int32_t columns() const { return columns_; }
  int32_t rows() const { return rows_; }
  const ManualLayout& layout() const { return layout_; }

 private:
  struct KeyedLink {
    std::string key;  // "a-b", a < b the two nodes' indices
    ManualLink link;
  };
  void buildNodes();
  void placeNodes();
  int32_t nodeOn(NodeSide side, int32_t position) const;
  static std::string keyOf(const ManualNode& a, const ManualNode& b);

  int32_t columns_ = 0;
  int32_t rows_ = 0;
  ManualLayout layout_;
  std::vector<ManualNode> nodes_;
  std::vector<KeyedLink> links_;
  int32_t pending_ = -1;
};

// One record of the connection text. Every field is its number
// zero-padded to the field's width; a negative number keeps its sign after
// the padding zeros (-1 -> "00000000-1"). The link must fit (as connect
// ensures).
std::string connectionRecord(const ManualLink& link);

}  // namespace zefrin
