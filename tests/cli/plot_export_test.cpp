// The plotter SVG of real runs: the optimised lines cover the same pixels as
// the drawn ones, the file reads as XML with Inkscape layers and a page size,
// and a real SVG renderer draws it where the raster picture has its lines.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QImage>
#include <QXmlStreamReader>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "cli/render_job.h"
#include "cli/render_options.h"
#include "generator/line_export.h"
#include "plotting/plot_optimiser.h"
#include "plotting/plot_segments.h"
#include "support/program_run.h"

#ifndef ZEFRIN_RENDER_PATH
#error "the build passes the path of zefrin-render"
#endif

namespace zefrin {
namespace {

namespace fs = std::filesystem;

// Runs one scene inside the test process and returns its lines in drawing order. The seed 2026
// makes each run of a scene draw the same lines, and the appended -o name completes the command
// line as the other parses here have it. The lines reach the test through the LineCollector passed
// to RenderJob::run.
std::vector<DrawnLine> runLines(std::vector<std::string> args) {
  args.insert(args.end(), {"--seed", "2026", "-o", "unused.svg"});
  const std::vector<std::string_view> views(args.begin(), args.end());
  const RenderOptions options = parseRenderOptions(views);
  NoProgress progress;
  RenderJob job(options, progress);
  LineCollector collector;
  EXPECT_TRUE(job.run(&collector));
  return collector.lines();
}

// Rounds the quotient down, where C++ division truncates toward zero. A nonzero remainder with
// operands of opposite signs means the truncated result is one too high. Example: -7 / 2 truncates
// to -3 with remainder -1, so 1 is subtracted, giving -4; 7 / 2 stays 3.
int64_t floorDivide(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

// The pixels of a segment, both ends included, each column (or row) taking
// the pixel nearest to the exact line. The choice depends only on the line,
// not on the direction or on where along the line the segment starts, so a
// piece of a segment covers exactly its share of the segment's pixels.
template <typename Visit>
void forEachPixel(PlotPoint a, PlotPoint b, Visit&& visit) {
  // Walking along the longer axis gives one pixel per step, with no gaps. For a = (0,0), b = (2,5)
  // the segment is steep, so x and y swap and the loop runs over the axis five long; the visit
  // call swaps them back.
  const bool steep = std::abs(b.y - a.y) > std::abs(b.x - a.x);
  if (steep) {
    std::swap(a.x, a.y);
    std::swap(b.x, b.y);
  }
  // Starting from the smaller end makes the pixels the same whichever way round the segment is
  // given.
  if (b.x < a.x) std::swap(a, b);
  // The differences, and the products below, are taken in 64 bits so large coordinates cannot
  // overflow.
  const int64_t dx = int64_t{b.x} - a.x, dy = int64_t{b.y} - a.y;
  for (int64_t x = a.x; x <= b.x; ++x) {
    // Takes the exact line's y at x, adds one half and rounds down, with everything multiplied by
    // 2·dx to stay in integers. Example a = (0,0), b = (4,1), so dx = 4 and dy = 1: x = 1 gives
    // floor(6 / 8) = 0, and x = 2 gives floor(8 / 8) = 1, so the half-way value 0.5 rounds up.
    const int64_t y = floorDivide(2 * (int64_t{a.y} * dx + (x - a.x) * dy) + dx, 2 * dx);
    // For a steep segment the loop ran over y, so the coordinates go back to their places before
    // visiting.
    steep ? visit(static_cast<int32_t>(y), static_cast<int32_t>(x))
          : visit(static_cast<int32_t>(x), static_cast<int32_t>(y));
  }
}

// Per pixel: which colours cover it, and (for the drawn lines) the colour
// drawn last.
struct Coverage {
  // The grid's size; add drops pixels that fall outside it.
  int32_t width, height;
  // One bit per colour index for each pixel, row after row, so a grid can tell apart at most 64
  // colours.
  std::vector<uint64_t> colours;
  // The colour index added last to each pixel, or -1 where nothing was added. It follows the order
  // of add calls, so it means "drawn last" only when segments are added in drawing order.
  std::vector<int32_t> last;
  Coverage(int32_t w, int32_t h) : width(w), height(h), colours(size_t(w) * h, 0), last(size_t(w) * h, -1) {}
  // Sets the segment's colour bit on every pixel it covers and makes that colour the pixel's last
  // one.
  void add(const PlotSegment& s, int32_t colourIndex) {
    forEachPixel(s.a, s.b, [&](int32_t x, int32_t y) {
      if (x < 0 || y < 0 || x >= width || y >= height) return;
      colours[size_t(y) * width + x] |= uint64_t{1} << colourIndex;
      last[size_t(y) * width + x] = colourIndex;
    });
  }
};

// For each scene, the drawn lines and the optimised plot are rasterised on the picture's grid with
// the same pixel rule. The two coverages must then agree pixel by pixel, both in place and in
// colour.
TEST(PlotExport, OptimisedLinesCoverTheDrawnPixelsInTheColoursOnTop) {
  const std::vector<std::vector<std::string>> scenes = {
      {"--pattern", "Spider", "--shape", "Oval", "--colors", "8"},
      {"--pattern", "Random", "--shape", "Oval", "--colors", "8", "--set", "modeparam1=1500", "--size", "800x600"},
      {"--pattern", "50 Variants", "--colors", "16", "--size", "640x480"},
      {"--pattern", "Labyrinth", "--shape", "Rhombus", "--colors", "35", "--set", "alpha=30"},
  };
  for (const auto& args : scenes) {
    // The pattern name labels any failure from this scene.
    SCOPED_TRACE(args[1]);
    const std::vector<DrawnLine> lines = runLines(args);
    // The scene's own words, without the seed and output that runLines appends, are read again to
    // learn the picture size for the grids.
    const RenderOptions options =
        parseRenderOptions(std::vector<std::string_view>(args.begin(), args.end()), OptionUse::Settings);
    const int32_t width = options.pictureWidth(), height = options.pictureHeight();
    const std::vector<PlotSegment> drawn = drawnSegments(lines);
    // With only a few segments the coverage checks below would prove little.
    ASSERT_GT(drawn.size(), 50u);
    std::map<Colour, int32_t> index;
    // Each new colour gets the next index in order of first appearance. The argument index.size()
    // is evaluated before try_emplace inserts, and a colour already present keeps its index.
    for (const PlotSegment& s : drawn) index.try_emplace(s.colour, static_cast<int32_t>(index.size()));
    // Each pixel's uint64_t mask has one bit per index, so more than 64 colours could not be told
    // apart.
    ASSERT_LE(index.size(), 64u);

    Coverage before(width, height), after(width, height);
    // Added in drawing order, so before.last holds the colour drawn over each pixel last.
    for (const PlotSegment& s : drawn) before.add(s, index[s.colour]);
    // The optimiser runs with default plot options.
    const PlotResult plot = optimisePlot(lines, {});
    std::vector<PlotSegment> plotted;
    // Each polyline of n points becomes its n - 1 segments, each carrying the layer's colour and
    // width.
    for (const PlotLayer& layer : plot.layers) {
      for (const PlotPolyline& p : layer.polylines) {
        for (size_t i = 1; i < p.size(); ++i) plotted.push_back({p[i - 1], p[i], layer.colour, layer.width});
      }
    }
    // at() is used instead of operator[], so a colour the drawing never had throws rather than
    // quietly getting a new index.
    for (const PlotSegment& s : plotted) after.add(s, index.at(s.colour));
    EXPECT_EQ(overlappingSegmentCount(plotted), 0);
    EXPECT_LE(plot.statistics.polylinesAfter, plot.statistics.polylinesBefore);
    EXPECT_EQ(plot.statistics.polylinesAfter, plot.statistics.leastPolylines);

    // uncovered counts drawn pixels the plot lost; added counts pixels only the plot reaches.
    // foreign counts pixels given a colour the drawing never put there. topMissing counts pixels
    // whose last-drawn colour is absent from the plot; after.last is not consulted.
    int64_t drawnPixels = 0, uncovered = 0, added = 0, foreign = 0, topMissing = 0;
    for (size_t i = 0; i < before.colours.size(); ++i) {
      drawnPixels += before.colours[i] != 0;
      uncovered += before.colours[i] != 0 && after.colours[i] == 0;
      added += before.colours[i] == 0 && after.colours[i] != 0;
      foreign += (after.colours[i] & ~before.colours[i]) != 0;
      // >> binds tighter than &, so this shifts the pixel's mask by the last colour's index and
      // tests the lowest bit.
      topMissing += before.last[i] >= 0 && (after.colours[i] >> before.last[i] & 1) == 0;
    }
    EXPECT_GT(drawnPixels, 1000);
    EXPECT_EQ(uncovered, 0);
    EXPECT_EQ(added, 0);
    EXPECT_EQ(foreign, 0);     // no pixel in a colour that never reached it
    EXPECT_EQ(topMissing, 0);  // every pixel keeps the colour drawn over it last
  }
}

// The plotter options parse into their fields; --drawing-order, which is not given, stays off.
TEST(PlotExport, PlotterOptionsAreRead) {
  const std::vector<std::string_view> args = {"--page", "300x200mm", "--landscape", "--margin", "5.5", "--pens",
                                              "3",      "--speed",   "25",          "-o",       "p.svg"};
  const RenderOptions options = parseRenderOptions(args);
  // 300x200mm is read as a page 300 mm wide and 200 mm high.
  EXPECT_EQ(options.plotter.page, (PageSize{300, 200}));
  EXPECT_TRUE(options.plotter.landscape);
  EXPECT_DOUBLE_EQ(options.plotter.marginMm, 5.5);
  EXPECT_EQ(options.plotter.pens, 3);
  EXPECT_DOUBLE_EQ(options.plotter.speedMmPerSecond, 25.0);
  EXPECT_FALSE(options.plotter.drawingOrder);
  // Landscape and a margin mean nothing without a page: said, not refused.
  const std::vector<std::string_view> loose = {"--landscape", "-o", "p.svg"};
  EXPECT_EQ(parseRenderOptions(loose).warnings.size(), 1u);
}

// Gives each test its own temporary folder, named by process id and test name so concurrent runs
// do not share one. The folder is emptied first in case an earlier run left it behind, and removed
// afterwards.
class PlotProgramTest : public ::testing::Test {
 protected:
  PlotProgramTest() {
    dir = fs::temp_directory_path() / ("zefrin-plot-" + std::to_string(::getpid()) + "-" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  ~PlotProgramTest() override { fs::remove_all(dir); }
  // Runs the built zefrin-render with the given words, passing the fixture's folder to runProgram.
  testing::ProgramResult run(const std::vector<std::string>& args) {
    return testing::runProgram(ZEFRIN_RENDER_PATH, args, dir);
  }
  std::string path(const char* name) const { return (dir / name).string(); }
  fs::path dir;
};

// A4 landscape is 297 x 210 mm. The 15 mm margin on each side leaves 267 x 180 mm for the default
// 400 x 300 picture.
TEST_F(PlotProgramTest, SvgReadsAsXmlWithALayerPerPenOnThePage) {
  const auto result =
      run({"--pattern", "Spider", "--shape", "Oval", "--colors", "8", "--seed", "5", "--page", "A4", "--landscape",
           "--margin", "15", "--pens", "3", "-o", path("plot.svg"), "--lines", path("plot.json")});
  ASSERT_EQ(result.exitCode, 0) << result.err;
  // The run reports polyline and pen-up statistics on stderr; 40 mm/s is the speed used when
  // --speed is not given.
  EXPECT_NE(result.err.find("polylines: "), std::string::npos) << result.err;
  EXPECT_NE(result.err.find("pen up: "), std::string::npos) << result.err;
  EXPECT_NE(result.err.find("at 40 mm/s"), std::string::npos) << result.err;

  const std::string svg = testing::readWholeFile(dir / "plot.svg");
  const QString inkscape = "http://www.inkscape.org/namespaces/inkscape";
  QXmlStreamReader xml(QByteArray::fromStdString(svg));
  int layers = 0, polylines = 0, points = 0, rects = 0;
  QStringList labels;
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    const auto attributes = xml.attributes();
    if (xml.name() == u"svg") {
      EXPECT_EQ(attributes.value("width"), u"297mm");
      EXPECT_EQ(attributes.value("height"), u"210mm");
      // 400 x 300 pixels into 267 x 180 mm: the height limits, 0.6 mm a pixel.
      const QStringList box = attributes.value("viewBox").toString().split(' ');
      ASSERT_EQ(box.size(), 4);
      // The viewBox spans the whole page: 297 / 0.6 = 495 by 210 / 0.6 = 350 picture units.
      EXPECT_NEAR(box[2].toDouble() * 0.6, 297.0, 1e-3);
      EXPECT_NEAR(box[3].toDouble() * 0.6, 210.0, 1e-3);
      // The picture sits centred across the page: x = -(495 - 400) / 2 = -47.5.
      EXPECT_NEAR(box[0].toDouble(), -(box[2].toDouble() - 400) / 2, 1e-3);
    } else if (xml.name() == u"g") {
      // Each layer must be an SVG group marked as an Inkscape layer through the Inkscape
      // namespace.
      EXPECT_EQ(xml.namespaceUri(), u"http://www.w3.org/2000/svg");
      EXPECT_EQ(attributes.value(inkscape, "groupmode"), u"layer");
      labels << attributes.value(inkscape, "label").toString();
      ++layers;
    } else if (xml.name() == u"polyline") {
      ++polylines;
      // Points in the attribute are separated by single spaces, so the number of pieces is the
      // number of points.
      points += static_cast<int>(attributes.value("points").toString().split(' ').size());
    } else if (xml.name() == u"rect") {
      ++rects;
    }
  }
  EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
  EXPECT_GE(layers, 1);
  // There is at most one layer per pen, and --pens is 3.
  EXPECT_LE(layers, 3);
  // The first layer's label starts with its pen number 1, followed by '#'.
  EXPECT_TRUE(labels.first().startsWith("1 #")) << labels.first().toStdString();
  EXPECT_EQ(rects, 0);  // no background on paper

  // The line file holds the same polylines.
  const std::string json = testing::readWholeFile(dir / "plot.json");
  // The JSON has one object per line plus the outer one, so the brace count less one is the number
  // of lines. That count must equal the number of polylines in the SVG.
  EXPECT_EQ(std::count(json.begin(), json.end(), '{') - 1, polylines);
  const std::string jsonPoints = "], [";
  int pointsInJson = 0;
  // In the JSON, each line's first point opens with "[[" and each later point follows "], [", so
  // the two counts together give every point.
  for (size_t at = json.find("[["); at != std::string::npos; at = json.find("[[", at + 1)) ++pointsInJson;
  for (size_t at = json.find(jsonPoints); at != std::string::npos; at = json.find(jsonPoints, at + 1)) ++pointsInJson;
  EXPECT_EQ(pointsInJson, points);
}

// With --drawing-order the SVG is written without Inkscape layers and nothing goes to stderr. Each
// refusal below exits with code 2 and names its problem.
TEST_F(PlotProgramTest, DrawingOrderKeepsTheLinesAsDrawnAndOptionsNeedAnSvg) {
  const auto asDrawn = run({"--pattern", "Spider", "--seed", "5", "--drawing-order", "-o", path("a.svg")});
  ASSERT_EQ(asDrawn.exitCode, 0) << asDrawn.err;
  EXPECT_EQ(asDrawn.err, "");
  EXPECT_EQ(testing::readWholeFile(dir / "a.svg").find("inkscape:groupmode"), std::string::npos);
  struct Refusal {
    std::vector<std::string> args;
    const char* says;
  };
  // A4's short side is 210 mm, so a 110 mm margin on both sides (220 mm) leaves no room.
  const Refusal refusals[] = {
      {{"--pens", "2", "-o", path("a.png")}, "need an .svg output"},
      {{"--page", "A5", "-o", path("a.svg")}, "bad --page"},
      {{"--page", "A4", "--margin", "110", "-o", path("a.svg")}, "leaves no room"},
      {{"--pens", "0", "-o", path("a.svg")}, "bad --pens"},
      {{"--drawing-order", "--pens", "2", "-o", path("a.svg")}, "--drawing-order writes the lines as drawn"},
      {{"--speed", "fast", "-o", path("a.svg")}, "bad --speed"},
  };
  for (const Refusal& r : refusals) {
    const auto result = run(r.args);
    EXPECT_EQ(result.exitCode, 2) << r.says;
    EXPECT_NE(result.err.find(r.says), std::string::npos) << result.err;
  }
}

// rsvg-convert (librsvg) draws the plotter SVG at the picture's size; where
// the raster picture has a line pixel the rendering has ink within a pixel,
// and where the rendering is strongly inked the picture has a line within a
// pixel (the SVG's strokes are anti-aliased and centred on pixel corners).
TEST_F(PlotProgramTest, RsvgRenderingMatchesTheRasterPicture) {
  // The test is skipped where the shell finds no rsvg-convert.
  if (std::system("command -v rsvg-convert >/dev/null 2>&1") != 0) GTEST_SKIP() << "rsvg-convert is not installed";
  // The lines are one pixel wide on a black background, so any brightness in either image is ink.
  const std::vector<std::string> scene = {"--pattern", "Spider",      "--shape",      "Oval",    "--colors", "8",
                                          "--set",     "linewidth=1", "--background", "#000000", "--seed",   "11"};
  auto with = [&](const char* output) {
    std::vector<std::string> args = scene;
    args.insert(args.end(), {"-o", path(output)});
    return run(args);
  };
  ASSERT_EQ(with("raster.png").exitCode, 0);
  ASSERT_EQ(with("plot.svg").exitCode, 0);
  const std::string command =
      "rsvg-convert " + testing::shellQuoted(path("plot.svg")) + " -o " + testing::shellQuoted(path("rendered.png"));
  // rsvg-convert renders the SVG at its own width and height, which must equal the raster
  // picture's size (checked below).
  ASSERT_EQ(std::system(command.c_str()), 0);
  const QImage raster = QImage(QString::fromStdString(path("raster.png"))).convertToFormat(QImage::Format_RGB32);
  const QImage rendered = QImage(QString::fromStdString(path("rendered.png"))).convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(raster.size(), rendered.size());
  // Ink is the brightest of the three channels, which is 0 on the black background.
  auto ink = [](QRgb c) { return std::max({qRed(c), qGreen(c), qBlue(c)}); };  // background is black
  // Tells whether any pixel in the 3 x 3 block around (x, y), clipped at the image's edges, has
  // more ink than threshold.
  auto near = [&](const QImage& image, int x, int y, int threshold) {
    for (int v = std::max(0, y - 1); v <= std::min(image.height() - 1, y + 1); ++v) {
      for (int u = std::max(0, x - 1); u <= std::min(image.width() - 1, x + 1); ++u) {
        if (ink(image.pixel(u, v)) > threshold) return true;
      }
    }
    return false;
  };
  int64_t linePixels = 0, missingInk = 0, strayInk = 0;
  for (int y = 0; y < raster.height(); ++y) {
    for (int x = 0; x < raster.width(); ++x) {
      const bool line = ink(raster.pixel(x, y)) > 0;
      linePixels += line;
      // Each line pixel needs at least faint ink (above 8) somewhere nearby in the rendering,
      // which allows for anti-aliasing spread over a pixel's neighbours.
      if (line && !near(rendered, x, y, 8)) ++missingInk;
      // Only strongly inked rendered pixels (above 96) need a raster line pixel within one pixel,
      // since anti-aliased stroke edges spill faint ink beyond the lines.
      if (ink(rendered.pixel(x, y)) > 96 && !near(raster, x, y, 0)) ++strayInk;
    }
  }
  EXPECT_GT(linePixels, 2000);
  EXPECT_EQ(missingInk, 0);
  EXPECT_EQ(strayInk, 0);
}

}  // namespace
}  // namespace zefrin
