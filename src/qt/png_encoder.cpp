#include "qt/png_encoder.h"

#include <libdeflate.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <new>
#include <exception>
#include <thread>

#include "qt/joined_bytes.h"

namespace zefrin {

namespace {

constexpr std::array<unsigned char, 8> kSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr unsigned char kUpFilter = 2;
constexpr int kLevel = 6;
// Rows that differ from the rows above in many places (a photograph, a
// blurred picture) gain less than a fifth in size from level 6's lazy
// matching and take two to three times as long with it; a segment whose
// first rows hold fewer zero bytes after filtering than this share is
// deflated at the faster level. Line drawings stay at level 6.
constexpr int kBusyLevel = 3;
constexpr double kFlatShare = 0.8;
// Rows filtered at a time before they go to the compressor: small enough to
// stay in the cache, large enough that the compressor is called rarely.
constexpr int32_t kRowsPerFeed = 16;
// Fewer rows than this per band, and splitting costs more than it gains.
constexpr int32_t kMinRowsPerBand = 128;
constexpr int kMaxBands = 4;
// The compressor starts afresh after about this many filtered bytes (a full
// flush): it costs next to nothing in size, and lets the check inflate the
// segments apart.
constexpr uint64_t kSegmentBytes = uint64_t{1} << 20;
// The data stream goes into IDAT chunks of at most this many bytes.
constexpr size_t kMaxChunkData = size_t{1} << 20;

uint64_t filteredRowLength(int32_t width) { return 1 + uint64_t{3} * static_cast<uint64_t>(width); }

// One row as PNG stores it: the filter byte, then red, green, blue of every
// pixel, each minus the same byte of the row above (zero above the first).
void filterRowUp(const Pixel* row, const Pixel* above, int32_t width, unsigned char* out) {
  *out++ = kUpFilter;
  if (above == nullptr) {
    for (int32_t x = 0; x < width; ++x) {
      const Pixel p = row[x];
      out[0] = static_cast<unsigned char>(p >> 16);
      out[1] = static_cast<unsigned char>(p >> 8);
      out[2] = static_cast<unsigned char>(p);
      out += 3;
    }
    return;
  }
  for (int32_t x = 0; x < width; ++x) {
    const Pixel p = row[x];
    const Pixel q = above[x];
    out[0] = static_cast<unsigned char>((p >> 16) - (q >> 16));
    out[1] = static_cast<unsigned char>((p >> 8) - (q >> 8));
    out[2] = static_cast<unsigned char>(p - q);
    out += 3;
  }
}

// A band of rows deflated on its own: a raw deflate stream that ends on a
// byte boundary (sync flush) unless it is the last band, which ends the
// stream. It never refers back into an earlier band, so the bands joined
// are one valid stream.
struct Band {
  int32_t firstRow = 0;
  int32_t endRow = 0;
  bool last = false;
  std::vector<unsigned char> deflated;
  std::vector<PngSegment> segments;
  uint32_t adler = 1;
  uint32_t crc = 0;
  uint64_t length = 0;
  std::string error;
};

class Deflater {
 public:
  Deflater() { ok_ = deflateInit2(&stream_, kLevel, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) == Z_OK; }
  ~Deflater() {
    if (ok_) deflateEnd(&stream_);
  }
  Deflater(const Deflater&) = delete;
  Deflater& operator=(const Deflater&) = delete;
  bool ok() const { return ok_; }

  // Takes effect for what is fed next; called only where nothing is pending
  // (at the start, or after a flush).
  bool setLevel(int level) {
    if (level == level_) return true;
    level_ = level;
    return deflateParams(&stream_, level, Z_DEFAULT_STRATEGY) == Z_OK;
  }

  // Compresses `input` into `out` (grown as needed). With Z_FINISH the
  // stream ends; with Z_SYNC_FLUSH it stops on a byte boundary.
  bool feed(const unsigned char* input, size_t size, int flush, std::vector<unsigned char>& out) {
    stream_.next_in = const_cast<unsigned char*>(input);
    stream_.avail_in = static_cast<uInt>(size);
    for (;;) {
      const size_t used = static_cast<size_t>(stream_.total_out);
      if (out.size() - used < 4096) out.resize(std::max<size_t>(out.size() * 2, 65536));
      stream_.next_out = out.data() + used;
      stream_.avail_out = static_cast<uInt>(std::min<size_t>(out.size() - used, 1u << 30));
      const int result = deflate(&stream_, flush);
      if (result == Z_STREAM_ERROR) return false;
      if (flush == Z_FINISH ? result == Z_STREAM_END : stream_.avail_in == 0 && stream_.avail_out != 0) break;
    }
    if (flush != Z_NO_FLUSH) out.resize(static_cast<size_t>(stream_.total_out));
    return true;
  }

