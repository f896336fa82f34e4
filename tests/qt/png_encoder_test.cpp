#include "qt/png_encoder.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <QByteArray>
#include <QImage>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace zefrin {
namespace {

// Noise over a few flat areas and lines: rows that repeat, rows that differ
// everywhere, and every byte value in every channel.
RasterImage mixedPicture(int32_t width, int32_t height, uint32_t seed) {
  RasterImage image(width, height, 0xFF800000u);
  std::mt19937 random(seed);
  for (int32_t y = 0; y < height; ++y) {
    for (int32_t x = 0; x < width; ++x) {
      if ((y / 7) % 3 == 0) image.set(x, y, 0xFF000000u | (random() & 0xFFFFFFu));
      if (x == y % width || x * 3 == y) image.set(x, y, 0xFF12FE01u);
    }
  }
  return image;
}

// What Qt's own decoder makes of the bytes, pixel for pixel.
bool decodesTo(const std::vector<char>& bytes, const RasterImage& expected) {
  const QImage read = QImage::fromData(QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())), "PNG")
                          .convertToFormat(QImage::Format_RGB32);
  if (read.width() != expected.width() || read.height() != expected.height()) return false;
  for (int32_t y = 0; y < expected.height(); ++y) {
    if (std::memcmp(read.constScanLine(y), expected.row(y), static_cast<size_t>(expected.width()) * 4) != 0) {
      return false;
    }
  }
  return true;
}

TEST(OwnPng, DecodesToThePictureWhateverTheBandCount) {
  struct Case {
    int32_t width;
    int32_t height;
    int bands;
  };
  // One pixel; one row; fewer rows than a band needs; uneven band splits.
  const Case cases[] = {{1, 1, 0},     {333, 1, 4},   {5, 200, 2},  {257, 389, 2},
                        {64, 1000, 3}, {40, 1031, 4}, {40, 1031, 1}};
  for (const Case& c : cases) {
    const RasterImage image = mixedPicture(c.width, c.height, static_cast<uint32_t>(c.width * 31 + c.height));
    std::vector<char> bytes;
    PngDataRecord record;
    ASSERT_EQ(encodeOwnPng(image, bytes, record, c.bands), "") << c.width << "x" << c.height;
    EXPECT_TRUE(decodesTo(bytes, image)) << c.width << "x" << c.height << " in " << c.bands << " bands";
    EXPECT_EQ(checkOwnPng(bytes, record), "") << c.width << "x" << c.height;
  }
}

TEST(OwnPng, BandsCostAlmostNothingInSize) {
  const RasterImage image = mixedPicture(300, 1200, 7);
  std::vector<char> one, four;
  PngDataRecord record;
  ASSERT_EQ(encodeOwnPng(image, one, record, 1), "");
  ASSERT_EQ(encodeOwnPng(image, four, record, 4), "");
  EXPECT_LT(four.size(), one.size() + one.size() / 50);
}

// Qt assumes this resolution when a file declares none, other programs do
// not: the file itself must say it.
TEST(OwnPng, DeclaresTheResolutionEarlierFilesHad) {
  std::vector<char> bytes;
  PngDataRecord record;
  ASSERT_EQ(encodeOwnPng(mixedPicture(3, 2, 1), bytes, record), "");
  const std::string file(bytes.begin(), bytes.end());
  const size_t at = file.find("pHYs");
  ASSERT_NE(at, std::string::npos);
  EXPECT_LT(at, file.find("IDAT"));
  EXPECT_EQ(file.substr(at - 4, 17), std::string("\0\0\0\x09pHYs\0\0\x0F\x61\0\0\x0F\x61\x01", 17));
}

TEST(OwnPng, RefusesAnEmptyPicture) {
  std::vector<char> bytes;
  PngDataRecord record;
  EXPECT_NE(encodeOwnPng(RasterImage(), bytes, record), "");
  EXPECT_TRUE(bytes.empty());
}

// The check must catch what a decoder would trip over, and also data that
// decodes cleanly to the wrong pixels.
class DamagedPng : public ::testing::Test {
 protected:
  DamagedPng() { EXPECT_EQ(encodeOwnPng(image, good, record, 2), ""); }

  // The offset of the first chunk of this type.
  size_t chunkAt(const char* type) const {
    for (size_t at = 8; at + 8 <= good.size();) {
      if (std::memcmp(good.data() + at + 4, type, 4) == 0) return at;
      const auto* p = reinterpret_cast<const unsigned char*>(good.data() + at);
      at += (uint32_t{p[0]} << 24 | uint32_t{p[1]} << 16 | uint32_t{p[2]} << 8 | p[3]) + 12u;
    }
    ADD_FAILURE() << "no " << type << " chunk";
    return 0;
  }

