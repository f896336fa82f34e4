/*
 * Works out a LevelTable for a list of connections, first as depths and then as levels.
 * Connections are numbered from 1 and columns run 1 to N. The presence step marks each
 * connection's column span by class with depth 1 and flags those columns as in use. The pairing
 * step then takes every pair once and, by a rule chosen from the two classes, raises one of them
 * by 1 over their shared columns. literalLevels later ranks the connections in each used column by
 * depth. Consecutive connections of the same group share a level, and column 0 holds the column's
 * level count.
 */
#include "support/literal_pairing.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace zefrin::testing {

namespace {

class LiteralPairing {
 public:
  // A negative contup gives N 0. Depth row 0 and column 0 are never marked, because connections
  // and columns are counted from 1.
  LiteralPairing(std::span<const Connection> list, int32_t contup)
      : list_(list),
        N_(std::max(contup, 0)),
        depth_(list.size() + 1, std::vector<int32_t>(static_cast<size_t>(N_) + 1, 0)),
        inUse_(static_cast<size_t>(N_) + 1, 0) {}

  LevelTable run() {
    const auto count = static_cast<int32_t>(list_.size());
    // Presence.
    for (int32_t n = 1; n <= count; ++n) {
      const Connection& k = at(n);
      // The empty default range a 1, b 0 leaves unknown classes and class 7 with equal ends
      // unmarked.
      int32_t a = 1;
      int32_t b = 0;
      switch (k.connectionClass) {
        case 1:
        case 2:
          a = 1;
          b = k.firstEnd;
          break;
        case 3:
        case 4:
          a = k.firstEnd;
          b = N_;
          break;
        case 5:
        case 6:
          a = k.firstEnd;
          b = k.secondEnd;
          break;
        case 7:
          if (k.firstEnd != k.secondEnd) {
            a = std::min(k.firstEnd, k.secondEnd);
            b = std::max(k.firstEnd, k.secondEnd);
          }
          break;
        case 8:
          a = 1;
          b = N_;
          break;
        default: break;
      }
      // Spans are clipped to columns 1..N.
      for (int32_t c = std::max(a, 1); c <= std::min(b, N_); ++c) {
        depth_[static_cast<size_t>(n)][static_cast<size_t>(c)] = 1;
        inUse_[static_cast<size_t>(c)] = 1;
      }
    }
    // Pairing.
    for (int32_t j = 1; j < count; ++j) {
      // Each unordered pair is compared once, with the smaller number first.
      for (int32_t k = j + 1; k <= count; ++k) pair(j, k);
    }
    LevelTable table;
    table.reset(N_, count);
    for (int32_t c = 0; c <= N_; ++c) {
      // Column 0 of the table receives the in-use flag for each column.
      table.at(c, 0) = inUse_[static_cast<size_t>(c)];
      for (int32_t n = 1; n <= count; ++n) table.at(c, n) = depth_[static_cast<size_t>(n)][static_cast<size_t>(c)];
    }
    return table;
  }

 private:
  const Connection& at(int32_t n) const { return list_[static_cast<size_t>(n) - 1]; }

  // mark adds 1 over the clipped range. A range with a > b, such as disjoint spans in case 55,
  // marks nothing.
  void mark(int32_t e, int32_t a, int32_t b) {
    for (int32_t c = std::max(a, 1); c <= std::min(b, N_); ++c)
      depth_[static_cast<size_t>(e)][static_cast<size_t>(c)] += 1;
  }
  void addAt(int32_t e, int32_t c) { mark(e, c, c); }