 private:
  z_stream stream_{};
  bool ok_ = false;
  int level_ = kLevel;
};

void compressBand(const RasterImage& image, Band& band) noexcept {
  try {
    Deflater deflater;
    if (!deflater.ok()) {
      band.error = "the compressor could not be started";
      return;
    }
    const int32_t width = image.width();
    const size_t rowLength = static_cast<size_t>(filteredRowLength(width));
    // Very wide rows go to the compressor fewer at a time.
    const auto rowsPerFeed = static_cast<int32_t>(std::clamp<size_t>((size_t{1} << 26) / rowLength, 1, kRowsPerFeed));
    std::vector<unsigned char> filtered(rowLength * static_cast<size_t>(rowsPerFeed));
    size_t segmentStart = 0;
    uint64_t segmentLength = 0;
    for (int32_t y = band.firstRow; y < band.endRow; y += rowsPerFeed) {
      const int32_t rows = std::min(rowsPerFeed, band.endRow - y);
      for (int32_t i = 0; i < rows; ++i) {
        filterRowUp(image.row(y + i), y + i > 0 ? image.row(y + i - 1) : nullptr, width,
                    filtered.data() + static_cast<size_t>(i) * rowLength);
      }
      const size_t size = rowLength * static_cast<size_t>(rows);
      if (segmentLength == 0) {
        const auto zeros = static_cast<size_t>(std::count(filtered.begin(), filtered.begin() + size, 0));
        if (!deflater.setLevel(static_cast<double>(zeros) >= kFlatShare * static_cast<double>(size) ? kLevel
                                                                                                    : kBusyLevel)) {
          band.error = "the compressor failed";
          return;
        }
      }
      band.adler = libdeflate_adler32(band.adler, filtered.data(), size);
      band.crc = libdeflate_crc32(band.crc, filtered.data(), size);
      band.length += size;
      segmentLength += size;
      const bool end = y + rows == band.endRow;
      const bool segmentEnd = end || segmentLength >= kSegmentBytes;
      const int flush = end ? (band.last ? Z_FINISH : Z_SYNC_FLUSH) : segmentEnd ? Z_FULL_FLUSH : Z_NO_FLUSH;
      if (!deflater.feed(filtered.data(), size, flush, band.deflated)) {
        band.error = "the compressor failed";
        return;
      }
      if (segmentEnd) {
        band.segments.push_back({band.deflated.size() - segmentStart, segmentLength});
        segmentStart = band.deflated.size();
        segmentLength = 0;
      }
    }
  } catch (const std::bad_alloc&) {
    band.error = "there is not enough memory";
  }
}

// The check inflates this much at a time: small enough to stay in the
// cache while its CRC is taken.
constexpr size_t kCheckSlice = size_t{1} << 18;

// A zlib inflater (header and Adler-32 checked) that ends itself.
struct StreamInflater {
  StreamInflater() { ok_ = inflateInit(&stream) == Z_OK; }
  ~StreamInflater() {
    if (ok_) inflateEnd(&stream);
  }
  StreamInflater(const StreamInflater&) = delete;
  StreamInflater& operator=(const StreamInflater&) = delete;
  bool ok() const { return ok_; }
  z_stream stream{};

