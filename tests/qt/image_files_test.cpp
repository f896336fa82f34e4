/*
 * Exercises the picture files built on Qt through the ImageFiles fixture, which gives each test a
 * temporary folder and makes its inputs with Qt's own writer or by hand. The tests cover the codec
 * lists, round trips through saveImageFile and loadImageFile, the reasons a load is refused or
 * warned about, and whether a failed save leaves the old file byte for byte. Hand-made PNG, JPEG
 * and BMP bytes come from small builders: a CRC-32, big-endian words, PNG chunks, a patch of a
 * JPEG frame size and a run-length BMP. A final test reads text kept in PNG chunks.
 */
#include "qt/image_files.h"
#include "qt/image_text.h"
#include "support/patterned_picture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QBuffer>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QTemporaryDir>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdint>
#include <string>
#include <vector>

namespace zefrin {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

using testing::patternedPicture;

// Few colours, for formats that keep a colour table (XPM).
RasterImage stripes(int32_t width, int32_t height) {
  RasterImage image(width, height);
  const Pixel colours[] = {0xFFFF0000u, 0xFF00FF00u, 0xFF0000FFu, 0xFFFFFFFFu, 0xFF123456u};
  for (int32_t y = 0; y < height; ++y) {
    // Five opaque colours, changing every three columns and shifting by one each row: (7, 1) takes
    // colours[(2 + 1) % 5], the white.
    for (int32_t x = 0; x < width; ++x) image.set(x, y, colours[(x / 3 + y) % 5]);
  }
  return image;
}

class ImageFiles : public ::testing::Test {
 protected:
  // Joins the name to the temporary folder, which QTemporaryDir removes when the fixture ends.
  std::string path(const std::string& name) const { return dir_.filePath(QString::fromStdString(name)).toStdString(); }

  // A missing or unreadable file gives an empty array.
  static QByteArray contents(const std::string& file) {
    QFile f(QString::fromStdString(file));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  // Writes the bytes as they are, and fails the test if the file cannot be opened or the write
  // comes up short.
  static void put(const std::string& file, const QByteArray& bytes) {
    QFile f(QString::fromStdString(file));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(bytes), bytes.size());
  }
  // Finds the encoder whose format key matches; a missing one fails the test and returns an empty
  // codec so the caller can still go on.
  static ImageCodec encoder(const std::string& format) {
    for (const ImageCodec& codec : imageEncoders()) {
      if (codec.format == format) return codec;
    }
    ADD_FAILURE() << "no encoder " << format;
    return {};
  }
  // Encodes with Qt directly, without saveImageFile, so the inputs do not depend on the code under
  // test. The QImage wraps the raster's own buffer as RGB32, so image must stay alive through the
  // save, as it does within this call.
  static QByteArray encoded(const RasterImage& image, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImage(reinterpret_cast<const uchar*>(image.data()), image.width(), image.height(), QImage::Format_RGB32)
        .save(&buffer, format);
    return bytes;
  }
  static QByteArray encodedPng(const RasterImage& image) { return encoded(image, "PNG"); }