  // X = connection x, Y = connection y (x < y). P is the one of the lower
  // class (X when the classes are equal), Q the other.
  void pair(int32_t x, int32_t y) {
    int32_t p = x;
    int32_t q = y;
    // After the swap P has the lower class. With equal classes P stays the lower-numbered
    // connection.
    if (at(x).connectionClass > at(y).connectionClass) std::swap(p, q);
    const Connection& P = at(p);
    const Connection& Q = at(q);
    const int32_t N = N_;
    auto vertical = [](const Connection& k) { return k.firstEnd == k.secondEnd; };
    auto lo = [](const Connection& k) { return std::min(k.firstEnd, k.secondEnd); };
    auto hi = [](const Connection& k) { return std::max(k.firstEnd, k.secondEnd); };
    // The key is P's class times 10 plus Q's, so classes 3 and 5 give 35. Pairs with no case are
    // left unmarked.
    switch (P.connectionClass * 10 + Q.connectionClass) {
      case 11:
        // For class 1 spans 1..10 on P and 1..6 on Q, P gains depth on columns 1..6.
        if (P.firstEnd > Q.firstEnd)
          mark(p, 1, Q.firstEnd);
        else
          mark(q, 1, P.firstEnd);
        break;
      case 12: mark(q, 1, std::min(P.firstEnd, Q.firstEnd)); break;
      // A class 1 span 1..P.firstEnd and a class 3 span Q.firstEnd..N share the columns
      // Q.firstEnd..P.firstEnd.
      case 13: mark(q, Q.firstEnd, P.firstEnd); break;
      case 14: mark(q, Q.firstEnd, P.firstEnd); break;
      case 15: mark(p, Q.firstEnd, std::min(Q.secondEnd, P.firstEnd)); break;
      case 16: mark(q, Q.firstEnd, std::min(Q.secondEnd, P.firstEnd)); break;
      case 17:
        if (!vertical(Q)) mark(q, lo(Q), std::min(hi(Q), P.firstEnd));
        break;
      case 18: mark(q, 1, P.firstEnd); break;
      case 22:
        if (Q.firstEnd < P.firstEnd)
          mark(q, 1, Q.firstEnd);
        else
          mark(p, 1, P.firstEnd);
        break;
      case 23: mark(p, Q.firstEnd, P.firstEnd); break;
      case 24: mark(q, Q.firstEnd, P.firstEnd); break;
      case 25:
        if (Q.firstEnd < P.firstEnd) mark(p, Q.firstEnd, std::min(Q.secondEnd, P.firstEnd));
        break;
      case 26:
        if (Q.firstEnd < P.firstEnd) mark(q, Q.firstEnd, std::min(Q.secondEnd, P.firstEnd));
        break;
      case 27:
        if (!vertical(Q)) mark(p, lo(Q), std::min(hi(Q), P.firstEnd));
        break;
      case 28: mark(p, 1, P.firstEnd); break;
      case 33:
        // For class 3 starts 4 on Q and 7 on P, Q gains depth over 7..N.
        if (Q.firstEnd < P.firstEnd)
          mark(q, P.firstEnd, N);
        else
          mark(p, Q.firstEnd, N);
        break;
      case 34: mark(q, std::max(P.firstEnd, Q.firstEnd), N); break;
      case 35:
        if (Q.secondEnd >= P.firstEnd) mark(p, std::max(P.firstEnd, Q.firstEnd), Q.secondEnd);
        break;
      case 36:
        if (Q.secondEnd >= P.firstEnd) mark(q, std::max(P.firstEnd, Q.firstEnd), Q.secondEnd);
        break;
      case 37:
        if (!vertical(Q)) mark(q, std::max(lo(Q), P.firstEnd), hi(Q));
        break;
      case 38: mark(q, P.firstEnd, N); break;
      case 44:
        if (P.firstEnd > Q.firstEnd)
          mark(p, P.firstEnd, N);
        else
          mark(q, Q.firstEnd, N);
        break;
      case 45:
        if (Q.secondEnd >= P.firstEnd) mark(p, std::max(P.firstEnd, Q.firstEnd), Q.secondEnd);
        break;
      case 46:
        if (Q.secondEnd >= P.firstEnd) mark(q, std::max(P.firstEnd, Q.firstEnd), Q.secondEnd);
        break;
      case 47:
        if (!vertical(Q)) mark(p, std::max(lo(Q), P.firstEnd), hi(Q));
        break;
      case 48: mark(p, P.firstEnd, N); break;
      case 55: {
        const int32_t a = std::max(P.firstEnd, Q.firstEnd);
        const int32_t b = std::min(P.secondEnd, Q.secondEnd);
        if (P.secondEnd > Q.secondEnd)
          mark(p, a, b);
        else
          mark(q, a, b);
        break;
      }
      case 56: mark(q, std::max(P.firstEnd, Q.firstEnd), std::min(P.secondEnd, Q.secondEnd)); break;
      case 57:
        if (!vertical(Q)) mark(q, std::max(P.firstEnd, lo(Q)), std::min(P.secondEnd, hi(Q)));
        break;
      case 58: mark(q, P.firstEnd, P.secondEnd); break;
      case 66: {
        const int32_t a = std::max(P.firstEnd, Q.firstEnd);
        const int32_t b = std::min(P.secondEnd, Q.secondEnd);
        if (Q.secondEnd < P.secondEnd)
          mark(q, a, b);
        else
          mark(p, a, b);
        break;
      }
      case 67:
        if (!vertical(Q)) mark(p, std::max(P.firstEnd, lo(Q)), std::min(P.secondEnd, hi(Q)));
        break;
      case 68: mark(p, P.firstEnd, P.secondEnd); break;
      // Two class 7 connections go through their own rule.
      case 77: sevens(p, q); break;
      case 78:
        if (!vertical(P)) mark(q, lo(P), hi(P));
        break;
      case 88:
        if (P.firstEnd > Q.firstEnd)
          mark(p, 1, N);
        else
          mark(q, 1, N);
        break;
      default: break;
    }
  }

