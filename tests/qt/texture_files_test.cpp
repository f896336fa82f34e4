/*
 * Tests texture lookup and loading. It lists picture files in a folder by extension and finds the
 * shipped texture folder. It checks that QtTextureLoader gives nothing for unreadable paths and
 * reads a BMP written by saveImageFile.
 */
#include "qt/texture_files.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "qt/image_files.h"

namespace zefrin {
namespace {

// Creates a file with the given bytes, one byte by default, so listing sees it even though it is
// not a valid picture.
void touch(const QTemporaryDir& dir, const char* name, const QByteArray& bytes = "x") {
  QFile file(dir.filePath(QString::fromLatin1(name)));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

TEST(TextureFiles, ListsGifJpgAndBmpPicturesByName) {
  QTemporaryDir dir;
  for (const char* name : {"wood.bmp", "Brick.BMP", "marble.jpg", "notes.txt", "sky.png", "anim.gif"}) touch(dir, name);
  // Extensions match in any case and PNG and text files are left out. Names sort ignoring case,
  // which puts Brick.BMP after anim.gif.
  const std::vector<std::string> expected{"anim.gif", "Brick.BMP", "marble.jpg", "wood.bmp"};
  EXPECT_EQ(listTextureFiles(dir.path().toStdString()), expected);
  EXPECT_TRUE(listTextureFiles(dir.filePath("missing").toStdString()).empty());
}

TEST(TextureFiles, ShippedTexturesAreFoundAndReadable) {
  const std::string folder = findTextureFolder();
  const std::vector<std::string> files = listTextureFiles(folder);
  ASSERT_GE(files.size(), 6u) << folder;
  QtTextureLoader loader;
  for (const std::string& name : files) {
    const std::optional<ArgbImage> image = loader.load(folder + "/" + name);
    ASSERT_TRUE(image) << name;
    EXPECT_GE(image->width, 32) << name;
    EXPECT_EQ(image->at(0, 0).alpha(), 255) << name;
  }
}

TEST(TextureFiles, MissingOrBrokenTextureGivesNothing) {
  QTemporaryDir dir;
  touch(dir, "broken.bmp", "BM this is not a picture");
  QtTextureLoader loader;
  EXPECT_FALSE(loader.load(dir.filePath("broken.bmp").toStdString()));
  EXPECT_FALSE(loader.load(dir.filePath("absent.bmp").toStdString()));
  // A folder path gives nothing rather than an image.
  EXPECT_FALSE(loader.load(dir.path().toStdString()));  // a folder

  RasterImage two(2, 1);
  two.set(0, 0, 0xFF102030u);
  two.set(1, 0, 0xFF405060u);
  const std::string path = dir.filePath("two.bmp").toStdString();
  ImageCodec bmp;
  // Picks the BMP codec from the encoder list; the last entry whose format is bmp is the one kept.
  for (const ImageCodec& codec : imageEncoders()) {
    if (codec.format == "bmp") bmp = codec;
  }
  ASSERT_TRUE(saveImageFile(two, path, bmp).ok);
  const auto image = loader.load(path);
  ASSERT_TRUE(image);
  EXPECT_EQ(image->at(1, 0), Argb{0xFF405060u});
}

}  // namespace
}  // namespace zefrin
