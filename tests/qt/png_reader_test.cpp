/*
 * Tests a reader that decodes a PNG straight from an open descriptor into a picture, or returns
 * nothing. The files come from Qt's writer, from the program's own saver, and from bytes altered
 * by hand. Each test writes into the fixture's temporary directory and calls readPngDirectly.
 * Where that reader declines, the test also opens the file through loadImageFile, to show that the
 * general decoder still opens the file or reports it. The chunk helpers walk length fields and
 * recompute CRCs, so an alteration gets past the CRC comparison and meets the deeper checks.
 */
#include "qt/png_reader.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <fcntl.h>
#include <unistd.h>
#include <zlib.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "qt/image_files.h"
#include "support/patterned_picture.h"

namespace zefrin {
namespace {

using testing::patternedPicture;

// QImage's constructor only wraps the RasterImage buffer as 32-bit RGB rows. copy() gives the
// result its own pixels, so it stays valid after the picture is gone.
QImage wrapped(const RasterImage& image) {
  return QImage(reinterpret_cast<const uchar*>(image.data()), image.width(), image.height(), QImage::Format_RGB32)
      .copy();
}

class PngReader : public ::testing::Test {
 protected:
  std::string path(const std::string& name) const { return dir_.filePath(QString::fromStdString(name)).toStdString(); }

  std::string saved(const QImage& image, const std::string& name) const {
    const std::string file = path(name);
    EXPECT_TRUE(image.save(QString::fromStdString(file), "PNG")) << name;
    return file;
  }

  static QByteArray contents(const std::string& file) {
    QFile f(QString::fromStdString(file));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  static void put(const std::string& file, const QByteArray& bytes) {
    QFile f(QString::fromStdString(file));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(bytes), bytes.size());
  }

  // Reads the file directly, from a descriptor positioned past its start.
  static std::optional<RasterImage> readDirectly(const std::string& file, const MemoryBudget& budget = {}) {
    const int descriptor = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    EXPECT_GE(descriptor, 0) << file;
    ::lseek(descriptor, 5, SEEK_SET);
    // The reader gets a descriptor already at offset 5 and must still decode from the file's
    // start. The expectation after the call requires the offset to be 5 again.
    std::optional<RasterImage> image = readPngDirectly(descriptor, budget);
    EXPECT_EQ(::lseek(descriptor, 0, SEEK_CUR), 5) << "the descriptor was moved";
    ::close(descriptor);
    return image;
  }