  // Recomputes the CRC of the chunk at `at`, so that only the deeper
  // checks can see a change to its data.
  static void resealChunk(std::vector<char>& bytes, size_t at) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data() + at);
    const uint32_t length = uint32_t{p[0]} << 24 | uint32_t{p[1]} << 16 | uint32_t{p[2]} << 8 | p[3];
    const auto crc = static_cast<uint32_t>(crc32(0, p + 4, length + 4));
    for (int i = 0; i < 4; ++i) bytes[at + 8 + length + i] = static_cast<char>(crc >> (24 - 8 * i));
  }

  RasterImage image = mixedPicture(90, 300, 3);
  std::vector<char> good;
  PngDataRecord record;
};

TEST_F(DamagedPng, EveryKindOfDamageIsFound) {
  const size_t data = chunkAt("IDAT");
  const size_t dataBody = data + 8;

  std::vector<char> flipped = good;  // a bit of the compressed data, CRC left stale
  flipped[dataBody + 40] = static_cast<char>(flipped[dataBody + 40] ^ 0x10);
  std::vector<char> flippedSealed = flipped;  // the same with a matching CRC
  resealChunk(flippedSealed, data);
  std::vector<char> cut(good.begin(), good.end() - 30);
  std::vector<char> trailing = good;
  trailing.push_back('x');
  std::vector<char> noSignature = good;
  noSignature[1] = 'Q';

  for (const auto& [what, bytes] :
       {std::pair{"flipped", flipped}, std::pair{"flipped, resealed", flippedSealed}, std::pair{"cut", cut},
        std::pair{"trailing", trailing}, std::pair{"no signature", noSignature}}) {
    EXPECT_NE(checkOwnPng(bytes, record), "") << what;
  }
}

TEST_F(DamagedPng, DataFromAnotherPictureIsFound) {
  // A valid file of the same size, but not of the pixels recorded.
  RasterImage other = image;
  other.set(45, 150, other.at(45, 150) ^ 0x00010000u);
  std::vector<char> otherBytes;
  PngDataRecord otherRecord;
  ASSERT_EQ(encodeOwnPng(other, otherBytes, otherRecord, 2), "");
  EXPECT_EQ(checkOwnPng(otherBytes, otherRecord), "");
  EXPECT_EQ(checkOwnPng(otherBytes, record), "the pixel data differs from the picture");

  PngDataRecord taller = record;
  taller.height += 1;
  taller.dataLength += 1 + 3 * 90;
  EXPECT_NE(checkOwnPng(good, taller), "");
}

// Past a megabyte of rows the compressor starts afresh. The check inflates
// those segments apart, across the boundaries of the data chunks, and
// finds damage in any of them; without segments in the record it checks the
// stream from end to end.
TEST_F(DamagedPng, SegmentsAreCheckedApart) {
  const RasterImage large = mixedPicture(1000, 1200, 5);
  std::vector<char> bytes;
  PngDataRecord segmented;
  ASSERT_EQ(encodeOwnPng(large, bytes, segmented, 2), "");
  ASSERT_GE(segmented.segments.size(), 4u);
  EXPECT_TRUE(decodesTo(bytes, large));
  PngDataRecord whole = segmented;
  whole.segments.clear();
  EXPECT_EQ(checkOwnPng(bytes, segmented), "");
  EXPECT_EQ(checkOwnPng(bytes, whole), "");

  std::vector<size_t> dataChunks;
  for (size_t at = 8; at + 8 <= bytes.size();) {
    if (std::memcmp(bytes.data() + at + 4, "IDAT", 4) == 0) dataChunks.push_back(at);
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data() + at);
    at += (uint32_t{p[0]} << 24 | uint32_t{p[1]} << 16 | uint32_t{p[2]} << 8 | p[3]) + 12u;
  }
  ASSERT_GE(dataChunks.size(), 2u) << "the stream should cross a chunk boundary";
  // A byte near the start of the second chunk and one near the stream's end,
  // each with its chunk's CRC made to match.
  for (const auto& [chunk, from] :
       {std::pair{dataChunks[1], size_t{8 + 100}}, std::pair{dataChunks.back(), size_t{0}}}) {
    std::vector<char> damaged = bytes;
    const auto* p = reinterpret_cast<const unsigned char*>(damaged.data() + chunk);
    const uint32_t length = uint32_t{p[0]} << 24 | uint32_t{p[1]} << 16 | uint32_t{p[2]} << 8 | p[3];
    const size_t at = chunk + (from != 0 ? from : 8 + length - 40);
    damaged[at] = static_cast<char>(damaged[at] ^ 0x21);
    resealChunk(damaged, chunk);
    EXPECT_NE(checkOwnPng(damaged, segmented), "") << "at " << at;
    EXPECT_NE(checkOwnPng(damaged, whole), "") << "at " << at;
  }
}

}  // namespace
}  // namespace zefrin