 private:
  bool ok_ = false;
};

void putBigEndian(std::vector<char>& out, uint32_t value) {
  out.push_back(static_cast<char>(value >> 24));
  out.push_back(static_cast<char>(value >> 16));
  out.push_back(static_cast<char>(value >> 8));
  out.push_back(static_cast<char>(value));
}

uint32_t readBigEndian(const unsigned char* p) {
  return uint32_t{p[0]} << 24 | uint32_t{p[1]} << 16 | uint32_t{p[2]} << 8 | uint32_t{p[3]};
}

void putChunk(std::vector<char>& out, const char* type, const unsigned char* data, size_t size) {
  putBigEndian(out, static_cast<uint32_t>(size));
  const size_t start = out.size();
  out.insert(out.end(), type, type + 4);
  if (size > 0) out.insert(out.end(), data, data + size);
  const auto* crcFrom = reinterpret_cast<const unsigned char*>(out.data() + start);
  putBigEndian(out, libdeflate_crc32(0, crcFrom, size + 4));
}

// The pieces, joined, as IDAT chunks of at most kMaxChunkData bytes.
void putDataChunks(std::vector<char>& out, std::span<const std::span<const unsigned char>> pieces, size_t total) {
  size_t piece = 0;
  size_t inPiece = 0;
  for (size_t at = 0; at < total;) {
    const size_t size = std::min(kMaxChunkData, total - at);
    putBigEndian(out, static_cast<uint32_t>(size));
    const size_t start = out.size();
    out.insert(out.end(), {'I', 'D', 'A', 'T'});
    for (size_t left = size; left > 0;) {
      while (inPiece == pieces[piece].size()) {
        ++piece;
        inPiece = 0;
      }
      const size_t part = std::min(left, pieces[piece].size() - inPiece);
      const auto* from = reinterpret_cast<const char*>(pieces[piece].data() + inPiece);
      out.insert(out.end(), from, from + part);
      inPiece += part;
      left -= part;
    }
    const auto* crcFrom = reinterpret_cast<const unsigned char*>(out.data() + start);
    putBigEndian(out, libdeflate_crc32(0, crcFrom, size + 4));
    at += size;
  }
}

int bandCountFor(int32_t height, int requested) {
  int bands = requested;
  if (bands <= 0) bands = static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, unsigned{kMaxBands}));
  return std::clamp(height / kMinRowsPerBand, 1, bands);
}

// Inflates the data stream from end to end, a slice at a time: the check
// holds a slice, never a second copy of the picture.
std::string checkWholeStream(std::span<const std::span<const unsigned char>> dataPieces, const PngDataRecord& record) {
  StreamInflater inflater;
  if (!inflater.ok()) return "there is not enough memory to check the file";
  std::vector<unsigned char> slice;
  try {
    slice.resize(kCheckSlice);
  } catch (const std::bad_alloc&) {
    return "there is not enough memory to check the file";
  }
  z_stream& z = inflater.stream;
  uint64_t produced = 0;
  uint32_t crc = 0;
  bool ended = false;
  for (const std::span<const unsigned char> piece : dataPieces) {
    if (piece.empty()) continue;
    if (ended) return "there are bytes after the pixel data";
    z.next_in = const_cast<unsigned char*>(piece.data());
    z.avail_in = static_cast<uInt>(piece.size());
    // Until this piece is used up and nothing more is waiting to come out.
    do {
      z.next_out = slice.data();
      z.avail_out = static_cast<uInt>(slice.size());
      const int status = inflate(&z, Z_NO_FLUSH);
      const size_t got = slice.size() - z.avail_out;
      if (status != Z_OK && status != Z_STREAM_END && !(status == Z_BUF_ERROR && got == 0)) {
        return "the pixel data is damaged";
      }
      if (got > record.dataLength - produced) return "the pixel data is longer than the picture";
      produced += got;
      crc = libdeflate_crc32(crc, slice.data(), got);
      if (status == Z_STREAM_END) {
        ended = true;
        break;
      }
      if (status == Z_BUF_ERROR) break;
    } while (z.avail_in > 0 || z.avail_out == 0);
    // The stream's end (with its Adler-32) is checked by the inflater.
    if (ended && z.avail_in > 0) return "there are bytes after the pixel data";
  }
  if (!ended) return "the pixel data is damaged";
  if (produced != record.dataLength) return "the pixel data is shorter than the picture";
  if (crc != record.dataCrc) return "the pixel data differs from the picture";
  return {};
}

uint64_t streamSizeOf(std::span<const std::span<const unsigned char>> pieces) {
  uint64_t size = 0;
  for (const auto& piece : pieces) size += piece.size();
  return size;
}

