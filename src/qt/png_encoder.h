// Zefrin's own PNG writer: 8-bit RGB, every row with the Up filter (on line
// drawings it compresses as well as trying every filter, at a fraction of
// the time), zlib level 6 (level 3 for stretches of busy rows, such as a
// photograph's, where it is two to three times faster). The rows are split into bands that are deflated on
// separate cores and joined into one zlib stream (each band but the last ends
// on a byte boundary with a sync flush; the Adler-32 sums are combined), so
// the file is one ordinary PNG.
//
// Because we know what went into the compressor, the file can be checked
// without building a picture from it: checkOwnPng inflates the data stream
// and compares its length and CRC-32 with the encoder's record, and checks
// every chunk's CRC. Every megabyte or so of rows the compressor starts
// afresh (a full flush), so the check inflates those segments side by side,
// each into a small buffer of its own.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "raster/raster_image.h"

namespace zefrin {

// A stretch of the data stream that the compressor began afresh (nothing in
// it refers back before its start) and ended on a byte boundary: it can be
// inflated on its own.
struct PngSegment {
  uint64_t deflatedSize = 0;  // its bytes in the stream
  uint64_t dataLength = 0;    // the filtered bytes it inflates to
};

// What the encoder fed its compressor: the filtered rows' length and CRC-32,
// and the stream's segments in order.
struct PngDataRecord {
  int32_t width = 0;
  int32_t height = 0;
  uint64_t dataLength = 0;
  uint32_t dataCrc = 0;
  std::vector<PngSegment> segments;
};

// A text kept in the file (the picture's recipe): a compressed iTXt chunk
// ahead of the pixel data, so readers find it without decoding the picture.
struct PngText {
  std::string keyword;  // 1..79 Latin-1 characters
  std::string text;     // UTF-8
};

// Encodes `image` into `bytes`. Returns an empty text on success, otherwise
// what went wrong. `bands` is how many parts are compressed side by side
// (0: one per core, at most four); the file is the same kind either way.
std::string encodeOwnPng(const RasterImage& image, std::vector<char>& bytes, PngDataRecord& record, int bands = 0,
                         std::span<const PngText> texts = {});

// Whether `bytes` is a whole PNG whose pixel data is exactly what the
// encoder recorded: signature, header, chunk CRCs, one zlib stream (with its
// Adler-32) that inflates to the recorded length and CRC, and the end chunk
// last. Returns an empty text when it is, otherwise what is wrong. The
// stream is inflated segment by segment on every core when the record's
// segments fit it, and from end to end otherwise; never whole into memory.
std::string checkOwnPng(std::span<const char> bytes, const PngDataRecord& record);

}  // namespace zefrin
