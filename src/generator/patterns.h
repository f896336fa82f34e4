// The pattern dispatcher: fills the line store with the connections of the
// chosen pattern, or with the connections drawn by hand in Manual mode.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "generator/colour_set.h"
#include "generator/connection_sink.h"
#include "platform/seams/random_source.h"

namespace zefrin {

struct PatternInputs {
  int32_t columnCount;  // up/down positions run 1..columnCount
  int32_t rowCount;     // side slots: right/left positions run 1..rowCount
  int32_t parameter1;   // the settings' patternParameter1
  int32_t parameter2;   // the settings' patternParameter2
  int32_t pattern;      // the settings' pattern, or -1 in Manual mode
};

// pattern < 0 reads the manual connection text; 0..24 are the patterns; 25 is
// the fifty variants; anything above adds nothing.
void runPattern(ConnectionSink& store, const PatternInputs& in, const ColourSet& colours, RandomSource& random,
                std::string_view manualText);

// The names as the Pattern dialog lists them; the index is the settings' pattern.
const std::array<std::string_view, 26>& patternNames();

}  // namespace zefrin
