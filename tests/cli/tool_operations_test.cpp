// zefrin-image's Duplicate, Texturising and Text operations as a user runs
// them: the built program on small pictures, and what the windows refuse.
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

#include "imaging/tiling.h"
#include "qt/image_files.h"
#include "support/program_run.h"

#ifndef ZEFRIN_IMAGE_PATH
#error "the build passes the path of zefrin-image"
#endif

namespace zefrin {
namespace {

namespace fs = std::filesystem;

// Wraps the raster's pixels in a QImage without copying them, with rows of width times 4 bytes in
// 32-bit RGB, and saves it in the format the path's extension names.
void save(const RasterImage& image, const std::string& path) {
  QImage(reinterpret_cast<const uchar*>(image.data()), image.width(), image.height(), image.width() * 4,
         QImage::Format_RGB32)
      .save(QString::fromStdString(path));
}

class ToolOperations : public ::testing::Test {
 protected:
  ToolOperations() {
    // The folder name joins the process id and the test name so that concurrent tests never share
    // files; it is cleared first in case an earlier run left files behind.
    dir = fs::temp_directory_path() / ("zefrin-tools-" + std::to_string(::getpid()) + "-" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
    RasterImage input(40, 30);
    // Pixel (x,y) is rgb(x*6, y*8, 100), so (9,5) is rgb(54,40,100); the later checks rely on this
    // gradient.
    for (int32_t y = 0; y < 30; ++y)
      for (int32_t x = 0; x < 40; ++x) input.set(x, y, pixelFromColour(rgb(x * 6, y * 8, 100)));
    save(input, path("in.png"));
    // A 4 by 4 solid green BMP used as the tile and texture source.
    save(RasterImage(4, 4, pixelFromColour(rgb(10, 200, 30))), path("green.bmp"));
  }
  ~ToolOperations() override { fs::remove_all(dir); }

  // Runs zefrin-image on in.png into out.png; the exit status and stderr.
  std::pair<int, std::string> run(const std::vector<std::string>& args) {
    // Every run reads the same in.png, so a second run in one test does not see what the first one
    // wrote.
    std::vector<std::string> all{path("in.png"), "-o", path("out.png")};
    all.insert(all.end(), args.begin(), args.end());
    const testing::ProgramResult result = testing::runProgram(ZEFRIN_IMAGE_PATH, all, dir);
    return {result.exitCode, result.err};
  }
  RasterImage output() {
    const ImageLoadResult loaded = loadImageFile(path("out.png"));
    EXPECT_TRUE(loaded.ok) << loaded.error;
    return loaded.image;
  }
  std::string path(const char* name) const { return (dir / name).string(); }
  fs::path dir;
};

TEST_F(ToolOperations, TileMakesANewMirroredPictureOfFreeOrFixedSize) {
  // Matrix 2x2 with configuration 4 doubles 40x30 to 80x60. Pixel (3,5) equals (76,5), its mirror
  // across the width (80-1-3), and (3,54), its mirror across the height (60-1-5). The next check
  // shows that neighbouring pixels still differ.
  auto [status, err] = run({"--tile", "2x2:4"});
  ASSERT_EQ(status, 0) << err;
  RasterImage out = output();
  ASSERT_EQ(out.width(), 80);
  ASSERT_EQ(out.height(), 60);
  EXPECT_EQ(out.at(3, 5), out.at(76, 5));
  EXPECT_EQ(out.at(3, 5), out.at(3, 54));
  EXPECT_NE(out.at(3, 5), out.at(4, 5));

  // A 20x10 selection tiled into a fixed 468x60 picture gives cells of 234 by 30, so (234,30) is
  // the first pixel of the bottom-right cell.
  std::tie(status, err) = run({"--selection", "0,0,20,10", "--tile", "2x2:1:468x60"});
  ASSERT_EQ(status, 0) << err;
  out = output();
  EXPECT_EQ(out.width(), 468);
  EXPECT_EQ(out.height(), 60);
  EXPECT_EQ(out.at(0, 0), out.at(234, 30));  // cells of 234 x 30
}

TEST_F(ToolOperations, WhatTheWindowsRefuseWritesNothing) {
  // Each case pairs options with text the error must contain; every case must also end with status
  // 2 and no out.png.
  const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
      {{"--tile", "0x2:1"}, kMatrixSizeMessage},
      {{"--tile", "2xtwo:1"}, kMatrixSizeMessage},
      {{"--tile", "2x2:5"}, "configuration"},
      {{"--tile", "1300x1:1"}, kCellTooSmallMessage},
      {{"--tile", "2x2:1:0x60"}, "WxH"},
      // Never cut to the window's largest picture without a word.
      {{"--tile", "2x2:1:30000x30000"}, "at most 600x400, not '30000x30000'"},
      {{"--tile", "2x2:1:601x20"}, "at most 600x400"},
      {{"--tile-into-selection", "2x2:1:" + path("missing.bmp")}, "cannot read"},
      {{"--texturise", path("green.bmp") + ":100:300"}, "Mid Value"},
      {{"--texturise", path("missing.bmp")}, "cannot read"},
      {{"--font", "Arial,12", "--text", "x"}, "--text given before it"},
      {{"--text", "x", "--text-at", "50,101"}, "Vertical"},
      {{"--text", "x", "--font", "Arial,0"}, "SIZE"},
      {{"--text", "x", "--text-colour", "red-ish"}, "#RRGGBB"},
  };
  for (const auto& [args, message] : cases) {
    const auto [status, err] = run(args);
    EXPECT_EQ(status, 2) << args[0] << " " << args[1];
    EXPECT_NE(err.find(message), std::string::npos) << err;
    EXPECT_FALSE(fs::exists(path("out.png"))) << args[0] << " " << args[1];
  }
}

TEST_F(ToolOperations, TileIntoSelectionAndTexturiseChangeOnlyTheSelection) {
  // The selection 10,5,20,10 covers x 10..29 and y 5..14, so both of its corners turn green. Just
  // outside it, (9,5) keeps rgb(54,40,100) and (30,14) keeps rgb(180,112,100).
  auto [status, err] = run({"--selection", "10,5,20,10", "--tile-into-selection", "3x2:2:" + path("green.bmp")});
  ASSERT_EQ(status, 0) << err;
  RasterImage out = output();
  EXPECT_EQ(out.at(10, 5), pixelFromColour(rgb(10, 200, 30)));
  EXPECT_EQ(out.at(29, 14), pixelFromColour(rgb(10, 200, 30)));
  EXPECT_EQ(out.at(9, 5), pixelFromColour(rgb(54, 40, 100)));
  EXPECT_EQ(out.at(30, 14), pixelFromColour(rgb(180, 112, 100)));

  // Texturising turns the selection grey, with all three channels equal, while (5,8) outside it
  // keeps rgb(30,64,100).
  std::tie(status, err) = run({"--selection", "10,5,20,10", "--texturise", path("green.bmp") + ":100:64:0"});
  ASSERT_EQ(status, 0) << err;
  out = output();
  const Colour inside = colourFromPixel(out.at(15, 8));
  EXPECT_TRUE(redOf(inside) == greenOf(inside) && greenOf(inside) == blueOf(inside));
  EXPECT_EQ(out.at(5, 8), pixelFromColour(rgb(30, 64, 100)));
}

TEST_F(ToolOperations, TextIsDrawnWhereAndHowItIsAsked) {
  const auto [status, err] =
      run({"--text", "W", "--font", "Arial,14,bold", "--text-colour", "#FF0000", "--text-at", "0,0"});
  ASSERT_EQ(status, 0) << err;
  const RasterImage out = output();
  // Counts the pure red pixels and keeps the row of the last one found, which is the lowest.
  int32_t red = 0, lowestRedY = -1;
  for (int32_t y = 0; y < out.height(); ++y)
    for (int32_t x = 0; x < out.width(); ++x) {
      if (out.at(x, y) != pixelFromColour(rgb(255, 0, 0))) continue;
      ++red;
      lowestRedY = y;
      // Every red pixel must lie in the left 25 columns.
      EXPECT_LT(x, 25);
    }
  EXPECT_GT(red, 5);
  EXPECT_LT(lowestRedY, 25);  // at the top, as 0 % asks
}

}  // namespace
}  // namespace zefrin
