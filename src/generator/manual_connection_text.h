// The connection text of Manual mode: one 19-character record per drawn
// connection -- class (2), up end (2), down end (2), colour (10), width (3).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "generator/connection_sink.h"

namespace zefrin {

struct ManualRecord {
  int32_t connectionClass, firstEnd, secondEnd, colour, width;
};

struct ManualTextReading {
  std::vector<ManualRecord> records;
  // Why the text was refused, in one line ("record 2: the width field ...");
  // empty when it reads. A refused text gives no records at all.
  std::string error;
};

// Reads the records. A text that is not whole records, or whose fields are
// not numbers, is refused as a whole: a field written wider than its width
// (a pen width of 1000 or more) shifts every record after it, and reading
// on would turn them into connections nobody drew.
ManualTextReading readManualConnectionText(std::string_view text);

// Reads the records, clamps their ends to the sides they lie on and adds
// them; a refused text adds nothing.
void addManualConnections(ConnectionSink& store, std::string_view text, int32_t N, int32_t M);

}  // namespace zefrin
