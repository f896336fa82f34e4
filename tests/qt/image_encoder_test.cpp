/*
 * Checks the image encoder against Qt's own decoders. PNG and BMP must decode back to every pixel
 * of a small picture, a JPEG must grow with its quality setting and still decode at full size, and
 * the format is chosen from a path's extension. The fixture builds the 7 × 5 test picture and a
 * scratch folder named for the process and the test, and removes that folder before and after each
 * test.
 */
#include "qt/image_encoder.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QByteArray>
#include <QImage>
#include <filesystem>

namespace zefrin {
namespace {

namespace fs = std::filesystem;

class ImageCodecsTest : public ::testing::Test {
 protected:
  ImageCodecsTest() {
    dir = fs::temp_directory_path() / ("zefrin-codecs-" + std::to_string(::getpid()) + "-" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
    // Every pixel different, so a swapped channel or row shows.
    for (int32_t y = 0; y < image.height(); ++y) {
      for (int32_t x = 0; x < image.width(); ++x) {
        // Red is x × 20 and green is y × 30, so each (x, y) gets its own pair; at (3, 2) that is
        // 60 and 60, with blue (21 + 26) & 0xFF = 47.
        image.set(x, y, pixelFromColour(rgb(x * 20, y * 30, (x * 7 + y * 13) & 0xFF)));
      }
    }
  }
  ~ImageCodecsTest() override { fs::remove_all(dir); }

  fs::path dir;
  RasterImage image{7, 5};
};

TEST_F(ImageCodecsTest, LosslessFormatsRoundTrip) {
  for (const auto& [name, format] : {std::pair{"p.png", ImageFormat::Png}, std::pair{"p.bmp", ImageFormat::Bmp}}) {
    std::vector<char> bytes;
    ASSERT_EQ(encodeImage(image, format, bytes), "");
    QImage read;
    read.loadFromData(reinterpret_cast<const uchar*>(bytes.data()), static_cast<int>(bytes.size()));
    ASSERT_FALSE(read.isNull()) << name;
    // Converting to RGB32 lets read.pixel be compared directly with the stored Pixel, whatever
    // format the decoder chose.
    read = read.convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(read.width(), image.width());
    ASSERT_EQ(read.height(), image.height());
    for (int32_t y = 0; y < image.height(); ++y) {
      for (int32_t x = 0; x < image.width(); ++x) {
        EXPECT_EQ(static_cast<Pixel>(read.pixel(x, y)), image.at(x, y)) << name << " " << x << "," << y;
      }
    }
  }
}

TEST_F(ImageCodecsTest, JpegQualityIsUsed) {
  RasterImage big(64, 64);
  for (int32_t y = 0; y < 64; ++y) {
    for (int32_t x = 0; x < 64; ++x) big.set(x, y, pixelFromColour(rgb(x * 4, (x * y) & 0xFF, y * 4)));
  }
  std::vector<char> low, high;
  ASSERT_EQ(encodeImage(big, ImageFormat::Jpeg, low, 10), "");
  ASSERT_EQ(encodeImage(big, ImageFormat::Jpeg, high, 95), "");
  // Quality 10 must give fewer bytes than quality 95 for the same 64 × 64 picture.
  EXPECT_LT(low.size(), high.size());
  const QImage read = QImage::fromData(QByteArray(high.data(), static_cast<qsizetype>(high.size())), "JPEG");
  ASSERT_FALSE(read.isNull());
  EXPECT_EQ(read.size(), QSize(64, 64));
}

TEST_F(ImageCodecsTest, FormatsByExtension) {
  EXPECT_EQ(imageFormatForPath("a/b.PNG"), ImageFormat::Png);
  EXPECT_EQ(imageFormatForPath("b.jpg"), ImageFormat::Jpeg);
  EXPECT_EQ(imageFormatForPath("b.Jpeg"), ImageFormat::Jpeg);
  EXPECT_EQ(imageFormatForPath("b.bmp"), ImageFormat::Bmp);
  EXPECT_EQ(imageFormatForPath("b.svg"), std::nullopt);
  // Only the extension of the last path part counts, in any letter case; a name with no dot has no
  // format.
  EXPECT_EQ(imageFormatForPath("b.png/c"), std::nullopt);
  EXPECT_EQ(imageFormatForPath("png"), std::nullopt);
}

}  // namespace
}  // namespace zefrin
