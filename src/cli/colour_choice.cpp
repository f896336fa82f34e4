/*
 * Parses the --colors and --gradient texts into a ColourChoice and builds a ColourSet from it.
 * parseColourSet sets only the base part of a choice, and parseGradient reads one five-part
 * gradient. applyColourChoice first rebuilds the set from the base, then applies each gradient in
 * the order given.
 */
#include "cli/colour_choice.h"

#include <string>

#include "cli/name_tables.h"
#include "cli/option_error.h"
#include "cli/text_values.h"

namespace zefrin {

namespace {

// The set may grow to the gradient limit's index, so this many colours.
constexpr int32_t kMaxColours = ColourSet::kGradientLimit + 1;

// Any text parseColour rejects becomes an OptionError that quotes it.
Colour colourOrThrow(std::string_view text) {
  const auto colour = parseColour(text);
  if (!colour) {
    throw OptionError("bad colour " + quotedValue(text) + " (expected 0xBBGGRR or #RRGGBB)");
  }
  return *colour;
}

}  // namespace

void parseColourSet(std::string_view text, ColourChoice& choice) {
  using Base = ColourChoice::Base;
  const std::string lower = lowerAscii(text);
  // Text is compared in lower case, so the random: and list: prefixes match in any letter case.
  if (lower == "8" || lower == "16" || lower == "35") {
    choice.base = lower == "8" ? Base::Fixed8 : lower == "16" ? Base::Fixed16 : Base::Fixed35;
    return;
  }
  if (lower.starts_with("random:")) {
    // The count is read from after the 7-character prefix, so random:10 asks for 10 colours.
    const auto count = parseInt32(text.substr(7), 1, kMaxColours);
    if (!count) {
      throw OptionError("bad colour count in " + quotedValue(text) + " (expected random:N, N 1.." +
                        std::to_string(kMaxColours) + ")");
    }
    choice.base = Base::Random;
    choice.randomCount = *count;
    return;
  }
  if (lower.starts_with("list:")) {
    std::vector<Colour> colours;
    for (std::string_view part : splitText(text.substr(5), ',')) colours.push_back(colourOrThrow(part));
    // Every colour is parsed before the length is checked, so a bad colour is reported ahead of an
    // over-long list.
    if (static_cast<int32_t>(colours.size()) > kMaxColours) {
      throw OptionError("too many colours in the list (at most " + std::to_string(kMaxColours) + ")");
    }
    choice.base = Base::List;
    choice.list = std::move(colours);
    return;
  }
  throw OptionError("bad colour set " + quotedValue(text) + " (expected 8, 16, 35, random:N or list:C1,C2,...)");
}

ColourGradient parseGradient(std::string_view text) {
  const auto parts = splitText(text, ',');
  // Exactly five comma-separated parts are needed. The style text goes to gradientStyleFromText.
  if (parts.size() != 5) {
    throw OptionError("bad gradient " + quotedValue(text) + " (expected STYLE,C1,C2,FROM,TO)");
  }
  ColourGradient gradient;
  gradient.style = gradientStyleFromText(parts[0]);
  gradient.from = colourOrThrow(parts[1]);
  gradient.to = colourOrThrow(parts[2]);
  // FROM and TO are each checked only against 1..kMaxColours.
  const auto first = parseInt32(parts[3], 1, kMaxColours);
  const auto last = parseInt32(parts[4], 1, kMaxColours);
  if (!first || !last) {
    throw OptionError("bad gradient positions in " + quotedValue(text) + " (FROM and TO are 1.." +
                      std::to_string(kMaxColours) + ")");
  }
  gradient.first = *first;
  gradient.last = *last;
  return gradient;
}

void applyColourChoice(const ColourChoice& choice, ColourSet& colours, RandomSource& random) {
  using Base = ColourChoice::Base;
  switch (choice.base) {
    case Base::Initial: break;
    case Base::Fixed8: colours.makeEight(); break;
    case Base::Fixed16: colours.makeSixteen(); break;
    case Base::Fixed35: colours.makeThirtyFive(); break;
    // makeRandom receives one less than the count asked for, so random:5 passes 4.
    case Base::Random: colours.makeRandom(choice.randomCount - 1, random); break;
    case Base::List:
      // Base::List needs a non-empty list, since front() is read. The first colour starts a
      // one-colour set, and each further colour is added at its own list index: 1, 2, and so on.
      colours.makeSingle(choice.list.front());
      for (size_t i = 1; i < choice.list.size(); ++i) {
        colours.addOrRemove(choice.list[i], static_cast<int32_t>(i), true);
      }
      break;
  }
  for (const ColourGradient& g : choice.gradients) {
    colours.applyGradient(g.from, g.to, g.style, g.first, g.last);
  }
}

}  // namespace zefrin
