#include "qt/png_segment_reader.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <fcntl.h>
#include <unistd.h>
#include <zlib.h>

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "qt/image_files.h"
#include "qt/png_encoder.h"

namespace zefrin {
namespace {

// Every pixel differs from its neighbours, and a third of the rows are
// repeated, so both kinds of row meet the reader.
RasterImage patterned(int32_t width, int32_t height) {
  RasterImage image(width, height);
  for (int32_t y = 0; y < height; ++y) {
    const int32_t source = (y / 5) % 3 == 0 ? y - y % 5 : y;
    for (int32_t x = 0; x < width; ++x) {
      image.set(x, y,
                0xFF000000u | (static_cast<uint32_t>(x * 7 + source) & 0xFF) << 16 |
                    (static_cast<uint32_t>(source * 13) & 0xFF) << 8 | (static_cast<uint32_t>(x + 3 * source) & 0xFF));
    }
  }
  return image;
}

void putBigEndian(std::vector<char>& out, uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>(value >> shift));
}

void putChunk(std::vector<char>& out, const char* type, const std::vector<unsigned char>& data) {
  putBigEndian(out, static_cast<uint32_t>(data.size()));
  std::vector<unsigned char> body(type, type + 4);
  body.insert(body.end(), data.begin(), data.end());
  out.insert(out.end(), body.begin(), body.end());
  putBigEndian(out, static_cast<uint32_t>(crc32(0, body.data(), static_cast<uInt>(body.size()))));
}

// An RGB PNG of the picture with the given filter on every row (0 none, 1
// the left neighbour, 2 the row above), deflated by zlib with a flush after
// every `rowsPerSegment` rows: a full one (the compressor starts afresh) or
// a sync one (later data may still refer back).
std::vector<char> flushedPng(const RasterImage& image, unsigned char filter, int32_t rowsPerSegment,
                             int flush = Z_FULL_FLUSH) {
  const auto width = static_cast<size_t>(image.width());
  std::vector<unsigned char> previous(3 * width, 0);
  z_stream z{};
  EXPECT_EQ(deflateInit(&z, 6), Z_OK);
  std::vector<unsigned char> stream(compressBound(static_cast<uLong>((3 * width + 1) * image.height())) + 1024);
  z.next_out = stream.data();
  z.avail_out = static_cast<uInt>(stream.size());
  for (int32_t y = 0; y < image.height(); ++y) {
    std::vector<unsigned char> raw(3 * width);
    for (size_t x = 0; x < width; ++x) {
      const Pixel p = image.at(static_cast<int32_t>(x), y);
      raw[3 * x] = static_cast<unsigned char>(p >> 16);
      raw[3 * x + 1] = static_cast<unsigned char>(p >> 8);
      raw[3 * x + 2] = static_cast<unsigned char>(p);
    }
    std::vector<unsigned char> row{filter};
    for (size_t i = 0; i < raw.size(); ++i) {
      const unsigned char before = filter == 1 ? (i >= 3 ? raw[i - 3] : 0) : filter == 2 ? previous[i] : 0;
      row.push_back(static_cast<unsigned char>(raw[i] - before));
    }
    previous = raw;
    z.next_in = row.data();
    z.avail_in = static_cast<uInt>(row.size());
    const bool last = y + 1 == image.height();
    EXPECT_NE(deflate(&z, last ? Z_FINISH : (y + 1) % rowsPerSegment == 0 ? flush : Z_NO_FLUSH), Z_STREAM_ERROR);
  }
  stream.resize(z.total_out);
  deflateEnd(&z);

  std::vector<char> png = {'\x89', 'P', 'N', 'G', '\r', '\n', '\x1a', '\n'};
  std::vector<unsigned char> header(13, 0);
  for (int i = 0; i < 4; ++i) {
    header[i] = static_cast<unsigned char>(static_cast<uint32_t>(image.width()) >> (24 - 8 * i));
    header[4 + i] = static_cast<unsigned char>(static_cast<uint32_t>(image.height()) >> (24 - 8 * i));
  }
  header[8] = 8;
  header[9] = 2;
  putChunk(png, "IHDR", header);
  // Two data chunks, so the stream is read across their boundary.
  const size_t half = stream.size() / 2;
  putChunk(png, "IDAT", {stream.begin(), stream.begin() + static_cast<std::ptrdiff_t>(half)});
  putChunk(png, "IDAT", {stream.begin() + static_cast<std::ptrdiff_t>(half), stream.end()});
  putChunk(png, "IEND", {});
  return png;
}

class SegmentedPng : public ::testing::Test {
 protected:
  std::string put(const std::string& name, const std::vector<char>& bytes) {
    const std::string file = dir_.filePath(QString::fromStdString(name)).toStdString();
    std::FILE* out = std::fopen(file.c_str(), "wb");
    EXPECT_NE(out, nullptr);
    std::fwrite(bytes.data(), 1, bytes.size(), out);
    std::fclose(out);
    return file;
  }

