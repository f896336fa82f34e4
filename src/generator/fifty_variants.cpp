/*
 * Lays out one motif of the table K times along the columns, each repetition shifted right by the
 * motif's period, and writes every connection to the sink. The motif's side lines are then added
 * once at their absolute slots. Colours come from the colour set, picked either by the
 * connection's own index or by a counter that runs across all connections of the run.
 */
#include "generator/fifty_variants.h"

#include "generator/fifty_variants_table.h"
#include "platform/colour.h"
#include "platform/numbers.h"

namespace zefrin {

void fiftyVariants(ConnectionSink& store, int32_t N, int32_t M, int32_t p1, const ColourSet& colours) {
  const auto& motifs = fiftyVariantMotifs();
  if (p1 < 1 || p1 > static_cast<int32_t>(motifs.size())) return;
  const Motif& motif = motifs[static_cast<size_t>(p1 - 1)];

  const int32_t nc = colours.size();
  auto col = [&](int32_t k) { return nc > 0 ? colours.colour(truncMod(k, nc)) : Colour{0}; };

  // A whole number of repetitions, so no motif reaches past column N.
  const int32_t repetitions = truncDiv(N - motif.offset, motif.period);
  int32_t counter = 0;
  for (int32_t i = 0; i < repetitions; ++i) {
    const int32_t g = motif.period * i;
    const bool odd = i % 2 == 1;
    for (const MotifConnection& c : motif.connections) {
      // Only odd repetitions (i = 1, 3, ...) of a mirrored connection swap its two ends.
      const bool swap = c.mirroredOnOdd && odd;
      const int32_t up = g + (swap ? c.down : c.up);
      const int32_t down = g + (swap ? c.up : c.down);
      const Colour colour = motif.runningColour ? col(counter) : col(c.colour);
      store.add(c.connectionClass, up, down, 0, colour, 0);
      ++counter;
    }
  }
  for (const MotifSideLine& line : motif.sideLines) {
    // A side line needs at least minimumSlots slots, so small values of M drop it.
    if (M < line.minimumSlots) continue;
    store.add(8, line.slot, line.slot, 0, col(line.colour), 0);
  }
}

}  // namespace zefrin