  QTemporaryDir dir_;
};

TEST_F(ImageFiles, CodecListsHoldTheWellKnownFormatsInOrder) {
  std::vector<std::string> decoders;
  for (const ImageCodec& c : imageDecoders()) decoders.push_back(c.format);
  std::vector<std::string> encoders;
  for (const ImageCodec& c : imageEncoders()) encoders.push_back(c.format);
  // QtGui always has these; TIFF and WebP come with the image formats plugins.
  EXPECT_THAT(decoders, ::testing::IsSupersetOf({"bmp", "jpeg", "gif", "png"}));
  EXPECT_THAT(encoders, ::testing::IsSupersetOf({"bmp", "jpeg", "png"}));
  EXPECT_EQ(decoders.front(), "bmp");
  EXPECT_EQ(encoders.front(), "bmp");
  // GIF can be read but not written.
  EXPECT_THAT(encoders, ::testing::Not(::testing::Contains("gif")));
  for (const char* exotic : {"icns", "tga", "mng", "ico", "svg", "wbmp"}) {
    EXPECT_THAT(decoders, ::testing::Not(::testing::Contains(exotic)));
  }
  const ImageCodec jpeg = encoder("jpeg");
  EXPECT_EQ(jpeg, (ImageCodec{"JPEG", "*.JPG;*.JPEG", "image/jpeg", "jpeg"}));
}

TEST_F(ImageFiles, EveryEncoderRoundTrips) {
  for (const ImageCodec& codec : imageEncoders()) {
    // Lossy formats are checked only for their size; the rest must come back pixel for pixel.
    const bool lossy = codec.format == "jpeg" || codec.format == "webp";
    const RasterImage original = codec.format == "xpm" ? stripes(37, 23) : patternedPicture(37, 23);
    const std::string file = path("round." + codec.format);
    const ImageSaveResult saved = saveImageFile(original, file, codec);
    ASSERT_TRUE(saved.ok) << codec.format << ": " << saved.error;
    const ImageLoadResult loaded = loadImageFile(file);
    ASSERT_TRUE(loaded.ok) << codec.format << ": " << loaded.error;
    EXPECT_EQ(loaded.image.width(), 37) << codec.format;
    EXPECT_EQ(loaded.image.height(), 23) << codec.format;
    if (!lossy) {
      EXPECT_TRUE(loaded.image == original) << codec.format << " is not pixel-exact";
    }
  }
}

TEST_F(ImageFiles, TiffIsWrittenUncompressedAt24Bits) {
  if (!QImageWriter::supportedImageFormats().contains("tiff")) GTEST_SKIP() << "no TIFF plugin";
  const std::string file = path("flat.tif");
  ASSERT_TRUE(saveImageFile(patternedPicture(40, 30), file, encoder("tiff")).ok);
  // Uncompressed at 3 bytes a pixel: the pixel data, a header and a few tags.
  const qsizetype size = contents(file).size();
  // At least 40 × 30 × 3 = 3600 bytes and under 4800, the size at four bytes a pixel, so neither
  // compression nor a fourth channel is used.
  EXPECT_GE(size, 40 * 30 * 3);
  EXPECT_LT(size, 40 * 30 * 4);
}

TEST_F(ImageFiles, JpegUsesTheQualityOption) {
  const RasterImage image = patternedPicture(64, 64);
  SaveOptions low;
  low.jpegQuality = 5;
  SaveOptions high;
  high.jpegQuality = 95;
  ASSERT_TRUE(saveImageFile(image, path("low.jpg"), encoder("jpeg"), low).ok);
  ASSERT_TRUE(saveImageFile(image, path("high.jpg"), encoder("jpeg"), high).ok);
  // Quality 5 must give the smaller file.
  EXPECT_LT(contents(path("low.jpg")).size(), contents(path("high.jpg")).size());
}

// JPEG data in a file named .png (what a save with the JPEG filter makes of
// picture.png) opens as the JPEG it is.
TEST_F(ImageFiles, TheContentDecidesTheFormatNotTheName) {
  const std::string file = path("picture.png");
  ASSERT_TRUE(saveImageFile(patternedPicture(37, 23), file, encoder("jpeg")).ok);
  // The file starts with the JPEG start-of-image marker, so the save really wrote JPEG under the
  // .png name.
  ASSERT_TRUE(contents(file).startsWith("\xFF\xD8"));
  const ImageLoadResult loaded = loadImageFile(file);
  ASSERT_TRUE(loaded.ok) << loaded.error;
  EXPECT_EQ(loaded.image.width(), 37);
}

TEST_F(ImageFiles, WidePicturesLoadWhole) {
  const RasterImage original = patternedPicture(1024, 600);
  const std::string file = path("wide.png");
  ASSERT_TRUE(saveImageFile(original, file, encoder("png")).ok);
  const ImageLoadResult loaded = loadImageFile(file);
  ASSERT_TRUE(loaded.ok) << loaded.error;
  // The whole 1024 × 600 picture must match, not only its size.
  EXPECT_TRUE(loaded.image == original);
}

// Qt's own default allocation limit (128 MB) would refuse this.
TEST_F(ImageFiles, APhotoSizedPictureIsNotRefused) {
  // 8000 × 4500 × 4 bytes is 144,000,000, above that limit.
  QImage big(8000, 4500, QImage::Format_RGB32);
  big.fill(qRgb(10, 200, 30));
  const std::string file = path("photo.png");
  ASSERT_TRUE(big.save(QString::fromStdString(file), "PNG"));
  const ImageLoadResult loaded = loadImageFile(file);
  ASSERT_TRUE(loaded.ok) << loaded.error;
  EXPECT_EQ(loaded.image.width(), 8000);
  // qRgb(10, 200, 30) reads back as 0xFF0AC81E: opaque, then 0x0A, 0xC8 and 0x1E; the test reads
  // it at the far corner.
  EXPECT_EQ(loaded.image.at(7999, 4499), 0xFF0AC81Eu);
}

TEST_F(ImageFiles, TransparentPartsLoadOverWhite) {
  QImage rgba(2, 1, QImage::Format_ARGB32);
  rgba.setPixel(0, 0, qRgba(255, 0, 0, 0));
  rgba.setPixel(1, 0, qRgba(0, 0, 0, 255));
  const std::string file = path("alpha.png");
  ASSERT_TRUE(rgba.save(QString::fromStdString(file), "PNG"));
  const ImageLoadResult loaded = loadImageFile(file);
  ASSERT_TRUE(loaded.ok) << loaded.error;
  // A fully transparent red pixel becomes white and an opaque black one stays black, so the colour
  // under zero alpha is not used.
  EXPECT_EQ(loaded.image.at(0, 0), 0xFFFFFFFFu);
  EXPECT_EQ(loaded.image.at(1, 0), 0xFF000000u);
}

uint32_t crc32(const QByteArray& bytes) {
  // Bitwise reflected CRC-32, as PNG chunks carry. It starts at all ones, shifts out each bit, and
  // XORs in 0xEDB88320 only when the bit shifted out was 1, because 0u - 1 is all ones while 0u -
  // 0 is zero. The result is inverted at the end.
  uint32_t crc = 0xFFFFFFFFu;
  for (char byte : bytes) {
    crc ^= static_cast<uint8_t>(byte);
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

QByteArray bigEndian(uint32_t v) {
  QByteArray out;
  // Most significant byte first: 35 becomes 00 00 00 23.
  for (int shift = 24; shift >= 0; shift -= 8) out.append(static_cast<char>((v >> shift) & 0xFF));
  return out;
}

QByteArray pngChunk(const QByteArray& type, const QByteArray& data) {
  const QByteArray body = type + data;
  // The length counts the data only, while the CRC covers the type and the data together.
  return bigEndian(static_cast<uint32_t>(data.size())) + body + bigEndian(crc32(body));
}

// A well-formed PNG that promises width x height pixels and holds a few bytes.
QByteArray pngDeclaring(uint32_t width, uint32_t height) {
  return QByteArray("\x89PNG\r\n\x1a\n", 8) +
         pngChunk("IHDR", bigEndian(width) + bigEndian(height) + QByteArray("\x08\x02\x00\x00\x00", 5)) +
         pngChunk("IDAT", QByteArray("\x78\x9c\x63\x00\x00\x00\x01\x00\x01", 9)) + pngChunk("IEND", QByteArray());
}

// A JPEG whose frame header says width x height, whatever its pixels hold.
QByteArray jpegDeclaring(QByteArray jpeg, uint16_t width, uint16_t height) {
  // Without a frame marker there is nothing to patch, so an empty array is returned.
  const qsizetype frame = jpeg.indexOf("\xFF\xC0");
  if (frame < 0) return {};
  // After the two marker bytes come a two-byte length and a one-byte precision, so height sits at
  // +5 and +6 and width at +7 and +8, high byte first.
  jpeg[frame + 5] = static_cast<char>(height >> 8);
  jpeg[frame + 6] = static_cast<char>(height & 0xFF);
  jpeg[frame + 7] = static_cast<char>(width >> 8);
  jpeg[frame + 8] = static_cast<char>(width & 0xFF);
  return jpeg;
}

// A 64 x 48 BMP of 8-bit palette indices, run-length coded in runs of two
// pixels. dataSize 0 leaves the data's length unsaid.
QByteArray rleBmp(bool sayDataSize) {
  QByteArray data;
  for (int y = 0; y < 48; ++y) {
    // Each row is 32 runs of count 2, making 64 pixels, followed by the end-of-line pair; 48 rows
    // and the closing pair give 48 × 66 + 2 = 3170 bytes.
    for (int x = 0; x < 32; ++x) data.append('\2').append(static_cast<char>((x * 3 + y) & 0xFF));
    data.append('\0').append('\0');  // end of line
  }
  data.append('\0').append('\1');  // end of bitmap
  auto little = [](uint32_t v, int bytes) {
    QByteArray out;
    for (int i = 0; i < bytes; ++i) out.append(static_cast<char>((v >> (8 * i)) & 0xFF));
    return out;
  };
  QByteArray palette;
  // 256 grey entries: i × 0x010101 repeats i in three bytes, with a zero fourth byte.
  for (int i = 0; i < 256; ++i) palette.append(little(static_cast<uint32_t>(i * 0x010101), 4));
  // The pixel data starts after the 14-byte file header, the 40-byte info header and the 1024-byte
  // palette, at 1078.
  const uint32_t offset = 14 + 40 + 1024;
  QByteArray file = "BM" + little(offset + static_cast<uint32_t>(data.size()), 4) + little(0, 4) + little(offset, 4);
  // The info header gives 64 wide, 48 high, one plane, 8 bits and compression 1, then the data
  // size or 0, two zero resolutions, 256 colours used and 0 important.
  file += little(40, 4) + little(64, 4) + little(48, 4) + little(1, 2) + little(8, 2) + little(1, 4) +
          little(sayDataSize ? static_cast<uint32_t>(data.size()) : 0, 4) + little(0, 4) + little(0, 4) +
          little(256, 4) + little(0, 4);
  return file + palette + data;
}

TEST_F(ImageFiles, HostileAndBrokenFilesGiveReasons) {
  // An Apple icon header claiming an enormous entry, in a file named .png.
  QByteArray icns = QByteArray("icns") + bigEndian(35) + QByteArray("ic08") + bigEndian(0x7FFFFFF0u);
  // Pads with 0x01 up to 35 bytes, the length the header claims; the size is checked below.
  icns.append(QByteArray(35 - icns.size(), '\x01'));
  const QByteArray png = encodedPng(patternedPicture(64, 64));
  // A whole PNG whose compressed pixels are noise.
  QByteArray scrambled = png;
  // Overwrites every third byte from 8 past the IDAT type up to 20 bytes before the end, so the
  // compressed pixels are garbage while the closing bytes of the file stay as they were.
  for (qsizetype i = scrambled.indexOf("IDAT") + 8; i < scrambled.size() - 20; i += 3) scrambled[i] = '\x5a';
  // A TGA header: content detection takes it for an icon.
  const QByteArray tga = QByteArray("\0\0\2\0\0\0\0\0\0\0\0\0\2\0\2\0\x18\0", 18) + QByteArray(12, '\x40');
  struct Case {
    std::string name;
    QByteArray bytes;
    std::string reason;
  };
  // Reasons are matched as substrings, so some cases give only the telling part of the message;
  // the pngDeclaring files differ only in the size their header declares.
  const std::vector<Case> cases = {
      {"icon.png", icns, "Pictures in the ICNS format are not supported."},
      {"picture.tga", tga, "Pictures in the TGA format are not supported."},
      {"empty.png", QByteArray(), "The file is empty."},
      {"half.png", png.left(png.size() / 2), "The file is incomplete: it ends before the picture does."},
      {"headless.png", png.left(20), "The file is incomplete: it ends before the picture does."},
      {"scrambled.png", scrambled, "The picture data is damaged"},
      {"notes.png", QByteArray("Hello, this is a shopping list, not a picture.\n"),
       "The file is not a picture in a known format."},
      {"bomb.png", pngDeclaring(100000, 100000), "too large (100000 x 100000 pixels)"},
      {"tall.png", pngDeclaring(1, 40000), "too large (1 x 40000 pixels)"},
      {"nothing.gif", QByteArray("GIF89a\0\0\0\0\x80\0\0\xff\0\0\0\0\xff,\0\0\0\0\0\0\0\0\0\2\2\x4c\1\0;", 35),
       "The picture has no pixels (0 x 0)."},
      // Within the budget, but far more pixels than their bytes can hold.
      {"huge.gif",
       QByteArray("GIF89a\x80\x3e\x80\x3e\x80\0\0\xff\0\0\0\0\xff,\0\0\0\0\x80\x3e\x80\x3e\0\2\2\x4c\1\0;", 35),
       "The file is damaged or incomplete: it says it holds 16000 x 16000 pixels, more than its 35 bytes can hold."},
      {"huge.jpg", jpegDeclaring(encoded(patternedPicture(64, 48), "JPEG"), 16384, 16384),
       "The file is damaged or incomplete: it says it holds 16384 x 16384 pixels"},
      {"huge.png", pngDeclaring(16000, 16000), "more than its"},
      // A TGA file under another format's name: content detection takes it
      // for an icon, but its "directory" holds nothing.
      {"targa.png", tga, "The file is not a picture in a known format."},
  };
  // The icon's declared length of 35 must match its real size.
  ASSERT_EQ(icns.size(), 35);
  for (const Case& c : cases) {
    put(path(c.name), c.bytes);
    const ImageLoadResult loaded = loadImageFile(path(c.name));
    EXPECT_FALSE(loaded.ok) << c.name;
    // Each case must give its own reason rather than a bare "Unknown error", and must leave no
    // image behind.
    EXPECT_THAT(loaded.error, HasSubstr(c.reason)) << c.name;
    EXPECT_THAT(loaded.error, Not(HasSubstr("Unknown error"))) << c.name;
    EXPECT_TRUE(loaded.image.empty()) << c.name;
  }
}

// What is wrong with a name, not with a picture, is said as such; and a name
// that is not valid UTF-8 opens like any other.
TEST_F(ImageFiles, PicturesBeyondTheBudgetAreRefusedBeforeDecoding) {
  // 40 × 30 = 1200 pixels: a budget of 1199 refuses the file and 1200 lets it through, so the
  // limit is inclusive.
  put(path("picture.png"), encodedPng(patternedPicture(40, 30)));
  const ImageLoadResult refused = loadImageFile(path("picture.png"), MemoryBudget{1199});
  EXPECT_FALSE(refused.ok);
  EXPECT_EQ(refused.error,
            "The picture would be too large (40 x 30 pixels, 1200 pixels): the memory budget allows 1199 pixels a "
            "picture.");
  EXPECT_TRUE(loadImageFile(path("picture.png"), MemoryBudget{1200}).ok);
}

TEST_F(ImageFiles, NamesThatLeadNowhereSaySo) {
  const QByteArray png = encodedPng(patternedPicture(4, 3));
  const std::string oddName = path("caf\xe9.png");  // Latin-1, not UTF-8
  {
    // Written with fopen so the name's bytes reach the file system as they are, without passing
    // through QString.
    std::FILE* file = std::fopen(oddName.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    std::fwrite(png.constData(), 1, static_cast<size_t>(png.size()), file);
    std::fclose(file);
  }
  const ImageLoadResult odd = loadImageFile(oddName);
  EXPECT_TRUE(odd.ok) << odd.error;
  EXPECT_EQ(odd.image.width(), 4);

  // Two links that point at each other, a link to a missing file and a FIFO make the odd cases.
  ASSERT_EQ(::symlink("loop-b", path("loop-a").c_str()), 0);
  ASSERT_EQ(::symlink("loop-a", path("loop-b").c_str()), 0);
  ASSERT_EQ(::symlink("gone.png", path("dangling.png").c_str()), 0);
  ASSERT_EQ(::mkfifo(path("pipe.png").c_str(), 0644), 0);
  const std::pair<std::string, std::string> cases[] = {
      {path("missing.png"), "The file does not exist."},
      {path("loop-a"), "The file's name leads round a loop of symbolic links."},
      {path("dangling.png"), "The file is a symbolic link to a file that does not exist."},
      {path("pipe.png"), "This is a pipe, not a file."},  // and no wait for a writer
      {dir_.path().toStdString(), "This is a folder, not a file."},
      {"", "No file name was given."},
  };
  for (const auto& [name, reason] : cases) EXPECT_EQ(loadImageFile(name).error, reason) << name;
}

// A file that stops early still opens, with what could be read, but the user
// is told; a whole file opens without a word.
TEST_F(ImageFiles, DamagedFilesOpenWithAWarning) {
  const RasterImage picture = patternedPicture(64, 48);
  const QByteArray jpeg = encoded(picture, "JPEG");
  const QByteArray bmp = encoded(picture, "BMP");
  // 2 x 2 pixels, two colours, ending in the trailer ';'.
  const QByteArray gif("GIF89a\2\0\2\0\x80\0\0\xff\0\0\0\0\xff,\0\0\0\0\2\0\2\0\0\2\4\4\xc3\x10\5\0;", 37);
  struct Case {
    std::string name;
    QByteArray bytes;
    bool damaged;
  };
  const Case cases[] = {
      {"whole.jpg", jpeg, false},
      {"cut.jpg", jpeg.left(jpeg.size() * 2 / 3), true},
      {"whole.bmp", bmp, false},
      {"cut.bmp", bmp.left(bmp.size() - 64 * 3 * 5), true},
      {"whole.gif", gif, false},
      {"cut.gif", gif.left(gif.size() - 1), true},
      {"whole.png", encodedPng(picture), false},
      {"whole-rle.bmp", rleBmp(true), false},
      {"cut-rle.bmp", rleBmp(true).left(rleBmp(true).size() / 2), true},
      {"whole-rle-unsized.bmp", rleBmp(false), false},
      {"cut-rle-unsized.bmp", rleBmp(false).left(rleBmp(false).size() / 2), true},
  };
  for (const Case& c : cases) {
    put(path(c.name), c.bytes);
    const ImageLoadResult loaded = loadImageFile(path(c.name));
    ASSERT_TRUE(loaded.ok) << c.name << ": " << loaded.error;
    // Cut files still load and differ only in the warning, which is kDamagedFileWarning when cut
    // and empty when whole, with or without the data size in the RLE header.
    EXPECT_EQ(loaded.warning, c.damaged ? kDamagedFileWarning : "") << c.name;
  }
}

// Every failed save leaves the old file exactly as it was.
class FailedSave : public ImageFiles {
 protected:
  // Each test starts from an 8 × 8 striped PNG at old.png, with its bytes kept for comparison
  // after the failure.
  void SetUp() override {
    ASSERT_TRUE(saveImageFile(stripes(8, 8), target_, encoder("png")).ok);
    old_ = contents(target_);
    ASSERT_FALSE(old_.isEmpty());
  }
  void expectOldFileIntact() {
    EXPECT_EQ(contents(target_), old_);
    // Listing hidden files too means any temporary file left behind, whatever its name, shows up.
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"old.png"}) << "left-overs";
  }
  std::string target_ = path("old.png");
  QByteArray old_;
};

TEST_F(FailedSave, AnEncoderFailure) {
  // JPEG cannot hold a picture this wide.
  const ImageSaveResult saved = saveImageFile(RasterImage(70000, 1), target_, encoder("jpeg"));
  EXPECT_FALSE(saved.ok);
  EXPECT_THAT(saved.error, StartsWith("The JPEG encoder failed"));
  expectOldFileIntact();
}

TEST_F(FailedSave, AnUnknownEncoder) {
  const ImageSaveResult saved =
      saveImageFile(patternedPicture(4, 4), target_, ImageCodec{"Nope", "*.NOPE", "", "nope"});
  EXPECT_FALSE(saved.ok);
  EXPECT_EQ(saved.error, "Pictures cannot be saved in the Nope format.");
  expectOldFileIntact();
}

// A full disk, made with a file-size limit that binds root too.
TEST_F(FailedSave, AShortWrite) {
  const RasterImage noisy = patternedPicture(256, 256);  // far more than the limit once encoded
  rlimit before{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
  // Ignoring SIGXFSZ makes a write past the limit fail with the error File too large instead of
  // ending the process.
  auto* previousHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit limited = before;
  limited.rlim_cur = 4096;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
  const ImageSaveResult saved = saveImageFile(noisy, target_, encoder("bmp"));
  // The limit and the handler are restored before the checks, so the rest of the run works without
  // the limit.
  setrlimit(RLIMIT_FSIZE, &before);
  std::signal(SIGXFSZ, previousHandler);
  EXPECT_FALSE(saved.ok);
  EXPECT_THAT(saved.error, HasSubstr("File too large"));
  EXPECT_THAT(saved.error, HasSubstr("the old file is unchanged"));
  expectOldFileIntact();

  // A new name that fails had no old file to keep.
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
  // The handler was restored above, so it is ignored again for the second write.
  std::signal(SIGXFSZ, SIG_IGN);
  const ImageSaveResult fresh = saveImageFile(noisy, path("new.bmp"), encoder("bmp"));
  setrlimit(RLIMIT_FSIZE, &before);
  std::signal(SIGXFSZ, previousHandler);
  EXPECT_FALSE(fresh.ok);
  EXPECT_THAT(fresh.error, HasSubstr("File too large"));
  EXPECT_THAT(fresh.error, Not(HasSubstr("old file")));
  EXPECT_THAT(fresh.error, HasSubstr("nothing was written"));
  // The failed new.bmp must not be left behind, and old.png must still be untouched.
  expectOldFileIntact();
}

TEST_F(FailedSave, AFolderThatCannotBeWritten) {
  // With read and execute only, no new file should be creatable in the folder.
  ASSERT_EQ(chmod(dir_.path().toLocal8Bit().constData(), 0555), 0);
  // A probe that still opens means the permissions do not bind, as happens for root.
  const bool chmodBinds = !QFile(dir_.filePath("probe")).open(QIODevice::WriteOnly);
  if (chmodBinds) {
    const ImageSaveResult saved = saveImageFile(patternedPicture(4, 4), target_, encoder("png"));
    EXPECT_FALSE(saved.ok);
    EXPECT_THAT(saved.error, StartsWith("The file cannot be written"));
  }
  // Write access comes back before the root branch and before QTemporaryDir cleans up.
  ASSERT_EQ(chmod(dir_.path().toLocal8Bit().constData(), 0755), 0);
  if (!chmodBinds) {
    // Running as root: a folder that is really a file cannot take a new file either.
    QFile(dir_.filePath("probe")).remove();
    // old.png is a regular file, so a path through it as though it were a folder cannot be
    // created.
    const ImageSaveResult saved = saveImageFile(patternedPicture(4, 4), target_ + "/inside.png", encoder("png"));
    EXPECT_FALSE(saved.ok);
    EXPECT_THAT(saved.error, StartsWith("The file cannot be written"));
  }
  expectOldFileIntact();
}

TEST_F(ImageFiles, NothingToSaveOrNoName) {
  // An empty picture and an empty name are each refused with their own message, and no x.png
  // appears.
  EXPECT_EQ(saveImageFile(RasterImage(), path("x.png"), encoder("png")).error, "There is no picture to save.");
  EXPECT_EQ(saveImageFile(patternedPicture(2, 2), "", encoder("png")).error, "No file name was given.");
  EXPECT_FALSE(QFile::exists(QString::fromStdString(path("x.png"))));
}

}  // namespace
}  // namespace zefrin

namespace zefrin {
namespace {

TEST_F(ImageFiles, TextKeptInAPngIsReadFromItsChunksWithoutDecodingThePixels) {
  // Several lines, a comment line and non-ASCII UTF-8 bytes, to show that the text comes back
  // unchanged.
  const std::string recipe = "# line one\nkey = value with \xC3\xA9\nlast = 3\n";
  const std::string ours = path("ours.png");
  SaveOptions options;
  options.recipe = recipe;
  ASSERT_TRUE(saveImageFile(patternedPicture(40, 30), ours, encoder("png"), options).ok);
  EXPECT_EQ(readImageText(ours, kRecipeChunkKeyword), recipe);
  // An unknown keyword gives nullopt rather than an empty string.
  EXPECT_EQ(readImageText(ours, "Other keyword"), std::nullopt);

  // Qt's own writer keeps texts in other chunk kinds; they read the same.
  QImage written(8, 8, QImage::Format_RGB32);
  written.fill(Qt::red);
  written.setText(QString::fromLatin1(kRecipeChunkKeyword), QString::fromStdString(recipe));
  ASSERT_TRUE(written.save(QString::fromStdString(path("qt.png"))));
  EXPECT_EQ(readImageText(path("qt.png"), kRecipeChunkKeyword), recipe);

  // Damaged pixel data does not matter: only the chunks ahead of it are read.
  QByteArray bytes = contents(ours);
  const qsizetype data = bytes.indexOf("IDAT");
  ASSERT_GT(data, 0);
  // Zeros the pixel data from 8 past the IDAT type up to 20 bytes before the end, leaving
  // everything ahead of that chunk as written.
  for (qsizetype i = data + 8; i < bytes.size() - 20; ++i) bytes[i] = 0;
  put(path("damaged.png"), bytes);
  EXPECT_EQ(readImageText(path("damaged.png"), kRecipeChunkKeyword), recipe);

  // Not a PNG, or no file at all.
  put(path("text.png"), QByteArray("version = 1\n"));
  EXPECT_EQ(readImageText(path("text.png"), kRecipeChunkKeyword), std::nullopt);
  EXPECT_EQ(readImageText(path("missing.png"), kRecipeChunkKeyword), std::nullopt);
}

}  // namespace
}  // namespace zefrin
