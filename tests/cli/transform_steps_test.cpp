// zefrin-image's transform options, run in-process on a small picture.
#include <gtest/gtest.h>

#include <QImage>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "cli/image_command.h"
#include "imaging/picture_transforms.h"
#include "qt/image_files.h"

namespace zefrin {
namespace {

namespace fs = std::filesystem;

// Writes a 6x4 gradient to in.png and runs zefrin-image in-process through runImageCommand,
// comparing what it writes with the library transforms applied to the same raster.
class TransformOptions : public ::testing::Test {
 protected:
  TransformOptions() {
    // The folder name joins gtest's random seed and the test name, and the folder is cleared
    // before use.
    dir = fs::temp_directory_path() /
          ("zefrin-transform-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
    input = RasterImage(6, 4);
    for (int32_t y = 0; y < 4; ++y)
      for (int32_t x = 0; x < 6; ++x) input.set(x, y, pixelFromColour(rgb(x * 40, y * 60, 7)));
    QImage image(reinterpret_cast<const uchar*>(input.data()), 6, 4, 6 * 4, QImage::Format_RGB32);
    image.save(QString::fromStdString(path("in.png")));
  }
  ~TransformOptions() override { fs::remove_all(dir); }
  std::string path(const char* name) const { return (dir / name).string(); }

  // Runs zefrin-image on in.png with these operations into out.png.
  int run(std::vector<std::string> operations) {
    // The input, -o and the output path go before the operations.
    operations.insert(operations.begin(), {path("in.png"), "-o", path("out.png")});
    const std::vector<std::string_view> args(operations.begin(), operations.end());
    std::FILE* out = std::tmpfile();
    std::FILE* err = std::tmpfile();
    // Both output streams are temporary files. stderr is read back into errors afterwards,
    // replacing whatever the previous run left there.
    const int status = runImageCommand(args, out, err);
    std::rewind(err);
    errors.clear();
    char chunk[512];
    while (const size_t n = std::fread(chunk, 1, sizeof chunk, err)) errors.append(chunk, n);
    std::fclose(out);
    std::fclose(err);
    return status;
  }
  RasterImage written() const {
    const ImageLoadResult loaded = loadImageFile(path("out.png"));
    EXPECT_TRUE(loaded.ok) << loaded.error;
    return loaded.image;
  }

  fs::path dir;
  RasterImage input;
  std::string errors;
};

TEST_F(TransformOptions, EachTransformsTheSelectionIntoTheNewPicture) {
  const Pixel red = pixelFromColour(rgb(255, 0, 0));
  // --background #FF0000 reaches the transform as the red fill; without it, the expected fill is
  // 0xFFFFFFFFu.
  ASSERT_EQ(run({"--background", "#FF0000", "--incline-h", "100"}), 0) << errors;
  EXPECT_EQ(written(), inclineHorizontal(input, 100, red));

  ASSERT_EQ(run({"--incline-v", "50"}), 0) << errors;
  EXPECT_EQ(written(), inclineVertical(input, 50, 0xFFFFFFFFu));

  ASSERT_EQ(run({"--rotate", "90"}), 0) << errors;
  EXPECT_EQ(written(), rotate(input, 90, 0xFFFFFFFFu));
  ASSERT_EQ(run({"--background", "#FF0000", "--rotate", "33"}), 0) << errors;
  EXPECT_EQ(written(), rotate(input, 33, red));

  // The :flip-h suffix maps to FlipHorizontal. An uppercase X is accepted, and no suffix means
  // Initial.
  ASSERT_EQ(run({"--scale", "12x2:flip-h"}), 0) << errors;
  EXPECT_EQ(written(), scaledAndFlipped(input, 12, 2, FlipOrientation::FlipHorizontal));
  ASSERT_EQ(run({"--scale", "3X8"}), 0) << errors;
  EXPECT_EQ(written(), scaledAndFlipped(input, 3, 8, FlipOrientation::Initial));

  // Of the selection only, and the next operation sees the whole result.
  ASSERT_EQ(run({"--selection", "2,1,3,2", "--rotate", "180", "--scale", "6x4:flip-hv"}), 0) << errors;
  // The 3x2 region at (2,1) is copied out of the input. The expected result rotates that part by
  // 180 degrees and then scales the whole rotated result to 6x4 with both flips.
  RasterImage part(3, 2);
  for (int32_t y = 0; y < 2; ++y)
    for (int32_t x = 0; x < 3; ++x) part.set(x, y, input.at(2 + x, 1 + y));
  EXPECT_EQ(written(), scaledAndFlipped(rotate(part, 180, 0), 6, 4, FlipOrientation::FlipBoth));
}

TEST_F(TransformOptions, BadValuesStopWithStatusTwoAndWriteNothing) {
  // Out-of-range values (301, -1, 361), non-integers, malformed sizes and oversized scales must
  // each stop with status 2.
  for (const std::vector<std::string>& operations : {std::vector<std::string>{"--incline-h", "301"},
                                                     {"--incline-v", "-1"},
                                                     {"--incline-h", "ten"},
                                                     {"--rotate", "361"},
                                                     {"--rotate", "45.5"},
                                                     {"--scale", "0x5"},
                                                     {"--scale", "5"},
                                                     {"--scale", "5x5:sideways"},
                                                     {"--scale", "40000x2"},
                                                     {"--scale", "20000x20000"}}) {
    SCOPED_TRACE(operations[0] + " " + operations[1]);
    EXPECT_EQ(run(operations), 2);
    EXPECT_TRUE(errors.starts_with("zefrin-image: ")) << errors;
    EXPECT_FALSE(fs::exists(path("out.png")));
  }
  // A selection far beyond the picture is refused before its pixels are
  // made, and so is a result beyond the budget.
  for (const std::vector<std::string>& operations :
       {std::vector<std::string>{"--selection", "0,0,1048576,1048576", "--rotate", "33"},
        {"--selection", "0,0,1048576,1048576", "--rotate", "90"},
        {"--selection", "0,0,1048576,1048576", "--incline-h", "150"},
        {"--selection", "0,0,1048576,1048576", "--scale", "20x30"},
        {"--max-pixels", "1000", "--selection", "0,0,40,40", "--rotate", "90"},
        {"--max-pixels", "1000", "--selection", "0,0,30,30", "--incline-h", "150"},
        {"--max-pixels", "1000", "--scale", "40x30"},
        {"--max-pixels", "1000", "--resample", "40x30"}}) {
    SCOPED_TRACE(operations[operations.size() - 2]);
    EXPECT_EQ(run(operations), 2);
    EXPECT_NE(errors.find("too large"), std::string::npos) << errors;
    EXPECT_FALSE(fs::exists(path("out.png")));
  }
  // A 30 by 30 selection is 900 pixels; inclined by 10 it becomes 33 wide and stays within the
  // budget of 1000.
  EXPECT_EQ(run({"--max-pixels", "1000", "--selection", "0,0,30,30", "--incline-h", "10"}), 0) << errors;
  EXPECT_EQ(written().width(), 33);
  // Removed so that the later checks that no file was written start from an empty folder.
  fs::remove(path("out.png"));
  // The input picture itself must fit.
  EXPECT_EQ(run({"--max-pixels", "23", "--blur"}), 2);
  EXPECT_NE(errors.find("the memory budget allows 23 pixels"), std::string::npos) << errors;

  // A result beyond the limits is known only when the step runs.
  EXPECT_EQ(run({"--scale", "16000x4", "--incline-h", "300"}), 2);
  EXPECT_NE(errors.find("too large"), std::string::npos) << errors;
  EXPECT_FALSE(fs::exists(path("out.png")));
}

}  // namespace
}  // namespace zefrin
