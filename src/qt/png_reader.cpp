#include "qt/png_reader.h"

#include "qt/png_segment_reader.h"

#include <spng.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <vector>

namespace zefrin {

namespace {

constexpr uint8_t kColourTypeRgb = 2;
constexpr uint8_t kColourTypeRgba = 6;
// Text and other side chunks are kept in memory while reading; a file whose
// side chunks need more than this is left to the general decoder.
constexpr size_t kSideChunkLimit = size_t{64} << 20;
constexpr size_t kReadAhead = size_t{1} << 18;

// Reads the file from its start with pread, so the descriptor's position
// (which the caller's reader relies on) stays where it was.
struct FileSource {
  int descriptor = -1;
  off_t offset = 0;
  std::vector<unsigned char> buffer = std::vector<unsigned char>(kReadAhead);
  size_t start = 0;
  size_t end = 0;
};

// Returns how many bytes pread gave: 0 at the end of the file, -1 on error.
ssize_t readAt(FileSource& source, unsigned char* into, size_t length) {
  for (;;) {
    const ssize_t got = ::pread(source.descriptor, into, length, source.offset);
    if (got < 0 && errno == EINTR) continue;
    if (got > 0) source.offset += got;
    return got;
  }
}

int readFromFile(spng_ctx*, void* user, void* destination, size_t length) {
  auto& source = *static_cast<FileSource*>(user);
  auto* out = static_cast<unsigned char*>(destination);
  while (length > 0) {
    if (source.start == source.end) {
      // Large reads (the pixel data) go straight to where they are wanted.
      if (length >= source.buffer.size()) {
        const ssize_t got = readAt(source, out, length);
        if (got <= 0) return got == 0 ? SPNG_IO_EOF : SPNG_IO_ERROR;
        out += got;
        length -= static_cast<size_t>(got);
        continue;
      }
      const ssize_t got = readAt(source, source.buffer.data(), source.buffer.size());
      if (got <= 0) return got == 0 ? SPNG_IO_EOF : SPNG_IO_ERROR;
      source.start = 0;
      source.end = static_cast<size_t>(got);
    }
    const size_t part = std::min(length, source.end - source.start);
    std::memcpy(out, source.buffer.data() + source.start, part);
    source.start += part;
    out += part;
    length -= part;
  }
  return 0;
}

struct FreeContext {
  void operator()(spng_ctx* context) const noexcept { spng_ctx_free(context); }
};

void putRgbRow(const unsigned char* in, Pixel* out, uint32_t width) {
  for (uint32_t x = 0; x < width; ++x, in += 3) {
    out[x] = 0xFF000000u | uint32_t{in[0]} << 16 | uint32_t{in[1]} << 8 | uint32_t{in[2]};
  }
}

// Each channel laid over white by its alpha, rounded to nearest.
void putRgbaRow(const unsigned char* in, Pixel* out, uint32_t width) {
  for (uint32_t x = 0; x < width; ++x, in += 4) {
    const uint32_t a = in[3];
    if (a == 255) {
      out[x] = 0xFF000000u | uint32_t{in[0]} << 16 | uint32_t{in[1]} << 8 | uint32_t{in[2]};
      continue;
    }
    const auto over = [a](uint32_t c) { return (c * a + 255 * (255 - a) + 127) / 255; };
    out[x] = 0xFF000000u | over(in[0]) << 16 | over(in[1]) << 8 | over(in[2]);
  }
}

}  // namespace

std::optional<RasterImage> readPngDirectly(int descriptor, const MemoryBudget& budget) {
  // Our own files, and any made of segments like theirs, on two cores.
  if (std::optional<RasterImage> image = readSegmentedPng(descriptor, budget)) return image;

  const std::unique_ptr<spng_ctx, FreeContext> context(spng_ctx_new(0));
  if (!context) throw std::bad_alloc();
  spng_ctx* png = context.get();
  FileSource source;
  source.descriptor = descriptor;
  if (spng_set_png_stream(png, readFromFile, &source) != 0) return std::nullopt;
  spng_set_crc_action(png, SPNG_CRC_ERROR, SPNG_CRC_ERROR);
  spng_set_chunk_limits(png, kSideChunkLimit, kSideChunkLimit);
  spng_set_image_limits(png, MemoryBudget::kMaxSide, MemoryBudget::kMaxSide);

  spng_ihdr header{};
  if (spng_get_ihdr(png, &header) != 0) return std::nullopt;
  if (!budget.allows(header.width, header.height)) return std::nullopt;
  if (header.bit_depth != 8 || header.interlace_method != 0) return std::nullopt;
  if (header.color_type != kColourTypeRgb && header.color_type != kColourTypeRgba) return std::nullopt;
  spng_trns transparent{};
  if (spng_get_trns(png, &transparent) == 0) return std::nullopt;  // a colour key: left to the general decoder

  const bool alpha = header.color_type == kColourTypeRgba;
  if (spng_decode_image(png, nullptr, 0, alpha ? SPNG_FMT_RGBA8 : SPNG_FMT_RGB8, SPNG_DECODE_PROGRESSIVE) != 0) {
    return std::nullopt;
  }
  const auto width = static_cast<int32_t>(header.width);
  const auto height = static_cast<int32_t>(header.height);
  RasterImage image(width, height);
  std::vector<unsigned char> row(size_t{header.width} * (alpha ? 4 : 3));
  for (int32_t y = 0; y < height; ++y) {
    const int status = spng_decode_row(png, row.data(), row.size());
    // The last row comes with "end of image"; any other news is a fault.
    if (status != 0 && !(status == SPNG_EOI && y == height - 1)) return std::nullopt;
    if (alpha) {
      putRgbaRow(row.data(), image.row(y), header.width);
    } else {
      putRgbRow(row.data(), image.row(y), header.width);
    }
  }
  // The rest of the pixel data's chunks, their CRCs and the stream's
  // checksum, up to the end chunk.
  if (spng_decode_chunks(png) != 0) return std::nullopt;
  return image;
}

}  // namespace zefrin
