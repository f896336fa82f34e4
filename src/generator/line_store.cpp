/*
 * Collects connections into per-class lists (indices 1..8), each kept in its own order as
 * connections arrive, and turns them into one laid-out list. layOut joins the lists in a fixed
 * class order, groups connections that share ends, computes depths while timing them through the
 * clock and progress listener, and then turns depths into levels. The inspection, border and route
 * methods read only the list and level table left by the last layOut. Both add and
 * removeConnection change only the class lists, so layOut must run again before their effect
 * shows.
 */
#include "generator/line_store.h"

#include <algorithm>
#include <utility>

#include "generator/line_store_layout.h"
#include "generator/line_store_pairing.h"
#include "platform/seams/clock.h"
#include "platform/seams/messenger.h"
#include "platform/seams/progress_listener.h"
#include "shapes/connection_class.h"

namespace zefrin {

namespace {

// Sent through the messenger by add when an end exceeds the allowed range.
constexpr const char* kRangeError = "Error! The entrance data exceed an allowable range.clgeneral";

// Classes whose first end (firstEnd) is a column; the second end (secondEnd) is a
// column for classes 5, 6 and 7 only.
bool fupIsColumn(int32_t connectionClass) { return connectionClass >= kUpLeft && connectionClass <= kUpDown; }
bool fdnIsColumn(int32_t connectionClass) { return connectionClass >= kUpUp && connectionClass <= kUpDown; }

// The order in which the class lists make up the laid-out list.
constexpr int32_t kGeneralOrder[8] = {5, 1, 3, 7, 8, 2, 4, 6};

}  // namespace

LineStore::LineStore(Messenger& messenger, ProgressListener& progress, Clock& clock)
    : messenger_(messenger), progress_(progress), clock_(clock) {}

void LineStore::setColumnCount(int32_t columns) { columns_ = columns; }
void LineStore::setSlotCount(int32_t slots) { slots_ = slots; }

// Slot ends only need to be non-negative here; their upper limit is checked in add.
bool LineStore::acceptable(int32_t connectionClass, int32_t firstEnd, int32_t secondEnd) const {
  if (!isConnectionClass(connectionClass)) return false;
  if (firstEnd < 0 || secondEnd < 0) return false;
  // Columns run 1..columnCount: column 0 of the rails is not part of the layout,
  // and a column beyond columns has no place in the level table.
  auto column = [this](int32_t c) { return c >= 1 && c <= columns_; };
  if (fupIsColumn(connectionClass) && !column(firstEnd)) return false;
  if (fdnIsColumn(connectionClass) && !column(secondEnd)) return false;
  return true;
}

void LineStore::add(int32_t connectionClass, int32_t firstEnd, int32_t secondEnd, int32_t tag, int32_t colour,
                    int32_t width) {
  // An end may be a column or a slot, so the looser of the two limits applies first. With columns
  // 4 and slots 10, a column end of 7 passes this check, but acceptable then drops it silently.
  const int32_t limit = std::max(columns_, slots_);
  if (firstEnd > limit || secondEnd > limit) {
    messenger_.error(kRangeError);
    return;
  }
  if (!acceptable(connectionClass, firstEnd, secondEnd)) return;
  // The group stays 0 until layOut assigns one.
  insertOrdered(Connection{tag, connectionClass, firstEnd, secondEnd, colour, width, 0});
}

void LineStore::insertOrdered(Connection k) {
  // The class was already checked by acceptable, so the index lies in 1..8.
  std::vector<Connection>& list = classLists_[static_cast<size_t>(k.connectionClass)];
  auto position = list.end();
  switch (k.connectionClass) {
    case kUpLeft:
    case kDownRight:
    case kRightLeft:  // ascending firstEnd, equal ones in the order they came
      // upper_bound returns the position after every equal key, which keeps equal ones in arrival
      // order.
      position = std::upper_bound(list.begin(), list.end(), k,
                                  [](const Connection& a, const Connection& b) { return a.firstEnd < b.firstEnd; });
      break;
    case kDownLeft:
    case kUpRight:
    case kUpDown:  // descending firstEnd, equal ones in the order they came
      position = std::upper_bound(list.begin(), list.end(), k,
                                  [](const Connection& a, const Connection& b) { return a.firstEnd > b.firstEnd; });
      break;
    case kUpUp:  // before the first interval that strictly contains it
      // Stored with firstEnd <= secondEnd, which the depth computation expects for classes 5 and
      // 6. If no interval matches, find_if returns end and the connection is appended.
      if (k.firstEnd > k.secondEnd) std::swap(k.firstEnd, k.secondEnd);
      position = std::find_if(list.begin(), list.end(), [&k](const Connection& e) {
        return e.firstEnd < k.firstEnd && k.secondEnd < e.secondEnd;
      });
      break;
    case kDownDown:  // before the first interval that it strictly contains
      if (k.firstEnd > k.secondEnd) std::swap(k.firstEnd, k.secondEnd);
      position = std::find_if(list.begin(), list.end(), [&k](const Connection& e) {
        return k.firstEnd < e.firstEnd && e.secondEnd < k.secondEnd;
      });
      break;
    default: return;
  }
  list.insert(position, k);
}

void LineStore::clear() {
  for (auto& list : classLists_) list.clear();
  // With no connections left, layOut also resets the level table to empty.
  layOut();
}

void LineStore::layOut() {
  laidOut_.clear();
  for (int32_t cls : kGeneralOrder) {
    const auto& list = classLists_[static_cast<size_t>(cls)];
    laidOut_.insert(laidOut_.end(), list.begin(), list.end());
  }
  for (Connection& k : laidOut_) k.group = 0;
  const int32_t count = connectionCount();
  // An empty store skips grouping and never starts the progress listener.
  if (count == 0) {
    levels_.reset(0, 0);
    return;
  }
  assignGroups(laidOut_, columns_, slots_);

  progress_.start(count);
  const int64_t started = clock_.milliseconds();
  computeDepths(laidOut_, columns_, levels_, &progress_);
  // Integer division truncates, so 1999 ms reports 1 second.
  const int64_t seconds = (clock_.milliseconds() - started) / 1000;
  progress_.complete(static_cast<int32_t>(seconds));

  assignLevels(laidOut_, levels_);
}

void LineStore::removeConnection(int32_t tag) {
  // Searches in class index order 1..8, not layout order. With tag 0, an empty list gives begin ==
  // end, so the search moves on to the next class.
  for (size_t cls = kUpLeft; cls <= kRightLeft; ++cls) {
    auto& list = classLists_[cls];
    auto found = tag == 0 ? list.begin()
                          : std::find_if(list.begin(), list.end(), [tag](const Connection& k) { return k.tag == tag; });
    if (found != list.end()) {
      list.erase(found);
      return;
    }
  }
}

const Connection& LineStore::connection(int32_t n) const {
  static const Connection kNone{};
  // Out-of-range n returns one shared, default-built connection.
  if (n < 1 || n > connectionCount()) return kNone;
  return laidOut_[static_cast<size_t>(n) - 1];
}

int32_t LineStore::level(int32_t column, int32_t n) const {
  return levels_.contains(column, n) ? levels_.at(column, n) : 0;
}

// assignLevels stores a column's level count in its entry 0.
int32_t LineStore::levelCount(int32_t column) const { return level(column, 0); }

void LineStore::leftBorder(Route& route) const { borderAt(1, route); }

// Uses the level table's column count from the last layout, not the current columns_.
void LineStore::rightBorder(Route& route) const { borderAt(levels_.columnCount(), route); }

void LineStore::borderAt(int32_t column, Route& route) const {
  route.clear();
  if (connectionCount() == 0 || column < 1 || !levels_.contains(column, 0) || levels_.at(column, 0) == 0) return;
  const int32_t* levels = levels_.column(column);
  for (int32_t n = 1; n <= connectionCount(); ++n) {
    // A level of 0 means the connection does not pass this column.
    if (levels[n] <= 0) continue;
    const Connection& k = laidOut_[static_cast<size_t>(n) - 1];
    route.push_back(RoutePoint{k.tag, levels[n], k.colour, k.width});
  }
  // Level order; connections that share a level stay in list order.
  std::stable_sort(route.begin(), route.end(), [](const RoutePoint& a, const RoutePoint& b) { return a.y < b.y; });
}

}  // namespace zefrin
