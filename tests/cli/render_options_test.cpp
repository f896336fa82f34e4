/*
 * Checks the command-line parser that turns argument lists into RenderOptions. Each test calls
 * parseRenderOptions through two small helpers: one returns the parsed options, and the other
 * returns the OptionError text or a marker when parsing succeeded. The tests cover defaults, named
 * and numeric values for patterns, shapes and modes, the output format chosen by file extension,
 * and the help and version actions. They also cover brush and texture options, one-line error
 * messages for bad input, and warnings for options the chosen settings never read. Options are
 * applied left to right, so a later option overwrites a field set by an earlier one.
 */
#include "cli/render_options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/option_error.h"

namespace zefrin {
namespace {

// Takes the arguments by value so tests can pass brace lists; any OptionError escapes and fails
// the calling test.
RenderOptions parse(std::vector<std::string_view> args) { return parseRenderOptions(args); }

// Returns the OptionError message, or the marker "(accepted)" when parsing succeeds, so a row that
// wrongly parses shows up as a readable string mismatch; exceptions of other types are not caught
// here.
std::string errorOf(std::vector<std::string_view> args) {
  try {
    parseRenderOptions(args);
  } catch (const OptionError& error) {
    return error.what();
  }
  return "(accepted)";
}

// With only -o given, every other field keeps its default, and later error rows rely on the same
// 400x300 default picture size.
TEST(RenderOptions, DefaultsNeedOnlyAnOutput) {
  const RenderOptions o = parse({"-o", "out.png"});
  EXPECT_EQ(o.action, RenderOptions::Action::Render);
  EXPECT_EQ(o.output, "out.png");
  EXPECT_EQ(o.outputKind, OutputKind::Png);
  EXPECT_EQ(o.settings, GenerationSettings{});
  // The size is read through pictureWidth() and pictureHeight(), which derive it from the settings
  // rather than from a separate field.
  EXPECT_EQ(o.pictureWidth(), 400);
  EXPECT_EQ(o.pictureHeight(), 300);
  EXPECT_FALSE(o.selection.has_value());
  EXPECT_FALSE(o.seed.has_value());
  EXPECT_FALSE(o.linesPath.has_value());
  EXPECT_EQ(o.selectionKind, SelectionKind::Rectangular);
  EXPECT_EQ(o.jpegQuality, 50);
  EXPECT_FALSE(o.colours.changesSet());
  EXPECT_TRUE(o.warnings.empty());
}

TEST(RenderOptions, FriendlyOptionsSetTheirFields) {
  // Mixes the separate and the --name=value forms, and the output name uses an upper-case .JPEG
  // extension, which still selects JPEG.
  const RenderOptions o = parse({"--pattern",
                                 "spider",
                                 "--shape=Octagon",
                                 "--mode",
                                 "MultiOutline",
                                 "--size",
                                 "800x600",
                                 "--selection",
                                 "10,20,300,200",
                                 "--background",
                                 "#102030",
                                 "--seed",
                                 "77",
                                 "--lines",
                                 "run.json",
                                 "--output",
                                 "pic.JPEG",
                                 "--set",
                                 "contup=60",
                                 "--set",
                                 "segpause=0.5",
                                 "--jpeg-quality",
                                 "90"});
  // Names map to their position in the pattern list quoted in the error table below: Random is 0,
  // Net 11 and Spider 15. Likewise Octagon is shape 2, after Rectangle 0 and Rhombus 1.
  EXPECT_EQ(o.settings.pattern, 15);
  EXPECT_EQ(o.settings.firstShape, 2);
  EXPECT_EQ(o.settings.mode, GenerationMode::MultiOutline);
  EXPECT_EQ(o.pictureWidth(), 800);
  EXPECT_EQ(o.pictureHeight(), 600);
  EXPECT_EQ(o.selection, (SelectionRect{10, 20, 300, 200}));
  // #RRGGBB text is read in the usual red, green, blue order.
  EXPECT_EQ(o.settings.backgroundColour, rgb(0x10, 0x20, 0x30));
  EXPECT_EQ(o.seed, 77u);
  EXPECT_EQ(o.linesPath, "run.json");
  EXPECT_EQ(o.outputKind, OutputKind::Jpeg);
  // --set uses genset field names: contup lands in columnCount and segpause in
  // segmentPauseSeconds.
  EXPECT_EQ(o.settings.columnCount, 60);
  EXPECT_FLOAT_EQ(o.settings.segmentPauseSeconds, 0.5f);
  EXPECT_EQ(o.jpegQuality, 90);
}

TEST(RenderOptions, NamesAndNumbers) {
  struct Case {
    std::vector<std::string_view> args;
    // A pointer to an int32_t member lets one table check different settings fields.
    int32_t GenerationSettings::*field;
    int32_t value;
  };
  // Names match without regard to case, so BUTERFLY and Butterfly both give 16. Numbers inside the
  // allowed range pass straight through, as 25 and 41 show.
  const Case cases[] = {
      {{"--pattern", "Random"}, &GenerationSettings::pattern, 0},
      {{"--pattern", "50 variants"}, &GenerationSettings::pattern, 25},
      {{"--pattern", "BUTERFLY"}, &GenerationSettings::pattern, 16},
      {{"--pattern", "Butterfly"}, &GenerationSettings::pattern, 16},
      {{"--pattern", "25"}, &GenerationSettings::pattern, 25},
      {{"--shape", "rectangle"}, &GenerationSettings::firstShape, 0},
      {{"--shape", "Rhombus"}, &GenerationSettings::firstShape, 1},
      {{"--shape", "oval"}, &GenerationSettings::firstShape, 3},
      {{"--shape", "41"}, &GenerationSettings::firstShape, 41},
      // Options apply in order: the later one wins.
      {{"--pattern", "Net", "--set", "funcs=3"}, &GenerationSettings::pattern, 3},
      {{"--set", "funcs=3", "--pattern", "Net"}, &GenerationSettings::pattern, 11},
      {{"--set", "imagewidth=640"}, &GenerationSettings::imageWidth, 640},
  };
  for (const Case& c : cases) {
    std::vector<std::string_view> args = c.args;
    // Each row needs an output file, or parsing would stop with the missing-output error instead
    // of reaching the field under test.
    args.insert(args.end(), {"-o", "x.png"});
    // The first two arguments are printed so that a failing row can be identified; every row has
    // at least two.
    EXPECT_EQ(parse(args).settings.*(c.field), c.value) << c.args.front() << " " << c.args[1];
  }
  struct ModeCase {
    std::vector<std::string_view> args;
    GenerationMode mode;
  };
  // Modes accept names or numbers, and 1 selects MultiOutline. The manual row supplies a record
  // because Manual mode without one is rejected, as the error table shows.
  const ModeCase modeCases[] = {
      {{"--mode", "automatic"}, GenerationMode::Automatic},
      {{"--mode", "manual", "--manual", "0103050000000255002"}, GenerationMode::Manual},
      {{"--mode", "1"}, GenerationMode::MultiOutline},
  };
  for (const ModeCase& c : modeCases) {
    std::vector<std::string_view> args = c.args;
    args.insert(args.end(), {"-o", "x.png"});
    EXPECT_EQ(parse(args).settings.mode, c.mode) << c.args[1];
  }
}

TEST(RenderOptions, OutputKindsByExtension) {
  EXPECT_EQ(parse({"-o", "a.png"}).outputKind, OutputKind::Png);
  EXPECT_EQ(parse({"-o", "a.jpg"}).outputKind, OutputKind::Jpeg);
  // Only the extension of the last path component counts, so the dot in dir.v2 is ignored.
  // Matching is case-insensitive, as A.BMP shows.
  EXPECT_EQ(parse({"-o", "dir.v2/a.jpeg"}).outputKind, OutputKind::Jpeg);
  EXPECT_EQ(parse({"-o", "A.BMP"}).outputKind, OutputKind::Bmp);
  EXPECT_EQ(parse({"-o", "a.svg"}).outputKind, OutputKind::Svg);
}

TEST(RenderOptions, HelpAndVersionNeedNothingElse) {
  // These actions succeed without -o, which every render requires.
  EXPECT_EQ(parse({"--help"}).action, RenderOptions::Action::Help);
  EXPECT_EQ(parse({"-h"}).action, RenderOptions::Action::Help);
  EXPECT_EQ(parse({"--version"}).action, RenderOptions::Action::Version);
  // The usage text must document the gradient syntax that the --gradient error messages refer to.
  EXPECT_NE(usageText().find("--gradient STYLE,C1,C2,FROM,TO"), std::string::npos);
}

TEST(RenderOptions, AntialiasIsAFlagThatStaysOffUnlessGiven) {
  // --antialias takes no value, so the argument after it is read as the next option.
  EXPECT_FALSE(parse({"-o", "a.png"}).antialias);
  EXPECT_TRUE(parse({"--antialias", "-o", "a.png"}).antialias);
  // The flag may appear anywhere among the other options.
  EXPECT_TRUE(parse({"-o", "a.png", "--antialias", "--seed", "3"}).antialias);
}

TEST(RenderOptions, MistakesGiveOneLineErrors) {
  struct Case {
    std::vector<std::string_view> args;
    std::string message;
  };
  // Two hundred digits, to check that a long quoted value is cut to 80 characters, followed by
  // "..." and its length in bytes.
  static const std::string kLongValue(200, '9');
  // Exact texts are compared, so a reworded message must be updated here. A few derived values:
  // 32767 x 32767 is 1073676289 pixels, above the 268435456 budget set with --max-pixels. The row
  // imagewidth=0 is reported against the default height as 0x300. Selections starting at 1000,1000
  // or at a negative left edge fall outside the default 400x300 picture. -o followed by another
  // option is treated as a missing file name.
  const Case cases[] = {
      {{}, "no output file: give -o FILE"},
      {{"--pattern", "Spider"}, "no output file: give -o FILE"},
      {{"-o", "x.gif"}, "unknown output format 'x.gif' (use .png, .jpg, .jpeg, .bmp or .svg)"},
      {{"-o", "png"}, "unknown output format 'png' (use .png, .jpg, .jpeg, .bmp or .svg)"},
      {{"-o", "dir.png/x"}, "unknown output format 'dir.png/x' (use .png, .jpg, .jpeg, .bmp or .svg)"},
      {{"-o"}, "-o needs a file name"},
      {{"-o", "--size", "10x10"}, "-o needs a file name"},
      {{"-o", "x.png", "--pattern"}, "option '--pattern' needs a value"},
      {{"-o", "x.png", "--colour", "8"}, "unknown option '--colour' (see --help)"},
      {{"-o", "x.png", "-x"}, "unknown option '-x' (see --help)"},
      {{"-o", "x.png", "extra"}, "unexpected argument 'extra' (options start with --)"},
      {{"-o", "x.png", "--pattern", "Spiders"},
       "unknown pattern 'Spiders' (a number 0..25 or one of Random, Null, Horizontal, Vertical, "
       "Diagonal, Eight, Hyperbola1, Hyperbola2, Forages, Corner, Baloon, Net, Iks, Propeller, "
       "Screw, Spider, Buterfly, Bouquet, Bays, Turn, Labyrinth, Crossing, Waves1, Waves2, Chains, "
       "50 Variants)"},
      {{"-o", "x.png", "--pattern", "26"},
       "unknown pattern '26' (a number 0..25 or one of Random, Null, Horizontal, Vertical, Diagonal, Eight, "
       "Hyperbola1, Hyperbola2, Forages, Corner, Baloon, Net, Iks, Propeller, Screw, Spider, Buterfly, Bouquet, Bays, "
       "Turn, Labyrinth, Crossing, Waves1, Waves2, Chains, 50 Variants)"},
      {{"-o", "x.png", "--shape", "42"}, "unknown shape '42' (a number 0..41 or Rectangle, Rhombus, Octagon, Oval)"},
      {{"-o", "x.png", "--shape", "Star"},
       "unknown shape 'Star' (a number 0..41 or Rectangle, Rhombus, Octagon, Oval)"},
      {{"-o", "x.png", "--mode", "auto"}, "unknown mode 'auto' (automatic, multioutline, manual or complex)"},
      {{"-o", "x.png", "--fill-brush", "type=glitter"},
       "bad --fill-brush type 'glitter' (expected solid, hatch, texture, pathgradient, lineargradient or 0..4)"},
      {{"-o", "x.png", "--fill-brush", "hatch=53"},
       "bad --fill-brush hatch '53' (expected a hatch style name such as SmallGrid, or 0..52)"},
      {{"-o", "x.png", "--fill-brush", "start=red"}, "bad --fill-brush start 'red' (expected 0xBBGGRR or #RRGGBB)"},
      {{"-o", "x.png", "--fill-brush", "width=3"},
       "unknown --fill-brush key 'width' (use type, start, end, startalpha, endalpha, gradient, hatch, gamma, "
       "texture)"},
      {{"-o", "x.png", "--border-brush", "solid"},
       "bad --border-brush 'solid' (expected KEY=VALUE pairs: type, start, end, startalpha, endalpha, gradient, hatch, "
       "gamma, texture, width)"},
      {{"-o", "x.png", "--border-brush", "gradient=sideways"},
       "bad --border-brush gradient 'sideways' (expected horizontal, vertical, forwarddiagonal, backwarddiagonal or "
       "0..3)"},
      {{"-o", "x.png", "--size", "800"}, "bad size '800' (expected WIDTHxHEIGHT, each 1..32767, e.g. 800x600)"},
      {{"-o", "x.png", "--size", "0x600"}, "bad size '0x600' (expected WIDTHxHEIGHT, each 1..32767, e.g. 800x600)"},
      {{"-o", "x.png", "--size", "800x-6"}, "bad size '800x-6' (expected WIDTHxHEIGHT, each 1..32767, e.g. 800x600)"},
      {{"-o", "x.png", "--set", "imagewidth=0"}, "bad picture size 0x300 (each side 1..32767)"},
      {{"-o", "x.png", "--size", "32767x32767", "--max-pixels", "268435456"},
       "the picture would be too large (32767 x 32767 pixels, 1073676289 pixels): the memory budget allows "
       "268435456 pixels a picture. --max-pixels raises it."},
      {{"-o", "x.png", "--selection", "1,2,3"},
       "bad selection '1,2,3' (expected LEFT,TOP,WIDTH,HEIGHT with WIDTH and HEIGHT at least 1)"},
      {{"-o", "x.png", "--selection", "1,2,0,4"},
       "bad selection '1,2,0,4' (expected LEFT,TOP,WIDTH,HEIGHT with WIDTH and HEIGHT at least 1)"},
      {{"-o", "x.png", "--background", "blue"}, "bad colour for --background: 'blue' (expected 0xBBGGRR or #RRGGBB)"},
      {{"-o", "x.png", "--colors", "12"}, "bad colour set '12' (expected 8, 16, 35, random:N or list:C1,C2,...)"},
      {{"-o", "x.png", "--colors", "random:0"}, "bad colour count in 'random:0' (expected random:N, N 1..5001)"},
      {{"-o", "x.png", "--colors", "list:#FF0000,,#00FF00"}, "bad colour '' (expected 0xBBGGRR or #RRGGBB)"},
      {{"-o", "x.png", "--gradient", "4,#FF0000,#0000FF,1"},
       "bad gradient '4,#FF0000,#0000FF,1' (expected STYLE,C1,C2,FROM,TO)"},
      {{"-o", "x.png", "--gradient", "rainbow,#FF0000,#0000FF,1,5"},
       "unknown gradient style 'rainbow' (0..5 or sinusoid, triangle, dexponent, HLS, gradient, exponent)"},
      {{"-o", "x.png", "--gradient", "4,#FF0000,#0000FF,0,5"},
       "bad gradient positions in '4,#FF0000,#0000FF,0,5' (FROM and TO are 1..5001)"},
      {{"-o", "x.png", "--set", "contup"}, "bad --set 'contup' (expected NAME=VALUE)"},
      {{"-o", "x.png", "--set", "=5"}, "bad --set '=5' (expected NAME=VALUE)"},
      {{"-o", "x.png", "--set", "nosuch=5"}, "unknown genset field 'nosuch'"},
      {{"-o", "x.png", "--seed", "-1"}, "bad seed '-1' (expected a whole number 0 or more)"},
      {{"-o", "x.png", "--seed", "abc"}, "bad seed 'abc' (expected a whole number 0 or more)"},
      {{"-o", "x.png", "--selectorshape", "6"}, "bad --selectorshape '6' (expected 1..5)"},
      {{"-o", "x.png", "--outline", "00100020003"},
       "bad outline: expected 8-digit records, x and y with 4 digits each (e.g. 0000000001000000)"},
      {{"-o", "x.png", "--outline", "0010002x"},
       "bad outline: expected 8-digit records, x and y with 4 digits each (e.g. 0000000001000000)"},
      {{"-o", "x.png", "--jpeg-quality", "101"}, "bad --jpeg-quality '101' (expected 0..100)"},
      {{"-o", "x.png", "--lines", ""}, "--lines needs a file name"},
      {{"-o", "x.png", "--mode", "manual", "--manual",
        "010307"
        "00000000-1"
        "1000"},
       "bad --manual: it has 20 characters, not whole 19-character records (class 2, ends 2 and 2, "
       "colour 10, width 3); a line width above 999 does not fit its field"},
      {{"-o", "x.png", "--mode", "manual", "--manual",
        "010307"
        "00000000-1"
        "x01"},
       "bad --manual: record 1: the width field \"x01\" is not a number"},
      // Runs that would end in a picture without lines.
      {{"-o", "x.png", "--selection", "1000,1000,10,10"},
       "the selection 1000,1000,10,10 lies outside the 400x300 picture"},
      {{"-o", "x.png", "--selection", "-10,5,10,10"}, "the selection -10,5,10,10 lies outside the 400x300 picture"},
      {{"-o", "x.png", "--mode", "manual", "--manual",
        "09"
        "01"
        "02"
        "0000000000"
        "001"},
       "--manual '0901020000000000001' holds no connection record (19 characters each: class 1..8, two ends, "
       "colour, width)"},
      {{"-o", "x.png", "--mode", "manual"}, "the Manual mode needs --manual with at least one connection record"},
      // Two outputs into one file would leave only the last of them.
      {{"-o", "out.png", "--lines", "out.png"}, "-o and --lines name the same file 'out.png'"},
      {{"-o", "./out.png", "--lines", "sub/../out.png"}, "-o and --lines name the same file './out.png'"},
      // Values are quoted short and with their control bytes made visible.
      {{"-o", "x.png", "--seed", "1\x1b[2J\n"}, "bad seed '1\\x1b[2J\\x0a' (expected a whole number 0 or more)"},
      {{"-o", "x.png", "--jpeg-quality", kLongValue},
       "bad --jpeg-quality '" + std::string(80, '9') + "...' (200 bytes) (expected 0..100)"},
  };
  // errorOf turns a successful parse into "(accepted)", so a row that should fail but parses is
  // reported with both texts.
  for (const Case& c : cases) {
    const std::string error = errorOf(c.args);
    EXPECT_EQ(error, c.message);
    // No message may span lines; the newline and ESC bytes in the seed row appear escaped as \x0a
    // and \x1b inside the quote.
    EXPECT_EQ(error.find('\n'), std::string::npos);
  }
}

TEST(RenderOptions, BrushOptionsReadNamesNumbersAndColours) {
  // Hatch names and gradient directions are read without regard to case, and type=4 selects a
  // linear gradient by number. The --set drawborder=1 with complex mode gives the border brush a
  // use, so no warning is expected.
  const RenderOptions options =
      parse({"-o", "x.png", "--mode", "complex", "--fill-brush", "type=Hatch,hatch=weave,start=#102030", "--fill-brush",
             "end=0x0000FF", "--set", "drawborder=1", "--border-brush",
             "type=4,gradient=BackwardDiagonal,width=7,texture=marble"});
  // ASSERT rather than EXPECT, because the lines after it dereference the optional brush.
  ASSERT_TRUE(options.fillBrush);
  EXPECT_EQ(options.fillBrush->type, brush_type::kHatch);
  // The hatch name weave maps to style 40.
  EXPECT_EQ(options.fillBrush->hatch, 40);
  // #RRGGBB colours get an opaque alpha of FF in front of the red, green and blue bytes.
  EXPECT_EQ(options.fillBrush->start, Argb{0xFF102030u});
  // 0x0000FF is read as 0xBBGGRR, so red is FF and green and blue are 00, which gives 0xFFFF0000.
  EXPECT_EQ(options.fillBrush->end, Argb{0xFFFF0000u});  // the second option adds to the first
  ASSERT_TRUE(options.borderBrush);
  EXPECT_EQ(options.borderBrush->type, brush_type::kLinearGradient);
  EXPECT_EQ(options.borderBrush->gradient, gradient_mode::kBackwardDiagonal);
  EXPECT_EQ(options.borderBrush->width, 7);
  // Through parse the texture stays as the text given; applyBrushOption, tested next, is what
  // resolves it against a folder.
  EXPECT_EQ(options.borderBrush->texture, "marble");
  EXPECT_TRUE(options.warnings.empty());
}

TEST(RenderOptions, TextureOptionFindsThePictureOfTheFolder) {
  // Folder contents in order; the index stored for a match is its position in this list.
  const std::vector<std::string> files{"brick.bmp", "Marble.JPG", "wood.bmp"};
  // A bare name matches a file ignoring case and extension, a full file name matches directly, and
  // a number picks by position. A path with a directory is used as it is, with index 0. 3 is past
  // the three files, so a problem text comes back and the slot keeps the given text.
  const struct {
    const char* given;
    std::string texture;
    int32_t index;
    bool problem;
  } cases[] = {
      {"marble", "/tex/Marble.JPG", 1, false},
      {"wood.bmp", "/tex/wood.bmp", 2, false},
      {"0", "/tex/brick.bmp", 0, false},
      {"/home/me/stone.gif", "/home/me/stone.gif", 0, false},
      {"3", "3", 0, true},
  };
  for (const auto& c : cases) {
    BrushOption option;
    option.texture = c.given;
    BrushSlot slot;
    // Returns an empty string when the texture resolves and a description otherwise; the slot is
    // written in both cases.
    const std::string problem = applyBrushOption(option, slot, "/tex", files);
    EXPECT_EQ(slot.texture, c.texture) << c.given;
    EXPECT_EQ(slot.textureIndex, c.index) << c.given;
    // Only whether a problem was reported is checked, not its wording.
    EXPECT_EQ(problem.empty(), !c.problem) << c.given;
  }
}

// Options that the chosen settings never read are accepted, but each produces one warning rather
// than an error.
TEST(RenderOptions, IgnoredCombinationsWarn) {
  EXPECT_EQ(parse({"-o", "x.png", "--manual", "0103070000000000-1001"}).warnings,
            std::vector<std::string>{"--manual is used only with --mode manual; ignored"});
  // The same kind of record raises no warning once manual mode is selected.
  EXPECT_TRUE(parse({"-o", "x.png", "--mode", "manual", "--manual",
                     "010307"
                     "00000000-1"
                     "001"})
                  .warnings.empty());
  // --outline is read only with a selector shape of 3 or more, so without one it is reported as
  // ignored.
  EXPECT_EQ(parse({"-o", "x.png", "--outline", "0000000001000100"}).warnings,
            std::vector<std::string>{"--outline is used only with --selectorshape 3 or more; ignored"});
  EXPECT_TRUE(parse({"-o", "x.png", "--outline", "0000000001000100", "--selectorshape", "3"}).warnings.empty());
  // Setting drawborder with no border brush leaves no option unused, so nothing is reported.
  EXPECT_TRUE(parse({"-o", "x.png", "--set", "drawborder=1"}).warnings.empty());  // the complex border
  EXPECT_EQ(parse({"-o", "x.png", "--fill-brush", "type=solid"}).warnings,
            std::vector<std::string>{"--fill-brush is used only with --mode complex; ignored"});
  // With simpleborder=1 also set, the border brush goes unused and yields exactly one warning;
  // only the count is checked, not its text.
  EXPECT_EQ(parse({"-o", "x.png", "--border-brush", "type=solid", "--set", "drawborder=1", "--set", "simpleborder=1"})
                .warnings.size(),
            1u);
  // The same settings without --border-brush stay silent, so the warning above comes from the
  // unused brush and not from simpleborder.
  EXPECT_TRUE(parse({"-o", "x.png", "--set", "drawborder=1", "--set", "simpleborder=1"}).warnings.empty());
}

}  // namespace
}  // namespace zefrin
