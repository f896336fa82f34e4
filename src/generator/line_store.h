// The line store: holds the connections a pattern or the manual mode makes
// for a run, lays them out column by column (which connection lies above
// which, and at what level), and turns each one into a route through the
// contour rails.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "generator/connection_sink.h"
#include "generator/line_store_connection.h"
#include "generator/line_store_table.h"
#include "shapes/route.h"
#include "shapes/contour_rails.h"

namespace zefrin {

class Clock;
class Messenger;
class ProgressListener;

class LineStore final : public ConnectionSink {
 public:
  LineStore(Messenger& messenger, ProgressListener& progress, Clock& clock);

  // Number of columns and of side positions; set before filling.
  void setColumnCount(int32_t columns);
  void setSlotCount(int32_t slots);
  int32_t columnCount() const { return columns_; }
  int32_t slotCount() const { return slots_; }

  // Stores one connection in its class list, in that list's order. An end
  // above max(columns, slots) is reported and the connection dropped; so
  // are, silently, negative positions, a column end of 0 or beyond columns,
  // and a class outside 1..8.
  void add(int32_t connectionClass, int32_t firstEnd, int32_t secondEnd, int32_t tag, int32_t colour,
           int32_t width) override;

  void clear();

  // Builds the laid-out list (classes 5, 1, 3, 7, 8, 2, 4, 6) and lays it out.
  void layOut();

  int32_t connectionCount() const { return static_cast<int32_t>(laidOut_.size()); }

  // Route of connection n (1..connectionCount) through the rails; n out of
  // range, or rails too short for it, gives an empty route.
  void route(int32_t n, const ContourRails& rails, Route& route) const;

  // The connections passing column 1 (column columns), in level order: tag in
  // x, level in y, colour and width.
  void leftBorder(Route& route) const;
  void rightBorder(Route& route) const;

  // Removes the first connection carrying tag (classes 1..8 in turn); with
  // tag 0 the first connection of the first non-empty class. The layout stays
  // as it was until layOut runs again.
  void removeConnection(int32_t tag);

  // Inspection after layOut(): connection n of the laid-out list (1-based),
  // its level at a column, and the number of levels of a column. Out of
  // range gives an empty connection and 0.
  const Connection& connection(int32_t n) const;
  int32_t level(int32_t column, int32_t n) const;
  int32_t levelCount(int32_t column) const;

 private:
  bool acceptable(int32_t connectionClass, int32_t firstEnd, int32_t secondEnd) const;
  void insertOrdered(Connection k);
  void borderAt(int32_t column, Route& route) const;

  Messenger& messenger_;
  ProgressListener& progress_;
  Clock& clock_;
  int32_t columns_ = 0;
  int32_t slots_ = 0;
  std::array<std::vector<Connection>, 9> classLists_;  // index 1..8
  std::vector<Connection> laidOut_;
  LevelTable levels_;  // of the last layout, over its own columns
};

}  // namespace zefrin
