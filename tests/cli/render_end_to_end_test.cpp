// zefrin-render as a user runs it: the built program writes PNG, SVG and
// JSON files, which must match an in-process run of the same settings
// through the run loop.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QImage>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "document/image_document.h"
#include "generator/line_export.h"
#include "generator/run_loop.h"
#include "generator/application_state.h"
#include "support/program_run.h"

#ifndef ZEFRIN_RENDER_PATH
#error "the build passes the path of zefrin-render"
#endif

namespace zefrin {
namespace {

namespace fs = std::filesystem;

using testing::ProgramResult;

// Returns the whole contents of a file, using the shared helper.
std::string readFile(const fs::path& path) { return testing::readWholeFile(path); }

// Gives each test its own temporary folder, named by process id and test name. The folder is
// emptied before each test and removed after it.
class RenderProgramTest : public ::testing::Test {
 protected:
  RenderProgramTest() {
    dir = fs::temp_directory_path() / ("zefrin-render-" + std::to_string(::getpid()) + "-" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  ~RenderProgramTest() override { fs::remove_all(dir); }

  // Runs the built zefrin-render on the given words, passing the fixture's folder along.
  ProgramResult runProgram(const std::vector<std::string>& args) {
    return testing::runProgram(ZEFRIN_RENDER_PATH, args, dir);
  }

  // The full path of a file in the test's folder.
  std::string path(const char* name) const { return (dir / name).string(); }

  fs::path dir;
};

// One render case: the command line, and the same settings made by hand on
// a fresh state for the in-process reference.
struct RenderCase {
  // The label SCOPED_TRACE shows for this case.
  const char* name;
  // The command line without the seed and the outputs; the test appends those.
  std::vector<std::string> args;
  int32_t width;
  int32_t height;
  // Given to the program as --seed and used to seed MersenneRandom in the reference run, so both
  // draw the same numbers.
  uint64_t seed;
  // Sets up by hand, on the reference state, the same settings as args. It may draw from the
  // random source, as makeRandom does.
  std::function<void(ApplicationState&, RandomSource&)> configure;
  // Left, top, right, bottom. The command's --selection 10,12,160,120 becomes RectI{10, 12, 170,
  // 132}, so the option's last two numbers are a width and height added to the corner.
  std::optional<RectI> selection = std::nullopt;  // none: the whole picture
  SelectionKind selectionKind = SelectionKind::Rectangular;
  // Passed to RunLoop::run; it is empty except in manual mode.
  std::string manualText = "";
};

// The run loop asks its collaborators for the selection kind; this one always answers with the
// kind it was built with.
class FixedSelectionKind final : public RunCollaborators {
 public:
  explicit FixedSelectionKind(SelectionKind kind) : kind_(kind) {}
  SelectionKind selectionKind() const override { return kind_; }

 private:
  SelectionKind kind_;
};

struct Reference {
  RasterImage picture;
  std::vector<DrawnLine> lines;
};

// Runs the case in this process for comparison. It uses stub services with no events, messages or
// progress, a seeded random source, and settings from configure. The document has the background
// colour and the optional selection, and a LineCollector observes the run.
Reference renderInProcess(const RenderCase& c) {
  NoEventPump pump;
  SilentMessenger messenger;
  NoProgress progress;
  SystemClock clock;
  MersenneRandom random(c.seed);
  const EngineServices services{pump, messenger, progress, clock, random};
  ApplicationState state(services);
  state.settings.imageWidth = c.width;
  state.settings.imageHeight = c.height;
  // configure runs before the run and may draw random numbers. The program must draw the same
  // numbers in the same order for the two pictures to match.
  c.configure(state, random);
  // The document is made after configure because configure may change the background colour; the
  // multioutline case sets it to white.
  ImageDocument document(c.width, c.height, state.settings.backgroundColour);
  if (c.selection) {
    document.setSelection(c.selection->left, c.selection->top, c.selection->right, c.selection->bottom);
  }
  RunLoop loop(state, services);
  FixedSelectionKind kind(c.selectionKind);
  loop.setCollaborators(&kind);
  LineCollector collector;
  loop.setObserver(&collector);
  // The run must report success; its picture and collected lines are then the reference.
  EXPECT_TRUE(loop.run(document, c.manualText));
  return Reference{document.picture().persistentRaster(), collector.lines()};
}

// Two connections: top 3 to left 7 in the set's colours, width 3; top 5 to
// bottom 12 in red, width 2.
constexpr const char* kManualText =
    "010307"
    "00000000-1"
    "003"
    "070512"
    "0000000255"
    "002";

// The five cases: a pattern with a gradient, border and selection; random colours along lines in
// an oval; multioutline; manual connections; and a freehand outline.
std::vector<RenderCase> renderCases() {
  std::vector<RenderCase> cases;
  cases.push_back({"spider_gradient_border",
                   {"--pattern", "Spider", "--colors", "16", "--gradient", "HLS,#FF0000,#0000FF,2,9", "--set",
                    "linewidth=3", "--set", "drawborder=1", "--set", "simpleborder=1", "--set", "borderwidth=4",
                    "--size", "200x150", "--selection", "10,12,160,120"},
                   200,
                   150,
                   1,
                   [](ApplicationState& s, RandomSource&) {
                     // Spider is number 15 in the pattern list that the unknown-pattern message
                     // below prints, counting Random as 0.
                     s.settings.pattern = 15;
                     s.generator.colours().makeSixteen();
                     // Colour values keep red in the low byte (0x0000FF is #ff0000, as the line
                     // export SVG shows), so these are the option's #FF0000 and #0000FF.
                     s.generator.colours().applyGradient(0x0000FF, 0xFF0000, 3, 2, 9);
                     s.settings.colourCount = 16;
                     s.settings.lineWidth = 3;
                     s.settings.drawBorder = 1;
                     s.settings.simpleBorder = 1;
                     s.settings.borderWidth = 4;
                   },
                   RectI{10, 12, 170, 132}});
  cases.push_back({"random_multicolour",
                   {"--pattern", "0", "--set", "modeparam1=40", "--colors", "random:5", "--set", "chlinecol=1", "--set",
                    "linelength=12", "--seed", "11", "--shape", "Oval"},
                   400,
                   300,
                   11,
                   [](ApplicationState& s, RandomSource& random) {
                     // Pattern 0 is Random, the number given with --pattern.
                     s.settings.pattern = 0;
                     s.settings.patternParameter1 = 40;
                     s.generator.colours().makeRandom(4, random);
                     s.settings.colourCount = 5;
                     s.settings.coloursAlongLine = 1;
                     s.settings.colourPieceLength = 12;
                     s.settings.firstShape = 3;
                   }});
  cases.push_back({"multioutline_inner_first",
                   {"--mode", "multioutline", "--set", "numblines=6", "--set", "outldirection=1", "--background",
                    "#FFFFFF", "--colors", "list:0x0000FF,#00FF00", "--size", "120x90"},
                   120,
                   90,
                   1,
                   [](ApplicationState& s, RandomSource&) {
                     // Mirrors --mode multioutline with numblines=6 and outldirection=1.
                     s.settings.mode = GenerationMode::MultiOutline;
                     s.settings.outlineCount = 6;
                     s.settings.innermostFirst = 1;
                     s.settings.backgroundColour = 0xFFFFFF;
                     // The list's first colour replaces the set and the second is added through
                     // addOrRemove.
                     s.generator.colours().makeSingle(0x0000FF);
                     s.generator.colours().addOrRemove(0x00FF00, 1, true);
                     s.settings.colourCount = 2;
                   }});
  // The manual text reaches the program through --manual and the reference run through
  // RenderCase::manualText.
  cases.push_back({"manual_connections",
                   {"--mode", "manual", "--manual", kManualText, "--size", "160x120"},
                   160,
                   120,
                   1,
                   [](ApplicationState& s, RandomSource&) { s.settings.mode = GenerationMode::Manual; },
                   std::nullopt,
                   SelectionKind::Rectangular,
                   kManualText});
  // The program gets --selectorshape 3; the reference answers with a FixedSelectionKind of
  // Freehand and keeps the same outline string, with the size given here.
  cases.push_back({"freeform_outline",
                   {"--selectorshape", "3", "--outline",
                    "00000000"
                    "01000000"
                    "01000050"
                    "00000050",
                    "--pattern", "Net", "--size", "150x100"},
                   150,
                   100,
                   1,
                   [](ApplicationState& s, RandomSource&) {
                     s.settings.pattern = 11;
                     s.storedOutline =
                         "00000000"
                         "01000000"
                         "01000050"
                         "00000050";
                     s.storedOutlineSize = {100, 50};
                   },
                   std::nullopt,
                   SelectionKind::Freehand});
  return cases;
}

// Each case runs both as the program and in process. The PNG must match pixel for pixel, the JSON
// byte for byte, and the --drawing-order SVG must hold as many segments as were drawn.
TEST_F(RenderProgramTest, PictureAndLinesMatchAnInProcessRun) {
  for (const RenderCase& c : renderCases()) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> args = c.args;
    // The outputs are the last four words; the SVG run below drops them.
    args.insert(args.end(), {"--seed", std::to_string(c.seed), "-o", path("out.png"), "--lines", path("out.json")});
    const ProgramResult result = runProgram(args);
    ASSERT_EQ(result.exitCode, 0) << result.err;
    // A run without mistakes writes nothing to stderr.
    EXPECT_EQ(result.err, "");

    const Reference reference = renderInProcess(c);
    ASSERT_FALSE(reference.lines.empty());
    QImage png(QString::fromStdString(path("out.png")));
    ASSERT_FALSE(png.isNull());
    png = png.convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(png.width(), c.width);
    ASSERT_EQ(png.height(), c.height);
    int64_t differing = 0;
    for (int32_t y = 0; y < c.height; ++y) {
      // RGB32 rows are read as Pixel values for comparison with the reference raster.
      const auto* row = reinterpret_cast<const Pixel*>(png.constScanLine(y));
      for (int32_t x = 0; x < c.width; ++x) differing += row[x] != reference.picture.at(x, y);
    }
    EXPECT_EQ(differing, 0);
    // The run drew something besides the background.
    const Pixel background = reference.picture.at(0, 0);
    bool drawn = false;
    for (int32_t y = 0; y < c.height && !drawn; ++y) {
      for (int32_t x = 0; x < c.width && !drawn; ++x) drawn = reference.picture.at(x, y) != background;
    }
    EXPECT_TRUE(drawn);

    // The program's line file must be exactly the JSON of the reference lines.
    EXPECT_EQ(readFile(dir / "out.json"), linesToJson(reference.lines));

    // The same run as vectors, as drawn: one polyline point more than
    // segments per run.
    args.resize(args.size() - 4);
    args.insert(args.end(), {"--drawing-order", "-o", path("out.svg")});
    ASSERT_EQ(runProgram(args).exitCode, 0);
    const std::string svg = readFile(dir / "out.svg");
    const std::regex polyline("<polyline points=\"([^\"]*)\"");
    int64_t segments = 0;
    for (auto it = std::sregex_iterator(svg.begin(), svg.end(), polyline); it != std::sregex_iterator(); ++it) {
      const std::string points = (*it)[1];
      // Points are separated by single spaces, so "0,0 10,0 10,10" has two spaces for its two
      // segments.
      segments += std::count(points.begin(), points.end(), ' ');  // points - 1
    }
    EXPECT_EQ(segments, drawnSegmentCount(reference.lines));
    // With no page given, the SVG takes the picture's size.
    EXPECT_NE(svg.find("width=\"" + std::to_string(c.width) + "\" height=\"" + std::to_string(c.height) + "\""),
              std::string::npos);
  }
}

// The border comes out as the final line of the line file, after all the pattern's lines.
TEST_F(RenderProgramTest, BorderIsTheLastLine) {
  const ProgramResult result =
      runProgram({"--pattern", "Horizontal", "--set", "drawborder=1", "--set", "simpleborder=1", "--set",
                  "borderwidth=5", "-o", path("b.png"), "--lines", path("b.json")});
  ASSERT_EQ(result.exitCode, 0) << result.err;
  const std::string json = readFile(dir / "b.json");
  std::vector<int> widths;
  // Captures each line's width from the JSON objects that linesToJson writes.
  const std::regex width("\\{\"width\": ([0-9]+), ");
  for (auto it = std::sregex_iterator(json.begin(), json.end(), width); it != std::sregex_iterator(); ++it) {
    widths.push_back(std::stoi((*it)[1]));
  }
  // The pattern's lines at linewidth 2, then the border at borderwidth.
  ASSERT_GE(widths.size(), 2u);
  EXPECT_EQ(widths.back(), 5);
  widths.pop_back();
  // Every line except the border has width 2.
  EXPECT_EQ(std::count(widths.begin(), widths.end(), 2), static_cast<long>(widths.size()));
}

// The same seed gives byte-identical BMP files, and a JPEG comes out at the default 400 x 300
// size.
TEST_F(RenderProgramTest, SeededRandomRunsRepeat) {
  const std::vector<std::string> args = {"--pattern", "Random", "--colors", "random:7", "--seed", "42"};
  auto withOutput = [&](const char* name) {
    auto a = args;
    a.insert(a.end(), {"-o", path(name)});
    return a;
  };
  ASSERT_EQ(runProgram(withOutput("a.bmp")).exitCode, 0);
  ASSERT_EQ(runProgram(withOutput("b.bmp")).exitCode, 0);
  EXPECT_EQ(readFile(dir / "a.bmp"), readFile(dir / "b.bmp"));
  ASSERT_EQ(runProgram(withOutput("c.jpg")).exitCode, 0);
  const QImage jpeg(QString::fromStdString(path("c.jpg")));
  EXPECT_EQ(jpeg.size(), QSize(400, 300));
}

// Mistakes in the arguments exit with 2, and failures while drawing or saving exit with 1. Each
// writes exactly one line to stderr.
TEST_F(RenderProgramTest, MistakesExitNonZeroWithOneLine) {
  struct Case {
    std::vector<std::string> args;
    int exitCode;
    std::string err;
  };
  const std::string missing = path("no-such-dir/out.png");
  // 2147483648 is one more than the largest 32-bit int. 100 x 100 = 10000 pixels is one over the
  // --max-pixels of 9999.
  const Case cases[] = {
      {{"--pattern", "Nope", "-o", path("x.png")},
       2,
       "zefrin-render: unknown pattern 'Nope' (a number 0..25 or one of Random, Null, Horizontal, "
       "Vertical, Diagonal, Eight, Hyperbola1, Hyperbola2, Forages, Corner, Baloon, Net, Iks, Propeller, "
       "Screw, Spider, Buterfly, Bouquet, Bays, Turn, Labyrinth, Crossing, Waves1, Waves2, Chains, 50 "
       "Variants)\n"},
      {{"--set", "contup=many", "-o", path("x.png")},
       2,
       "zefrin-render: bad value for contup: 'many' (expected a whole number)\n"},
      {{"--bogus"}, 2, "zefrin-render: unknown option '--bogus' (see --help)\n"},
      {{"-o", "--size", "10x10"}, 2, "zefrin-render: -o needs a file name\n"},
      {{"--size", "10x10", "-o"}, 2, "zefrin-render: -o needs a file name\n"},
      {{"--set", "contup=2147483648", "-o", path("x.png")},
       2,
       "zefrin-render: bad value for contup: '2147483648' (expected a whole number -2147483648..2147483647)\n"},
      {{"--size", "100x100", "--max-pixels", "9999", "-o", path("x.png")},
       2,
       "zefrin-render: the picture would be too large (100 x 100 pixels, 10000 pixels): the memory budget allows "
       "9999 pixels a picture. --max-pixels raises it.\n"},
      {{"--max-pixels", "0", "-o", path("x.png")},
       2,
       "zefrin-render: --max-pixels takes a number of pixels from 1 to 1073741824, not '0'\n"},
      {{"--mode", "complex", "--fill-brush", "type=texture,texture=/no/such/stone.bmp", "-o", path("x.png")},
       1,
       "zefrin-render: Could not read the texture /no/such/stone.bmp: nothing was painted.\n"},
  };
  for (const Case& c : cases) {
    const ProgramResult result = runProgram(c.args);
    EXPECT_EQ(result.exitCode, c.exitCode);
    EXPECT_EQ(result.err, c.err);
  }
  // None of these runs leaves x.png behind.
  EXPECT_FALSE(fs::exists(path("x.png")));

  // A folder that does not exist makes the file unwritable: exit 1, one line, and nothing created.
  const ProgramResult unwritable = runProgram({"-o", missing});
  EXPECT_EQ(unwritable.exitCode, 1);
  EXPECT_TRUE(unwritable.err.starts_with("zefrin-render: unwritable file " + missing)) << unwritable.err;
  EXPECT_EQ(std::count(unwritable.err.begin(), unwritable.err.end(), '\n'), 1);
  EXPECT_FALSE(fs::exists(missing));

  // The line file is checked in the same way and gives the same message start.
  const ProgramResult badJson = runProgram({"-o", path("ok.png"), "--lines", missing});
  EXPECT_EQ(badJson.exitCode, 1);
  EXPECT_TRUE(badJson.err.starts_with("zefrin-render: unwritable file")) << badJson.err;
}

// Complex mode fills an oval, with both shape parameters at 0, on a black background.
TEST_F(RenderProgramTest, ComplexModeFillsTheShapeInPictureAndSvg) {
  const std::vector<std::string> ellipse{"--mode", "complex",     "--shape", "Oval",   "--set",        "shpparam1=0",
                                         "--set",  "shpparam2=0", "--size",  "120x80", "--background", "#000000"};
  auto with = [&](std::vector<std::string> extra, const char* output) {
    std::vector<std::string> args = ellipse;
    args.insert(args.end(), extra.begin(), extra.end());
    args.push_back("-o");
    args.push_back(path(output));
    return runProgram(args);
  };
  const std::vector<std::string> gradient{"--fill-brush", "type=pathgradient,start=#FF0000,end=#0000FF"};
  ASSERT_EQ(with(gradient, "g.png").exitCode, 0);
  const QImage picture(QString::fromStdString(path("g.png")));
  ASSERT_EQ(picture.size(), QSize(120, 80));
  // The path gradient is red at the centre (60, 40) of the 120 x 80 picture and blue at the rim.
  // The corner (1, 1) lies outside the ellipse and keeps the black background.
  EXPECT_GT(qRed(picture.pixel(60, 40)), 240);    // the centre colour
  EXPECT_GT(qBlue(picture.pixel(3, 40)), 200);    // the surround at the rim
  EXPECT_EQ(picture.pixel(1, 1), qRgb(0, 0, 0));  // outside the ellipse
  ASSERT_EQ(with(gradient, "g.svg").exitCode, 0);
  const std::string svg = readFile(dir / "g.svg");
  EXPECT_NE(svg.find("<radialGradient id=\"fill1\""), std::string::npos) << svg;
  // The ellipse is centred at half the size, 60 and 40, with radii one less: 59 and 39.
  EXPECT_NE(svg.find("<ellipse cx=\"60\" cy=\"40\" rx=\"59\" ry=\"39\" fill=\"url(#fill1)\"/>"), std::string::npos)
      << svg;

  // The default fill is a texture, carried inside the SVG; the complex border
  // (a linear gradient by default) is three passes drawn after the fill.
  const ProgramResult textured = with({"--set", "drawborder=1", "--set", "borderwidth=6"}, "t.svg");
  ASSERT_EQ(textured.exitCode, 0) << textured.err;
  const std::string texturedSvg = readFile(dir / "t.svg");
  // The default texture is embedded as a 128 x 128 PNG image.
  EXPECT_NE(texturedSvg.find("<image width=\"128\" height=\"128\" href=\"data:image/png;base64,"), std::string::npos);
  size_t gradients = 0;
  for (size_t at = texturedSvg.find("<linearGradient"); at != std::string::npos;
       at = texturedSvg.find("<linearGradient", at + 1))
    ++gradients;
  // The three linear gradients are the border's three passes.
  EXPECT_EQ(gradients, 3u);
  // The fill's reference comes before the first border gradient, matching the fill being drawn
  // first.
  EXPECT_LT(texturedSvg.find("fill=\"url(#fill1)\""), texturedSvg.find("<linearGradient"));
  EXPECT_NE(texturedSvg.find("stroke-width=\"6\""), std::string::npos);  // the border's width
  EXPECT_NE(texturedSvg.find("stroke-width=\"3\""), std::string::npos);  // its thin inner band

  // A hatch on a generated outline: an 8 x 8 pattern filling a path.
  const ProgramResult hatched = runProgram(
      {"--mode", "complex", "--fill-brush", "type=hatch,hatch=Cross", "--size", "90x60", "-o", path("h.svg")});
  ASSERT_EQ(hatched.exitCode, 0) << hatched.err;
  const std::string hatchSvg = readFile(dir / "h.svg");
  EXPECT_NE(hatchSvg.find("<pattern id=\"fill1\" patternUnits=\"userSpaceOnUse\" width=\"8\" height=\"8\">"),
            std::string::npos);
  EXPECT_NE(hatchSvg.find("<path d=\"M"), std::string::npos);
}

// Outputs replace regular files only: a pipe or a link to one is refused and
// stays what it was, a link to a file keeps being a link, and two outputs
// into one file are refused before anything is drawn.
TEST_F(RenderProgramTest, OutputsNeverHarmWhatIsThere) {
  // A named pipe as output: opening it for writing would wait for a reader, so the program must
  // refuse it and leave it as it is.
  ASSERT_EQ(::mkfifo(path("pipe.png").c_str(), 0644), 0);
  // An absolute link to the pipe, given as the line file.
  fs::create_symlink(path("pipe.png"), path("pipe-link.json"));
  { std::ofstream(path("kept.png")) << "old"; }
  // A relative link to a regular file that holds "old".
  fs::create_symlink("kept.png", path("kept-link.png"));

  const ProgramResult pipe = runProgram({"-o", path("pipe.png")});
  EXPECT_EQ(pipe.exitCode, 1);
  EXPECT_EQ(pipe.err, "zefrin-render: unwritable file " + path("pipe.png") +
                          ": It is a pipe, not a regular file; nothing was written.\n");
  // symlink_status does not follow links, so this checks that pipe.png itself is still a pipe.
  EXPECT_TRUE(fs::is_fifo(fs::symlink_status(path("pipe.png"))));

  const ProgramResult linked = runProgram({"-o", path("lines.png"), "--lines", path("pipe-link.json")});
  EXPECT_EQ(linked.exitCode, 1);
  EXPECT_EQ(linked.err, "zefrin-render: unwritable file " + path("pipe-link.json") + ": the link leads to " +
                            path("pipe.png") + ", a pipe, not a regular file; nothing was written\n");
  // The link stays a link.
  EXPECT_TRUE(fs::is_symlink(path("pipe-link.json")));

  // Through the link, both outputs name kept.png. This is refused with exit 2 before drawing, so
  // kept.png keeps its "old" contents.
  const ProgramResult same = runProgram({"-o", path("kept.png"), "--lines", path("kept-link.png")});
  EXPECT_EQ(same.exitCode, 2);
  EXPECT_EQ(same.err, "zefrin-render: -o and --lines name the same file '" + path("kept.png") + "'\n");
  EXPECT_EQ(readFile(path("kept.png")), "old");

  // Writing through the link replaces kept.png with a 400 x 300 picture and leaves the link in
  // place.
  ASSERT_EQ(runProgram({"-o", path("kept-link.png")}).exitCode, 0);
  EXPECT_TRUE(fs::is_symlink(path("kept-link.png")));
  EXPECT_EQ(QImage(QString::fromStdString(path("kept.png"))).size(), QSize(400, 300));
}

// A file-size limit used to kill the program with SIGXFSZ; now the write
// fails with a message and the old file stays.
TEST_F(RenderProgramTest, AFileSizeLimitFailsTheSaveCleanly) {
  { std::ofstream(path("big.bmp")) << "old"; }
  using testing::shellQuoted;
  // A shell sets a small file-size limit, far below the size of a 400 x 300 BMP. exec makes the
  // program's exit status the shell's own, and stderr goes to a file to be checked.
  const std::string command = "ulimit -f 8 && exec " + shellQuoted(ZEFRIN_RENDER_PATH) + " -o " +
                              shellQuoted(path("big.bmp")) + " 2>" + shellQuoted(path("stderr.txt"));
  const int status = std::system(("sh -c " + shellQuoted(command)).c_str());
  // If a signal ended the shell, WIFEXITED would be false.
  ASSERT_TRUE(WIFEXITED(status)) << "ended by a signal";
  EXPECT_EQ(WEXITSTATUS(status), 1);
  EXPECT_TRUE(readFile(dir / "stderr.txt").starts_with("zefrin-render: unwritable file"))
      << readFile(dir / "stderr.txt");
  // The failed save leaves the file's old contents.
  EXPECT_EQ(readFile(path("big.bmp")), "old");
}

// Nobody watches a headless run: a pause of a second a segment would make
// it last hours. It is said once, and the picture's recipe keeps the pauses.
TEST_F(RenderProgramTest, PausesAreNotWaitedFor) {
  // --max-pixels 10800 is exactly 120 x 90, so the picture just fits the budget.
  const ProgramResult result = runProgram({"--set", "segpause=1", "--set", "linepause=1", "--size", "120x90", "--set",
                                           "contup=40", "-o", path("p.png"), "--max-pixels", "10800"});
  EXPECT_EQ(result.exitCode, 0) << result.err;
  EXPECT_EQ(result.err,
            "zefrin-render: warning: the pauses (segpause, linepause) are for watching a run in the desktop program; "
            "zefrin-render draws without them\n");
  // The PNG's recipe keeps the pauses, so redrawing from it warns again.
  const ProgramResult again = runProgram({"--recipe", path("p.png"), "-o", path("q.png")});
  EXPECT_EQ(again.exitCode, 0) << again.err;
  EXPECT_NE(again.err.find("pauses"), std::string::npos) << again.err;
}

TEST_F(RenderProgramTest, HelpAndVersion) {
  const ProgramResult help = runProgram({"--help"});
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_TRUE(help.out.starts_with("Usage: zefrin-render [options] -o FILE\n"));
  EXPECT_EQ(help.err, "");
  const ProgramResult version = runProgram({"--version"});
  EXPECT_EQ(version.exitCode, 0);
  // The version is three dot-separated numbers after the program name.
  EXPECT_TRUE(std::regex_match(version.out, std::regex("zefrin-render [0-9]+\\.[0-9]+\\.[0-9]+\n"))) << version.out;
}

TEST_F(RenderProgramTest, WarningsDoNotStopTheRun) {
  // Without --mode manual, --manual only causes a warning; the run still writes its picture and
  // exits with 0.
  const ProgramResult result = runProgram({"--manual", "0103050000000255002", "-o", path("w.png")});
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(result.err, "zefrin-render: warning: --manual is used only with --mode manual; ignored\n");
  EXPECT_TRUE(fs::exists(path("w.png")));
}

// The decoded pixels of a PNG, row after row.
std::vector<Pixel> pixelsOf(const std::string& file) {
  // Decodes a picture into RGB32 pixel values, row after row.
  QImage png(QString::fromStdString(file));
  png = png.convertToFormat(QImage::Format_RGB32);
  std::vector<Pixel> pixels;
  for (int32_t y = 0; y < png.height(); ++y) {
    const auto* row = reinterpret_cast<const Pixel*>(png.constScanLine(y));
    pixels.insert(pixels.end(), row, row + png.width());
  }
  return pixels;
}

// Covers each render case, plus a run seeded from the clock, complex fills with brushes, a texture
// and antialiasing. Each is drawn, then redrawn from the recipe stored in its PNG, and must give
// the same pixels with nothing on stderr.
TEST_F(RenderProgramTest, APicturesRecipeRedrawsItPixelForPixel) {
  std::vector<std::vector<std::string>> cases;
  for (const RenderCase& c : renderCases()) cases.push_back(c.args);
  // A Random run seeded from the clock: the recipe keeps the seed it drew.
  cases.push_back({"--pattern", "Random", "--set", "modeparam1=60", "--colors", "random:6", "--size", "180x120"});
  cases.push_back({"--mode", "complex", "--shape", "Oval", "--fill-brush",
                   "type=pathgradient,start=#FFE070,end=#802000,endalpha=128", "--set", "drawborder=1", "--set",
                   "borderwidth=6", "--border-brush", "type=hatch,hatch=Weave,start=#203040,width=3", "--size",
                   "160x120"});
  cases.push_back({"--mode", "complex", "--fill-brush", "type=texture,texture=wood", "--size", "120x90"});
  cases.push_back({"--pattern", "Spider", "--antialias", "--set", "linewidth=3", "--size", "150x100"});
  for (const std::vector<std::string>& c : cases) {
    SCOPED_TRACE(c[1]);
    std::vector<std::string> args = c;
    args.insert(args.end(), {"-o", path("first.png")});
    ProgramResult result = runProgram(args);
    ASSERT_EQ(result.exitCode, 0) << result.err;
    result = runProgram({"--recipe", path("first.png"), "-o", path("again.png")});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.err, "");
    const std::vector<Pixel> first = pixelsOf(path("first.png"));
    // More than one distinct pixel value shows that the run drew something.
    ASSERT_GT(std::set<Pixel>(first.begin(), first.end()).size(), 1u) << "the run drew nothing";
    EXPECT_TRUE(pixelsOf(path("again.png")) == first);
  }
}

// Options after --recipe override it; here --size shrinks the picture.
TEST_F(RenderProgramTest, OptionsAfterARecipeChangeItAndDamagedRecipesAreRefused) {
  ASSERT_EQ(runProgram({"--pattern", "Spider", "--size", "100x80", "-o", path("first.png")}).exitCode, 0);
  ASSERT_EQ(runProgram({"--recipe", path("first.png"), "--size", "60x40", "-o", path("small.png")}).exitCode, 0);
  EXPECT_EQ(QImage(QString::fromStdString(path("small.png"))).size(), QSize(60, 40));

  // A newer version with an unknown key is read with a note, and its imagewidth = 90 still
  // applies.
  std::ofstream(path("newer.zefrin")) << "version = 7\nfuncs = 15\nimagewidth = 90\nsparkle = 3\n";
  ProgramResult result = runProgram({"--recipe", path("newer.zefrin"), "-o", path("newer.png")});
  EXPECT_EQ(result.exitCode, 0) << result.err;
  EXPECT_NE(result.err.find("unknown key 'sparkle' ignored"), std::string::npos) << result.err;
  EXPECT_EQ(QImage(QString::fromStdString(path("newer.png"))).width(), 90);

  std::ofstream(path("damaged.zefrin")) << "version = 1\nfuncs = many\n";
  std::ofstream(path("noversion.zefrin")) << "funcs = 3\n";
  // plain.png is created empty and then written by a real run, so it holds a recipe.
  std::ofstream(path("plain.png")) << "";
  ASSERT_EQ(runProgram({"--size", "50x50", "-o", path("plain.png")}).exitCode, 0);
  // The plain picture has a recipe now; a picture from elsewhere has none.
  QImage(20, 20, QImage::Format_RGB32).save(QString::fromStdString(path("foreign.png")));
  const std::vector<std::pair<std::string, std::string>> refusals{{"damaged.zefrin", "bad value for funcs: 'many'"},
                                                                  {"noversion.zefrin", "it has no version line"},
                                                                  {"foreign.png", "holds no Zefrin recipe"},
                                                                  {"missing.zefrin", "cannot read the recipe"}};
  // Each refusal exits with 2 and writes no output.
  for (const auto& [file, message] : refusals) {
    result = runProgram({"--recipe", path(file.c_str()), "-o", path("out.png")});
    EXPECT_EQ(result.exitCode, 2) << file;
    EXPECT_NE(result.err.find(message), std::string::npos) << result.err;
    EXPECT_FALSE(fs::exists(path("out.png")));
  }
}

}  // namespace
}  // namespace zefrin
