/*
 * Tests turning a clipboard QImage into a RasterImage. An empty or oversized image is refused with
 * a message, and alpha is flattened onto white so every pixel comes out opaque.
 */
#include "qt/qt_clipboard.h"

#include <QImage>
#include <gtest/gtest.h>

#include "qt/image_files.h"
#include "raster/raster_image.h"

namespace zefrin {
namespace {

TEST(ClipboardImageTest, NoImageAndTooLargeImagesAreRefusedWithAReason) {
  RasterImage picture(2, 2, 0xFF123456u);
  std::string problem;
  EXPECT_FALSE(rasterFromClipboardImage(QImage(), picture, problem));
  EXPECT_EQ(problem, kNoPictureOnClipboard);
  EXPECT_FALSE(rasterFromClipboardImage(QImage(kMaxImageSide + 1, 1, QImage::Format_RGB32), picture, problem));
  // kMaxImageSide + 1 is 32769, so the message names the exact size that was refused.
  EXPECT_NE(problem.find("too large (32769 x 1 pixels)"), std::string::npos) << problem;
  EXPECT_EQ(picture, RasterImage(2, 2, 0xFF123456u));  // untouched
}

TEST(ClipboardImageTest, PixelsArriveOpaqueWithTranslucentPartsOverWhite) {
  QImage image(3, 1, QImage::Format_ARGB32);
  image.setPixel(0, 0, qRgba(10, 20, 30, 255));
  image.setPixel(1, 0, qRgba(0, 0, 0, 0));
  image.setPixel(2, 0, qRgba(0, 0, 0, 128));
  RasterImage picture;
  std::string problem;
  ASSERT_TRUE(rasterFromClipboardImage(image, picture, problem));
  EXPECT_EQ(picture.at(0, 0), 0xFF0A141Eu);
  EXPECT_EQ(picture.at(1, 0), 0xFFFFFFFFu);
  // Black at alpha 128 over white leaves 255 * 127 / 255 = 127 per channel, which is 0x7F.
  EXPECT_EQ(picture.at(2, 0), 0xFF7F7F7Fu);
}

}  // namespace
}  // namespace zefrin
