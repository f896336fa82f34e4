// zefrin-image as a user runs it: the built program against the same
// operations run in-process on a document, and every kind of bad input.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QImage>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cli/image_command.h"
#include "document/image_operations.h"
#include "qt/image_files.h"
#include "support/fake_clock.h"
#include "support/program_run.h"
#include "support/recording_progress.h"

#ifndef ZEFRIN_IMAGE_PATH
#error "the build passes the path of zefrin-image"
#endif

namespace zefrin {
namespace {

namespace fs = std::filesystem;

// Gives each test its own temporary directory holding a 40 x 30 patterned in.png and a flat 20 x
// 30 other.bmp, and runs the built zefrin-image with that directory passed along.
class ImageProgram : public ::testing::Test {
 protected:
  ImageProgram() {
    // The pid and the test name keep this directory apart from other runs and tests, and any
    // leftover from an earlier run is removed first.
    dir = fs::temp_directory_path() / ("zefrin-image-" + std::to_string(::getpid()) + "-" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
    input = RasterImage(40, 30);
    for (int32_t y = 0; y < 30; ++y)
      for (int32_t x = 0; x < 40; ++x) input.set(x, y, pixelFromColour(rgb(x * 6, y * 8, (x * y * 3) % 256)));
    // QImage wraps the raster's own memory, four bytes per pixel with no row padding, without
    // copying it. save reads that memory while input is still alive.
    QImage image(reinterpret_cast<const uchar*>(input.data()), 40, 30, 40 * 4, QImage::Format_RGB32);
    image.save(QString::fromStdString(path("in.png")));
    other = RasterImage(20, 30, pixelFromColour(rgb(50, 60, 70)));
    QImage otherImage(reinterpret_cast<const uchar*>(other.data()), 20, 30, 20 * 4, QImage::Format_RGB32);
    otherImage.save(QString::fromStdString(path("other.bmp")));
  }
  ~ImageProgram() override { fs::remove_all(dir); }

  struct Result {
    int exitCode = -1;
    std::string err;
  };
  // Only the exit status and standard error are kept; the written image is checked from its file.
  Result run(const std::vector<std::string>& args) {
    const testing::ProgramResult result = testing::runProgram(ZEFRIN_IMAGE_PATH, args, dir);
    return {result.exitCode, result.err};
  }
  // path("") gives the directory with a trailing separator, which is later used to prefix relative
  // file arguments.
  std::string path(const char* name) const { return (dir / name).string(); }

  fs::path dir;
  RasterImage input;
  RasterImage other;
};

TEST_F(ImageProgram, RunsTheOperationsLikeTheMenus) {
  // The kernel text gives a 3 x 3 grid row by row, split by ";", with "/1" as divisor. The last
  // two numbers of --combine match secondMultiplier -1 and secondOffset 40 below.
  const Result result = run({path("in.png"), "-o", path("out.png"), "--selection", "3,4,25,20", "--soften",
                             "--negative", "--kernel", "0,-1,0;-1,5,-1;0,-1,0/1", "--emboss", "--combine",
                             path("other.bmp") + ":sum:1:0:-1:40", "--resample", "50x33", "--bw"});
  ASSERT_EQ(result.exitCode, 0) << result.err;
  EXPECT_EQ(result.err, "");
  const ImageLoadResult written = loadImageFile(path("out.png"));
  ASSERT_TRUE(written.ok) << written.error;

  // The same steps on a document.
  testing::RecordingProgress progress;
  testing::FakeClock clock;
  const ProcessingContext context{progress, clock, nullptr, 1};
  GenerationSettings settings;
  auto document = std::make_unique<ImageDocument>(40, 30, rgb(255, 255, 255));
  document->picture().load(input);
  selectRectangle(*document, 3, 4, 25, 20);
  processImage(*document, FilterType::Soften, context);
  negativeImage(*document, SelectionKind::Rectangular, context);
  KernelGrid grid{};
  // The same 3 x 3 kernel, centred at grid[3][3]: the centre is 5 and its four neighbours are -1.
  grid[2][3] = grid[3][2] = grid[3][4] = grid[4][3] = -1;
  grid[3][3] = 5;
  ASSERT_TRUE(applyCustomKernel(*document, kernelFromGrid(grid, 1), context).ok());
  applyEffect(*document, ImageEffect::Emboss, context);
  ImageDocument second(20, 30, rgb(255, 255, 255));
  second.picture().load(other);
  CombineSettings combine;
  combine.secondMultiplier = -1;
  combine.secondOffset = 40;
  // combineImages returns a new document, which replaces the first before resampling to 50 x 33.
  CombineOutcome combined = combineImages(*document, second, combine, context);
  ASSERT_TRUE(combined.document);
  document = std::move(combined.document);
  ASSERT_TRUE(resampleImage(*document, 50, 33, settings, context).ok());
  blackAndWhite(*document, context);
  // The file equals, pixel for pixel, the in-process result, so the program ran the same steps in
  // the order given.
  EXPECT_EQ(written.image, document->picture().persistentRaster());
}

TEST_F(ImageProgram, NoiseWithASeedRepeats) {
  // The same seed must give the same noise whatever the output format, since both PNG and BMP keep
  // the pixels exactly.
  ASSERT_EQ(run({path("in.png"), "-o", path("a.png"), "--seed", "9", "--noise", "40,random"}).exitCode, 0);
  ASSERT_EQ(run({path("in.png"), "-o", path("b.bmp"), "--seed", "9", "--noise", "40,random"}).exitCode, 0);
  const ImageLoadResult a = loadImageFile(path("a.png")), b = loadImageFile(path("b.bmp"));
  ASSERT_TRUE(a.ok && b.ok);
  EXPECT_EQ(a.image, b.image);
  // Differing from the input shows the noise was applied at all.
  EXPECT_NE(a.image, input);
}

TEST_F(ImageProgram, BadInputStopsWithStatusTwoAndWritesNothing) {
  // Two palette files that must be refused: one starting with raw bytes and one with a value out
  // of range.
  std::ofstream(path("binary.pal"), std::ios::binary) << std::string("\0\1\2JASC", 7);
  std::ofstream(path("range.pal")) << "JASC-PAL\r\n0100\r\n1\r\n0 300 0\r\n";
  // Each case holds one bad option or value, among them an unknown option, bad resample sizes, a
  // kernel grid that is not 3 x 3 and one with no divisor.
  const std::vector<std::vector<std::string>> cases = {
      {"--frobnicate"},
      {"--resample", "0x10"},
      {"--resample", "12xbig"},
      {"--colour-channels", "0,100"},
      {"--colour-channels", "0,100,201"},
      {"--noise", "0"},
      {"--noise", "20,sometimes"},
      {"--colourise", "7"},
      {"--kernel", "0,0,0;0,0,0;0,0,0/1"},
      {"--kernel", "0,0,0;0,9,0;0,0,0/1"},
      {"--kernel", "1,2;3,4/1"},
      {"--kernel", "1,1,1;1,300,1;1,1,1/9"},
      {"--kernel", "1,1,1;1,1,1;1,1,1"},
      {"--palette", "missing.pal"},
      {"--palette", "binary.pal"},
      {"--palette", "range.pal"},
      {"--combine", "other.bmp:brighter"},
      {"--combine", "nowhere.png:sum"},
      {"--selection", "1,2,3"},
      {"--blur", "--seed", "-4"},
  };
  for (std::vector<std::string> args : cases) {
    SCOPED_TRACE(args.back());
    // File arguments get the test directory prefixed, so they point into it; nowhere.png still
    // does not exist there.
    for (std::string& arg : args)
      if (arg.ends_with(".pal") || arg.starts_with("other.bmp") || arg.starts_with("nowhere")) arg.insert(0, path(""));
    // The valid input and output come first, so an out.png would show that the program wrote
    // despite the error.
    args.insert(args.begin(), {path("in.png"), "-o", path("out.png")});
    const Result result = run(args);
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_TRUE(result.err.starts_with("zefrin-image: ")) << result.err;
    // Exactly one newline, so the error is a single line with nothing printed after it.
    EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
    EXPECT_FALSE(fs::exists(path("out.png")));
  }
  // Bad file arguments: a missing input, no -o, -o taking the next option as its name, an .svg
  // output, and a .txt input that was never created.
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{path("missing.png"), "-o", path("out.png"), "--blur"},
        std::vector<std::string>{path("in.png"), "--blur"}, std::vector<std::string>{path("in.png"), "-o", "--blur"},
        std::vector<std::string>{path("in.png"), "-o", path("out.svg")},
        std::vector<std::string>{path("stdout.txt"), "-o", path("out.png")}}) {
    const Result result = run(args);
    EXPECT_EQ(result.exitCode, 2) << args[0];
    EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
    EXPECT_FALSE(fs::exists(path("out.png")));
  }
}

// With the budget raised past what the memory allows, the allocation fails:
// said in one line, status 1, nothing written, never an abort.
TEST_F(ImageProgram, RunningOutOfMemoryEndsWithAMessage) {
  using testing::shellQuoted;
  // 16000 x 16000 is 256000000 pixels, under the raised --max-pixels. The budget check therefore
  // passes, and the failure must come from the allocation under the ulimit -v cap.
  const std::string command = "ulimit -v 800000 && exec " + shellQuoted(ZEFRIN_IMAGE_PATH) + " " +
                              shellQuoted(path("in.png")) + " -o " + shellQuoted(path("out.png")) +
                              " --max-pixels 1073741824 --scale 16000x16000 2>" + shellQuoted(path("err.txt"));
  // sh -c runs the command, so ulimit applies only to that shell and to zefrin-image, which exec
  // puts in its place.
  const int status = std::system(("sh -c " + shellQuoted(command)).c_str());
  // An abort or other signal fails here, before the exit status is read.
  ASSERT_TRUE(WIFEXITED(status)) << "ended by a signal";
  EXPECT_EQ(WEXITSTATUS(status), 1);
  EXPECT_EQ(testing::readWholeFile(path("err.txt")), "zefrin-image: not enough memory for --scale\n");
  EXPECT_FALSE(fs::exists(path("out.png")));
}

// Tiny files that claim huge pictures are refused before anything is made.
TEST_F(ImageProgram, FilesClaimingMorePixelsThanTheyHoldAreRefused) {
  // The 35 bytes written are the size the error message is expected to quote.
  std::ofstream(path("huge.gif"), std::ios::binary)
      << std::string("GIF89a\x80\x3e\x80\x3e\x80\0\0\xff\0\0\0\0\xff,\0\0\0\0\x80\x3e\x80\x3e\0\2\2\x4c\1\0;", 35);
  const Result result = run({path("huge.gif"), "-o", path("out.png"), "--blur"});
  EXPECT_EQ(result.exitCode, 2);
  EXPECT_NE(result.err.find("more than its 35 bytes can hold"), std::string::npos) << result.err;
  EXPECT_FALSE(fs::exists(path("out.png")));
}

TEST(ImageCommandHelp, ListsEveryOperation) {
  const std::string help = imageUsageText();
  // Each registered operation must appear in the help as an option between two spaces and a space.
  for (const ImageOperationEntry& entry : imageOperationEntries())
    EXPECT_NE(help.find("  " + std::string(entry.option) + " "), std::string::npos) << entry.option;
  // The fixed list means that dropping an operation from the table fails this test, not only the
  // help check above.
  for (const char* option : {"--soften",        "--soften-more",
                             "--blur",          "--blur-more",
                             "--sharpen",       "--sharpen-more",
                             "--unsharp",       "--emboss2",
                             "--median",        "--minimum",
                             "--maximum",       "--sharpen1",
                             "--sharpen-edges", "--sharpen-edges1",
                             "--emboss",        "--emboss1",
                             "--contour",       "--kernel",
                             "--grey",          "--negative",
                             "--darken",        "--lighten",
                             "--colourise",     "--colour-channels",
                             "--noise",         "--bw",
                             "--palette",       "--resample",
                             "--combine",       "--incline-h",
                             "--incline-v",     "--rotate",
                             "--scale"})
    EXPECT_NE(findImageOperation(option), nullptr) << option;
}

}  // namespace
}  // namespace zefrin