  static std::optional<RasterImage> read(const std::string& file, const MemoryBudget& budget = {}) {
    const int descriptor = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    EXPECT_GE(descriptor, 0);
    std::optional<RasterImage> image = readSegmentedPng(descriptor, budget);
    ::close(descriptor);
    return image;
  }

  QTemporaryDir dir_;
};

TEST_F(SegmentedPng, OurOwnFilesAreReadExactly) {
  const RasterImage picture = patterned(1003, 1100);  // several segments in two bands
  std::vector<char> bytes;
  PngDataRecord record;
  ASSERT_EQ(encodeOwnPng(picture, bytes, record, 2), "");
  ASSERT_GE(record.segments.size(), 4u);
  const std::optional<RasterImage> read = this->read(put("ours.png", bytes));
  ASSERT_TRUE(read.has_value());
  EXPECT_TRUE(*read == picture);
}

// Rows filtered plainly or by the row above, in any mix of segments; rows
// filtered otherwise are left to the usual reader, which reads them right.
TEST_F(SegmentedPng, FiltersItDoesNotKnowAreLeftToTheUsualReader) {
  const RasterImage picture = patterned(301, 97);
  for (const unsigned char filter : {0, 2}) {
    for (const int32_t rows : {1, 10, 96}) {
      const std::optional<RasterImage> read = this->read(
          put(std::to_string(filter) + "-every-" + std::to_string(rows) + ".png", flushedPng(picture, filter, rows)));
      ASSERT_TRUE(read.has_value()) << int{filter} << " every " << rows;
      EXPECT_TRUE(*read == picture) << int{filter} << " every " << rows;
    }
  }
  const std::string sub = put("sub.png", flushedPng(picture, 1, 10));
  EXPECT_FALSE(read(sub).has_value());
  const ImageLoadResult loaded = loadImageFile(sub);
  ASSERT_TRUE(loaded.ok) << loaded.error;
  EXPECT_TRUE(loaded.image == picture);
}

TEST_F(SegmentedPng, GivesUpOnWhatItCannotReadWhole) {
  const RasterImage picture = patterned(400, 300);
  const std::vector<char> good = flushedPng(picture, 2, 20);
  ASSERT_TRUE(read(put("good.png", good)).has_value());
  // One segment only; a picture the budget refuses; a file cut short.
  EXPECT_FALSE(read(put("whole.png", flushedPng(picture, 2, 1000))).has_value());
  EXPECT_FALSE(read(put("good.png", good), MemoryBudget{400 * 300 - 1}).has_value());
  EXPECT_FALSE(read(put("cut.png", {good.begin(), good.end() - 20})).has_value());
  // Sync flushes every third row: a repeated row refers back across them.
  // The usual reader reads that file right.
  const std::string synced = put("synced.png", flushedPng(picture, 0, 3, Z_SYNC_FLUSH));
  EXPECT_FALSE(read(synced).has_value());
  const ImageLoadResult loaded = loadImageFile(synced);
  ASSERT_TRUE(loaded.ok) << loaded.error;
  EXPECT_TRUE(loaded.image == picture);
  // A byte of the data changed, its chunk's CRC made to match: the stream's
  // checksum or the inflating finds it.
  for (const size_t from : {size_t{200}, good.size() / 2 + 100, good.size() - 40}) {
    std::vector<char> damaged = good;
    damaged[from] = static_cast<char>(damaged[from] ^ 0x08);
    // Reseal every chunk, whichever holds the byte.
    std::vector<char> resealed(damaged.begin(), damaged.begin() + 8);
    for (size_t at = 8; at + 12 <= damaged.size();) {
      const auto* p = reinterpret_cast<const unsigned char*>(damaged.data() + at);
      const uint32_t length = uint32_t{p[0]} << 24 | uint32_t{p[1]} << 16 | uint32_t{p[2]} << 8 | p[3];
      const std::string type(damaged.data() + at + 4, 4);
      putChunk(resealed, type.c_str(), {p + 8, p + 8 + length});
      at += length + 12;
    }
    EXPECT_FALSE(read(put("damaged.png", resealed)).has_value()) << "at " << from;
  }
}

}  // namespace
}  // namespace zefrin
