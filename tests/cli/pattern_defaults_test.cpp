// zefrin-render --pattern puts in the pattern's parameter defaults, as the
// desktop program's pattern list does, unless --set gives the parameter.
#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "cli/render_options.h"

namespace zefrin {
namespace {

GenerationSettings parsed(std::vector<std::string_view> args) {
  args.insert(args.end(), {"-o", "x.png"});
  return parseRenderOptions(args).settings;
}

TEST(PatternDefaultsOnCommandLine, ChosenPatternBringsItsDefaultsUnlessSetGivesThem) {
  struct Case {
    std::vector<std::string_view> args;
    int32_t patternParameter1, patternParameter2;
  };
  const Case cases[] = {
      {{"--pattern", "Waves1"}, 3, 2},
      // A --set before or after the choice wins, for that parameter only.
      {{"--set", "modeparam1=7", "--pattern", "Waves1"}, 7, 2},
      {{"--pattern", "Waves2", "--set", "modeparam2=9"}, 3, 9},
      // The plain names count as the stored keys do.
      {{"--set", "patternParameter1=7", "--pattern", "Waves1"}, 7, 2},
      {{"--pattern", "Waves2", "--set", "patternParameter2=9"}, 3, 9},
      {{"--pattern", "Hyperbola1", "--set", "columnCount=60"}, 30, 0},
      // Hyperbola's default follows the final vertical density.
      {{"--pattern", "Hyperbola1", "--set", "contup=60"}, 30, 0},
      // A pattern without a second box leaves the stored one alone.
      {{"--set", "modeparam2=5", "--pattern", "Random"}, 50, 5},
      // Patterns without parameters keep what the settings hold.
      {{"--pattern", "Spider"}, 55, 0},
      // Without --pattern nothing is replaced.
      {{"--set", "funcs=22"}, 55, 0},
  };
  for (const Case& c : cases) {
    const GenerationSettings settings = parsed(c.args);
    EXPECT_EQ(settings.patternParameter1, c.patternParameter1) << c.args[0] << " " << c.args[1];
    EXPECT_EQ(settings.patternParameter2, c.patternParameter2) << c.args[0] << " " << c.args[1];
  }
}

}  // namespace
}  // namespace zefrin
