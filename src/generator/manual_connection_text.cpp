/*
 * Parses the Manual mode connection text, a run of fixed 19-character records with no separators,
 * and feeds the records into a connection sink. readManualConnectionText checks the total length
 * first, then checks each record's five fields by their 1-based character positions. It returns
 * either every record or none, with a one-line error. addManualConnections reads through it, caps
 * each end by the connection's class and adds it to the store with 0 as the fourth argument.
 */
#include "generator/manual_connection_text.h"

#include <algorithm>

#include "platform/numbers.h"
#include "shapes/connection_class.h"

namespace zefrin {

namespace {

// The field widths below add up to this: 2 + 2 + 2 + 10 + 3 = 19. Record r starts at r * 19.
constexpr size_t kRecordLength = 19;

// One fixed field of a record, given by its inclusive 1-based positions. The name is used only in
// error messages.
struct Field {
  const char* name;
  size_t first;  // 1-based, inclusive
  size_t last;
};
constexpr Field kClass{"class", 1, 2};
constexpr Field kFirstEnd{"first end", 3, 4};
constexpr Field kSecondEnd{"second end", 5, 6};
constexpr Field kColour{"colour", 7, 16};
constexpr Field kWidth{"width", 17, 19};

// Turns the 1-based positions into an offset and a length: the colour field 7..16 gives substr(6,
// 10).
std::string_view cut(std::string_view record, const Field& f) {
  return record.substr(f.first - 1, f.last - f.first + 1);
}

// Only the characters 0 to 9 pass. A space or a sign anywhere fails, and so does an empty view.
bool allDigits(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The colour field keeps a negative number's sign after its padding zeros
// ("00000000-1"); a sign in front ("-000000001") reads too.
bool isColourField(std::string_view text) {
  // Only the first minus counts. A second one falls into the part that must be all digits, so the
  // field fails.
  const size_t minus = text.find('-');
  if (minus == std::string_view::npos) return allDigits(text);
  return std::all_of(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(minus),
                     [](char c) { return c == '0'; }) &&
         allDigits(text.substr(minus + 1));
}

// Expects a field that passed isColourField. For "00000000-1" the minus is found, "1" is left, and
// the result is -1. For "0000000042" the leading zeros are dropped to "42". An all-zero field
// keeps its last "0".
int32_t readColour(std::string_view text) {
  bool negative = false;
  if (const size_t minus = text.find('-'); minus != std::string_view::npos) {
    negative = true;
    text = text.substr(minus + 1);
  }
  while (text.size() > 1 && text.front() == '0') text.remove_prefix(1);
  const int32_t value = leadingInteger(text);
  return negative ? -value : value;
}

// The record number is 1-based; the caller passes r + 1.
std::string fieldError(size_t recordNumber, const Field& f, std::string_view value) {
  return "record " + std::to_string(recordNumber) + ": the " + std::string(f.name) + " field \"" + std::string(value) +
         "\" is not a number";
}

}  // namespace

ManualTextReading readManualConnectionText(std::string_view text) {
  ManualTextReading reading;
  // An empty text passes this check and yields no records and no error.
  if (text.size() % kRecordLength != 0) {
    reading.error = "it has " + std::to_string(text.size()) +
                    " characters, not whole 19-character records (class 2, ends 2 and 2, colour 10, "
                    "width 3); a line width above 999 does not fit its field";
    return reading;
  }
  const size_t count = text.size() / kRecordLength;
  reading.records.reserve(count);
  for (size_t r = 0; r < count; ++r) {
    const std::string_view record = text.substr(r * kRecordLength, kRecordLength);
    // These four fields may hold only digits. They are checked in this order, so the first bad
    // field names the error. The colour is checked on its own because it alone may carry a minus.
    for (const Field* f : {&kClass, &kFirstEnd, &kSecondEnd, &kWidth}) {
      if (!allDigits(cut(record, *f))) {
        // Records read so far are dropped, so a refused text yields none.
        reading.records.clear();
        reading.error = fieldError(r + 1, *f, cut(record, *f));
        return reading;
      }
    }
    if (!isColourField(cut(record, kColour))) {
      reading.records.clear();
      reading.error = fieldError(r + 1, kColour, cut(record, kColour));
      return reading;
    }
    // The values go in ManualRecord's member order: class, first end, second end, colour, width.
    reading.records.push_back({leadingInteger(cut(record, kClass)), leadingInteger(cut(record, kFirstEnd)),
                               leadingInteger(cut(record, kSecondEnd)), readColour(cut(record, kColour)),
                               leadingInteger(cut(record, kWidth))});
  }
  return reading;
}

void addManualConnections(ConnectionSink& store, std::string_view text, int32_t N, int32_t M) {
  // A refused text has no records, so this loop adds nothing.
  for (ManualRecord r : readManualConnectionText(text).records) {
    // Each end is held to the side it lies on: columns for the up and down
    // sides, slots for the right and left.
    if (r.connectionClass >= 5 && r.connectionClass <= 7) {
      // Classes 5 to 7 have both ends capped at the column count. With N = 12, ends 15 and 3
      // become 12 and 3.
      r.firstEnd = std::min(r.firstEnd, N);
      r.secondEnd = std::min(r.secondEnd, N);
    } else if (r.connectionClass == kRightLeft) {
      // Both ends of a right-left connection are capped at the slot count M.
      r.firstEnd = std::min(r.firstEnd, M);
      r.secondEnd = std::min(r.secondEnd, M);
    } else if (r.connectionClass >= 1 && r.connectionClass <= 4) {
      // For classes 1 to 4, the first end is capped at N and the second at M.
      r.firstEnd = std::min(r.firstEnd, N);
      r.secondEnd = std::min(r.secondEnd, M);
    }
    // Any other class goes to the store unchanged. Ends are only capped from above, so an end of 0
    // stays 0.
    store.add(r.connectionClass, r.firstEnd, r.secondEnd, 0, r.colour, r.width);
  }
}

}  // namespace zefrin