// Whether the record's segments, with the stream's header and checksum,
// cover the stream and the picture's data exactly.
bool segmentsFit(const PngDataRecord& record, std::span<const std::span<const unsigned char>> pieces) {
  if (record.segments.empty()) return false;
  uint64_t deflated = 0;
  uint64_t length = 0;
  for (const PngSegment& segment : record.segments) {
    if (segment.dataLength == 0 || segment.dataLength > (uint64_t{1} << 30)) return false;
    deflated += segment.deflatedSize;
    length += segment.dataLength;
  }
  return deflated + 6 == streamSizeOf(pieces) && length == record.dataLength;
}

struct SegmentOutcome {
  std::string error;
  uint32_t crc = 0;
  uint32_t adler = 1;
};

// Inflates every `step`-th segment from `first` on, each on its own: a
// segment but the last ends on a byte boundary without ending the stream, so
// a final empty block (fixed codes, just its end code: the bits 1, 1 0,
// 0000000) is put after it.
void inflateSegments(const JoinedBytes& stream, const PngDataRecord& record, std::span<const uint64_t> offsets,
                     size_t first, size_t step, std::span<SegmentOutcome> outcomes) noexcept {
  const size_t count = record.segments.size();
  libdeflate_decompressor* inflater = libdeflate_alloc_decompressor();
  if (inflater == nullptr) {
    for (size_t i = first; i < count; i += step) outcomes[i].error = "there is not enough memory to check the file";
    return;
  }
  try {
    std::vector<unsigned char> input;
    std::vector<unsigned char> output;
    for (size_t i = first; i < count; i += step) {
      const PngSegment& segment = record.segments[i];
      const bool last = i + 1 == count;
      input.resize(static_cast<size_t>(segment.deflatedSize) + (last ? 0 : 2));
      stream.copy(offsets[i], static_cast<size_t>(segment.deflatedSize), input.data());
      if (!last) {
        input[input.size() - 2] = 0x03;
        input[input.size() - 1] = 0x00;
      }
      if (output.size() < segment.dataLength) output.resize(static_cast<size_t>(segment.dataLength));
      size_t consumed = 0;
      size_t produced = 0;
      const libdeflate_result result =
          libdeflate_deflate_decompress_ex(inflater, input.data(), input.size(), output.data(),
                                           static_cast<size_t>(segment.dataLength), &consumed, &produced);
      SegmentOutcome& outcome = outcomes[i];
      if (result == LIBDEFLATE_INSUFFICIENT_SPACE) {
        outcome.error = "the pixel data is longer than the picture";
      } else if (result != LIBDEFLATE_SUCCESS || consumed != input.size()) {
        outcome.error = "the pixel data is damaged";
      } else if (produced != segment.dataLength) {
        outcome.error = "the pixel data is shorter than the picture";
      } else {
        outcome.crc = libdeflate_crc32(0, output.data(), produced);
        outcome.adler = libdeflate_adler32(1, output.data(), produced);
      }
    }
  } catch (const std::bad_alloc&) {
    for (size_t i = first; i < count; i += step) {
      if (outcomes[i].error.empty()) outcomes[i].error = "there is not enough memory to check the file";
    }
  }
  libdeflate_free_decompressor(inflater);
}

std::string checkSegments(std::span<const std::span<const unsigned char>> dataPieces, const PngDataRecord& record) {
  const JoinedBytes stream(dataPieces);
  const uint64_t streamSize = streamSizeOf(dataPieces);
  std::array<unsigned char, 2> header{};
  stream.copy(0, 2, header.data());
  // Deflate with a window of at most 32 KB, no preset dictionary, and the
  // header's own check.
  if ((header[0] & 0x0F) != 8 || (header[0] >> 4) > 7 || (header[1] & 0x20) != 0 ||
      (header[0] * 256 + header[1]) % 31 != 0) {
    return "the pixel data is damaged";
  }
  std::array<unsigned char, 4> trailer{};
  stream.copy(streamSize - 4, 4, trailer.data());

  const size_t count = record.segments.size();
  std::vector<uint64_t> offsets(count);
  uint64_t at = 2;
  for (size_t i = 0; i < count; ++i) {
    offsets[i] = at;
    at += record.segments[i].deflatedSize;
  }
  std::vector<SegmentOutcome> outcomes(count);
  const size_t workers =
      std::min<size_t>(count, std::clamp(std::thread::hardware_concurrency(), 1u, static_cast<unsigned>(kMaxBands)));
  {
    std::vector<std::jthread> helpers;
    for (size_t k = 1; k < workers; ++k) {
      try {
        helpers.emplace_back([&, k] { inflateSegments(stream, record, offsets, k, workers, outcomes); });
      } catch (const std::exception&) {  // no thread: this one does that share too
        inflateSegments(stream, record, offsets, k, workers, outcomes);
      }
    }
    inflateSegments(stream, record, offsets, 0, workers, outcomes);
  }

  uint32_t crc = 0;
  uint32_t adler = 1;
  for (size_t i = 0; i < count; ++i) {
    if (!outcomes[i].error.empty()) return outcomes[i].error;
    const auto length = static_cast<z_off64_t>(record.segments[i].dataLength);
    crc = static_cast<uint32_t>(crc32_combine64(crc, outcomes[i].crc, length));
    adler = static_cast<uint32_t>(adler32_combine64(adler, outcomes[i].adler, length));
  }
  if (readBigEndian(trailer.data()) != adler) return "the pixel data is damaged";
  if (crc != record.dataCrc) return "the pixel data differs from the picture";
  return {};
}

}  // namespace