  // Removed together with every file written into it when the fixture is destroyed.
  QTemporaryDir dir_;
};

TEST_F(PngReader, RgbFilesAreReadExactly) {
  // Qt's writer and our own (whose rows come in bands joined into one stream).
  const RasterImage picture = patternedPicture(301, 517);
  const std::string fromQt = saved(wrapped(picture), "qt.png");
  const std::string ours = path("ours.png");
  ASSERT_TRUE(saveImageFile(picture, ours, ImageCodec{"PNG", "*.PNG", "image/png", "png"}).ok);
  for (const std::string& file : {fromQt, ours}) {
    const std::optional<RasterImage> direct = readDirectly(file);
    ASSERT_TRUE(direct.has_value()) << file;
    EXPECT_TRUE(*direct == picture) << file;
    const ImageLoadResult loaded = loadImageFile(file);
    ASSERT_TRUE(loaded.ok) << loaded.error;
    EXPECT_TRUE(loaded.image == picture) << file;
    EXPECT_EQ(loaded.warning, "");
  }
}

TEST_F(PngReader, TransparentPixelsAreLaidOverWhite) {
  // The saved file keeps its alpha channel, so the direct reader must blend each channel over
  // white. For pixel 0's green, 0 × 128 + 255 × 127 = 32385; adding 127 and dividing by 255 gives
  // 127, which is 0x7F.
  QImage rgba(4, 1, QImage::Format_ARGB32);
  rgba.setPixel(0, 0, qRgba(255, 0, 0, 128));
  rgba.setPixel(1, 0, qRgba(10, 20, 30, 255));
  rgba.setPixel(2, 0, qRgba(0, 0, 0, 0));
  rgba.setPixel(3, 0, qRgba(200, 100, 50, 1));
  const std::optional<RasterImage> direct = readDirectly(saved(rgba, "alpha.png"));
  ASSERT_TRUE(direct.has_value());
  EXPECT_EQ(direct->at(0, 0), 0xFFFF7F7Fu);  // 255 and 0 half over 255
  EXPECT_EQ(direct->at(1, 0), 0xFF0A141Eu);
  EXPECT_EQ(direct->at(2, 0), 0xFFFFFFFFu);
  EXPECT_EQ(direct->at(3, 0), 0xFFFFFEFEu);  // (c + 254 * 255 + 127) / 255
}

// Grey, palette and 16-bit files are the general decoder's: they open as
// they always did.
TEST_F(PngReader, OtherKindsAreLeftToTheGeneralDecoder) {
  const QImage colour = wrapped(patternedPicture(37, 23));
  const QImage kinds[] = {
      colour.convertToFormat(QImage::Format_Grayscale8),
      colour.convertToFormat(QImage::Format_Indexed8),
      colour.convertToFormat(QImage::Format_RGBX64),
  };
  // Gives each kind its own file name, kind0.png to kind2.png.
  int n = 0;
  for (const QImage& kind : kinds) {
    const std::string file = saved(kind, "kind" + std::to_string(n++) + ".png");
    // Each of these formats is declined by the direct reader. loadImageFile must then give exactly
    // the pixels that Qt's own decoding gives, compared one by one.
    EXPECT_FALSE(readDirectly(file).has_value()) << file;
    const ImageLoadResult loaded = loadImageFile(file);
    ASSERT_TRUE(loaded.ok) << file << ": " << loaded.error;
    const QImage expected = QImage(QString::fromStdString(file)).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(loaded.image.width(), expected.width());
    ASSERT_EQ(loaded.image.height(), expected.height());
    for (int y = 0; y < expected.height(); ++y) {
      for (int x = 0; x < expected.width(); ++x) {
        ASSERT_EQ(loaded.image.at(x, y), expected.pixel(x, y)) << file << " at " << x << "," << y;
      }
    }
  }
}

// The chunk of this type's offset in a PNG file.
qsizetype chunkAt(const QByteArray& png, const char* type) {
  // Chunks start after the 8-byte signature. Each chunk takes its data length plus 12 bytes: 4 for
  // the length, 4 for the type and 4 for the CRC. The loop stops once a chunk header would no
  // longer fit, and -1 means no chunk of that type was found.
  for (qsizetype at = 8; at + 8 <= png.size();) {
    if (png.mid(at + 4, 4) == type) return at;
    const auto* p = reinterpret_cast<const unsigned char*>(png.constData() + at);
    at += static_cast<qsizetype>(uint32_t{p[0]} << 24 | uint32_t{p[1]} << 16 | uint32_t{p[2]} << 8 | p[3]) + 12;
  }
  return -1;
}

// Recomputes the CRC of the chunk at `at`, so only deeper checks see a change.
void reseal(QByteArray& png, qsizetype at) {
  const auto* p = reinterpret_cast<const unsigned char*>(png.constData() + at);
  const uint32_t length = uint32_t{p[0]} << 24 | uint32_t{p[1]} << 16 | uint32_t{p[2]} << 8 | p[3];
  // The CRC covers the type and the data, hence p + 4 and length + 4. It is stored big-endian
  // right after the data.
  const auto crc = static_cast<uint32_t>(crc32(0, p + 4, length + 4));
  for (int i = 0; i < 4; ++i) png[at + 8 + length + i] = static_cast<char>(crc >> (24 - 8 * i));
}

// A file this reader cannot read to its end is not half read: it is left to
// the general decoder, which still says what is wrong.
TEST_F(PngReader, DamagedFilesAreLeftToTheGeneralDecoder) {
  const QByteArray good = contents(saved(wrapped(patternedPicture(64, 64)), "good.png"));
  const qsizetype data = chunkAt(good, "IDAT");
  ASSERT_GT(data, 0);
  QByteArray flipped = good;  // CRC left stale
  flipped[data + 8 + 30] = static_cast<char>(flipped[data + 8 + 30] ^ 0x10);
  // The file keeps the header and only 20 bytes of pixel data, then appends the file's final 12
  // bytes, its end chunk.
  QByteArray noEnd = good.left(data + 8 + 20);  // cut in the pixel data, an end chunk after it
  noEnd += good.right(12);
  const struct {
    const char* name;
    QByteArray bytes;
  } cases[] = {
      {"cut.png", good.left(good.size() / 2)},
      {"flipped.png", flipped},
      {"no-end.png", noEnd},
  };
  for (const auto& c : cases) {
    put(path(c.name), c.bytes);
    EXPECT_FALSE(readDirectly(path(c.name)).has_value()) << c.name;
    const ImageLoadResult loaded = loadImageFile(path(c.name));
    // A damaged file must either fail with an error or open with the damaged-file warning, never
    // silently.
    EXPECT_TRUE(!loaded.ok || loaded.warning == kDamagedFileWarning) << c.name;
  }
}

TEST_F(PngReader, SizesBeyondTheBudgetAreRefused) {
  const std::string file = saved(wrapped(patternedPicture(40, 30)), "picture.png");
  // The picture has 40 × 30 = 1200 pixels. A budget of 1199 refuses it and a budget of exactly
  // 1200 accepts it.
  EXPECT_FALSE(readDirectly(file, MemoryBudget{1199}).has_value());
  EXPECT_TRUE(readDirectly(file, MemoryBudget{1200}).has_value());

  // A header that claims a poster far beyond any budget, its CRC intact.
  QByteArray huge = contents(file);
  const qsizetype header = chunkAt(huge, "IHDR");
  // The header chunk must come first, directly after the signature.
  ASSERT_EQ(header, 8);
  for (int i = 0; i < 4; ++i) {
    // Width at offset 8 and height at offset 12 of the chunk both become 100000 in big-endian,
    // which claims 10^10 pixels. The chunk is resealed afterwards, so only the size check can
    // refuse the file.
    huge[header + 8 + i] = static_cast<char>(100000u >> (24 - 8 * i));
    huge[header + 12 + i] = static_cast<char>(100000u >> (24 - 8 * i));
  }
  reseal(huge, header);
  put(path("huge.png"), huge);
  EXPECT_FALSE(readDirectly(path("huge.png"), MemoryBudget{MemoryBudget::kLargestMaxPixels}).has_value());
}

}  // namespace
}  // namespace zefrin