  void sevens(int32_t p, int32_t q) {
    const Connection& P = at(p);
    const Connection& Q = at(q);
    // A connection with equal ends, or two connections sharing an end, are left unmarked.
    if (P.firstEnd == P.secondEnd || Q.firstEnd == Q.secondEnd || P.firstEnd == Q.firstEnd ||
        P.secondEnd == Q.secondEnd)
      return;
    // A is the connection with the smaller first end.
    const bool pIsA = P.firstEnd < Q.firstEnd;
    const int32_t a = pIsA ? p : q;
    const int32_t b = pIsA ? q : p;
    const Connection& A = at(a);
    const Connection& B = at(b);
    // This branch covers A running from a higher column down to a lower one.
    if (A.secondEnd < A.firstEnd) {
      if (A.secondEnd < B.secondEnd) {
        mark(b, B.secondEnd, A.firstEnd);
      } else {
        addAt(b, A.firstEnd);
        mark(a, A.secondEnd, A.firstEnd - 1);
      }
    } else {
      if (A.secondEnd < B.secondEnd) {
        mark(a, B.firstEnd, A.secondEnd);
      } else if (B.firstEnd < B.secondEnd && B.secondEnd <= A.secondEnd) {
        addAt(b, B.secondEnd);
        mark(a, B.firstEnd, B.secondEnd - 1);
      } else if (B.secondEnd < B.firstEnd && B.secondEnd <= A.secondEnd) {
        const int32_t c = std::max(A.firstEnd, B.secondEnd);
        addAt(b, c);
        mark(a, c + 1, std::min(A.secondEnd, B.firstEnd));
      }
    }
  }

  std::span<const Connection> list_;
  int32_t N_;
  // Indexed by connection number first, then column.
  std::vector<std::vector<int32_t>> depth_;  // per connection, per column
  std::vector<int32_t> inUse_;
};

}  // namespace

LevelTable literalDepths(std::span<const Connection> list, int32_t contup) {
  // Each call builds a fresh pairing, so no depths carry over between lists.
  return LiteralPairing(list, contup).run();
}

void literalLevels(std::span<const Connection> list, LevelTable& table) {
  for (int32_t c = 1; c <= table.columnCount(); ++c) {
    // Unused columns keep their zero flag and all their entries unchanged.
    if (table.at(c, 0) == 0) continue;
    std::vector<int32_t> order;
    // Only connections with a positive depth at this column take part.
    for (int32_t n = 1; n <= table.count(); ++n) {
      if (table.at(c, n) > 0) order.push_back(n);
    }
    // Exchange sort by depth; only a strictly deeper one moves down.
    for (size_t i = 0; i + 1 < order.size(); ++i) {
      for (size_t j = 0; j + 1 < order.size() - i; ++j) {
        if (table.at(c, order[j]) > table.at(c, order[j + 1])) std::swap(order[j], order[j + 1]);
      }
    }
    int32_t level = 0;
    for (size_t i = 0; i < order.size(); ++i) {
      const int32_t n = order[i];
      // For groups in order A, A, B the levels come out 1, 1, 2.
      if (i == 0 || list[static_cast<size_t>(n) - 1].group != list[static_cast<size_t>(order[i - 1]) - 1].group)
        ++level;
      table.at(c, n) = level;
    }
    // Column 0's in-use flag is replaced by the column's highest level, 2 in that example.
    table.at(c, 0) = level;
  }
}

}  // namespace zefrin::testing