// keyword, 0, compressed, method 0, no language, 0, no translated keyword,
// 0, then the text as a zlib stream.
std::string putText(std::vector<char>& out, const PngText& text) {
  if (text.keyword.empty() || text.keyword.size() > 79) return "a text keyword must have 1 to 79 characters";
  std::vector<unsigned char> body(text.keyword.begin(), text.keyword.end());
  body.insert(body.end(), {0, 1, 0, 0, 0});
  uLongf packedSize = compressBound(static_cast<uLong>(text.text.size()));
  const size_t start = body.size();
  body.resize(start + packedSize);
  if (compress2(body.data() + start, &packedSize, reinterpret_cast<const Bytef*>(text.text.data()),
                static_cast<uLong>(text.text.size()), 6) != Z_OK) {
    return "the text could not be compressed";
  }
  body.resize(start + packedSize);
  putChunk(out, "iTXt", body.data(), body.size());
  return {};
}

std::string encodeOwnPng(const RasterImage& image, std::vector<char>& bytes, PngDataRecord& record, int bands,
                         std::span<const PngText> texts) {
  bytes.clear();
  record = {};
  if (image.empty()) return "cannot encode an empty picture";
  // PNG's limit on a side; the row length must fit the compressor's counters.
  if (uint64_t{static_cast<uint32_t>(image.width())} > 0x7FFFFFFFu / 3) return "the picture is too wide for PNG";

  const int count = bandCountFor(image.height(), bands);
  std::vector<Band> parts(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) {
    parts[i].firstRow = static_cast<int32_t>(int64_t{image.height()} * i / count);
    parts[i].endRow = static_cast<int32_t>(int64_t{image.height()} * (i + 1) / count);
    parts[i].last = i == count - 1;
  }
  {
    // The first band is compressed here, the others on threads of their own
    // (or here too, when no thread can be had).
    std::vector<std::jthread> helpers;
    for (int i = 1; i < count; ++i) {
      try {
        helpers.emplace_back([&image, &band = parts[i]] { compressBand(image, band); });
      } catch (const std::exception&) {  // no thread, or no memory for its handle
        compressBand(image, parts[i]);
      }
    }
    compressBand(image, parts[0]);
  }

  uint32_t adler = 1;
  uint32_t crc = 0;
  uint64_t length = 0;
  size_t deflatedSize = 0;
  for (const Band& band : parts) {
    if (!band.error.empty()) return band.error;
    adler = static_cast<uint32_t>(adler32_combine64(adler, band.adler, static_cast<z_off64_t>(band.length)));
    crc = static_cast<uint32_t>(crc32_combine64(crc, band.crc, static_cast<z_off64_t>(band.length)));
    length += band.length;
    deflatedSize += band.deflated.size();
  }

  // The zlib stream: its header (deflate, 32 KB window, default level), the
  // bands, and the Adler-32 of everything they hold; cut into IDAT chunks
  // as it is copied into the file, not joined first.
  const std::array<unsigned char, 2> streamHeader = {0x78, 0x9C};
  std::array<unsigned char, 4> streamEnd{};
  for (int i = 0; i < 4; ++i) streamEnd[i] = static_cast<unsigned char>(adler >> (24 - 8 * i));
  std::vector<std::span<const unsigned char>> pieces;
  pieces.emplace_back(streamHeader);
  for (const Band& band : parts) pieces.emplace_back(band.deflated);
  pieces.emplace_back(streamEnd);
  const size_t streamSize = 2 + deflatedSize + 4;

  bytes.reserve(kSignature.size() + 25 + 21 + streamSize + 12 * (streamSize / kMaxChunkData + 1) + 12 + 4096);
  bytes.insert(bytes.end(), kSignature.begin(), kSignature.end());
  std::array<unsigned char, 13> header{};
  const auto width = static_cast<uint32_t>(image.width());
  const auto height = static_cast<uint32_t>(image.height());
  for (int i = 0; i < 4; ++i) {
    header[i] = static_cast<unsigned char>(width >> (24 - 8 * i));
    header[4 + i] = static_cast<unsigned char>(height >> (24 - 8 * i));
  }
  header[8] = 8;  // bits per channel
  header[9] = 2;  // colour type: RGB
  putChunk(bytes, "IHDR", header.data(), header.size());
  // The resolution our files have always declared: 3937 pixels a metre
  // (100 per inch) both ways.
  const std::array<unsigned char, 9> resolution = {0, 0, 0x0F, 0x61, 0, 0, 0x0F, 0x61, 1};
  putChunk(bytes, "pHYs", resolution.data(), resolution.size());
  for (const PngText& text : texts) {
    if (std::string failure = putText(bytes, text); !failure.empty()) return failure;
  }
  putDataChunks(bytes, pieces, streamSize);
  putChunk(bytes, "IEND", nullptr, 0);

  record.width = image.width();
  record.height = image.height();
  record.dataLength = length;
  record.dataCrc = crc;
  for (const Band& band : parts)
    record.segments.insert(record.segments.end(), band.segments.begin(), band.segments.end());
  return {};
}

std::string checkOwnPng(std::span<const char> bytes, const PngDataRecord& record) {
  const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
  const size_t size = bytes.size();
  if (size < kSignature.size() || std::memcmp(data, kSignature.data(), kSignature.size()) != 0) {
    return "the PNG signature is missing";
  }
  std::vector<std::span<const unsigned char>> dataPieces;
  bool headerSeen = false;
  bool dataSeen = false;
  bool dataEnded = false;
  bool endSeen = false;
  for (size_t at = kSignature.size(); at < size;) {
    if (endSeen) return "there are bytes after the end chunk";
    if (size - at < 12) return "a chunk is cut short";
    const uint32_t length = readBigEndian(data + at);
    if (length > 0x7FFFFFFFu || length > size - at - 12) return "a chunk is cut short";
    const unsigned char* type = data + at + 4;
    const uint32_t storedCrc = readBigEndian(type + 4 + length);
    if (libdeflate_crc32(0, type, length + 4) != storedCrc) return "a chunk's CRC is wrong";
    const unsigned char* body = type + 4;
    if (std::memcmp(type, "IHDR", 4) == 0) {
      if (headerSeen || at != kSignature.size() || length != 13) return "the header chunk is misplaced";
      headerSeen = true;
      if (readBigEndian(body) != static_cast<uint32_t>(record.width) ||
          readBigEndian(body + 4) != static_cast<uint32_t>(record.height) || body[8] != 8 || body[9] != 2 ||
          body[10] != 0 || body[11] != 0 || body[12] != 0) {
        return "the header does not describe the picture";
      }
    } else if (std::memcmp(type, "IDAT", 4) == 0) {
      if (!headerSeen || dataEnded) return "the data chunks are not together";
      dataSeen = true;
      dataPieces.emplace_back(body, length);
    } else {
      if (!headerSeen) return "the header chunk is misplaced";
      if (dataSeen) dataEnded = true;
      if (std::memcmp(type, "IEND", 4) == 0) endSeen = true;
    }
    at += size_t{length} + 12;
  }
  if (!headerSeen || !dataSeen || !endSeen) return "a required chunk is missing";
  if (record.dataLength != filteredRowLength(record.width) * static_cast<uint64_t>(record.height)) {
    return "the record does not fit the picture";
  }

  if (segmentsFit(record, dataPieces)) return checkSegments(dataPieces, record);
  return checkWholeStream(dataPieces, record);
  return {};
}

}  // namespace zefrin
