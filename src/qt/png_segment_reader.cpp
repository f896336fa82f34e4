#include "qt/png_segment_reader.h"

#include <libdeflate.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <thread>
#include <vector>

#include "qt/joined_bytes.h"

namespace zefrin {

namespace {

constexpr std::array<unsigned char, 8> kSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr unsigned char kFilterNone = 0;
constexpr unsigned char kFilterUp = 2;
// What one segment may inflate to; the writer's hold about a megabyte.
constexpr size_t kMaxSegmentOutput = size_t{8} << 20;
// Segments inflated ahead of the one being put into the picture, at most.
constexpr size_t kSlots = 4;
constexpr int kWorkers = 2;

uint32_t bigEndian(const unsigned char* p) {
  return uint32_t{p[0]} << 24 | uint32_t{p[1]} << 16 | uint32_t{p[2]} << 8 | uint32_t{p[3]};
}

// The whole file, read with pread (a file cut short while it is read gives
// an error, not a fault); nothing when it cannot be read or is larger than
// `most` bytes.
std::unique_ptr<unsigned char[]> readWhole(int descriptor, size_t& size, size_t most) {
  struct stat info {};
  if (::fstat(descriptor, &info) != 0 || !S_ISREG(info.st_mode) || info.st_size <= 0) return nullptr;
  if (static_cast<uint64_t>(info.st_size) > most) return nullptr;
  size = static_cast<size_t>(info.st_size);
  std::unique_ptr<unsigned char[]> bytes(new unsigned char[size]);
  for (size_t at = 0; at < size;) {
    const ssize_t got = ::pread(descriptor, bytes.get() + at, size - at, static_cast<off_t>(at));
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return nullptr;
    at += static_cast<size_t>(got);
  }
  return bytes;
}

struct Layout {
  int32_t width = 0;
  int32_t height = 0;
  std::vector<std::span<const unsigned char>> data;  // the data chunks' bodies, in order
};

// Every chunk's CRC right, the header first and of an 8-bit RGB picture
// without interlacing that the budget allows, no transparent colour, no
// critical chunk but the suggested palette before the data, the data chunks
// together, the end chunk after them.
std::optional<Layout> layoutOf(std::span<const unsigned char> file, const MemoryBudget& budget) {
  if (file.size() < kSignature.size() || std::memcmp(file.data(), kSignature.data(), kSignature.size()) != 0) {
    return std::nullopt;
  }
  Layout layout;
  bool header = false;
  bool dataEnded = false;
  for (size_t at = kSignature.size();;) {
    if (file.size() - at < 12) return std::nullopt;
    const uint32_t length = bigEndian(file.data() + at);
    if (length > 0x7FFFFFFFu || length > file.size() - at - 12) return std::nullopt;
    const unsigned char* type = file.data() + at + 4;
    const unsigned char* body = type + 4;
    if (libdeflate_crc32(0, type, size_t{length} + 4) != bigEndian(body + length)) return std::nullopt;
    at += size_t{length} + 12;
    const auto is = [type](const char* name) { return std::memcmp(type, name, 4) == 0; };
    if (!header) {
      if (!is("IHDR") || length != 13) return std::nullopt;
      const uint32_t width = bigEndian(body);
      const uint32_t height = bigEndian(body + 4);
      if (!budget.allows(width, height) || body[8] != 8 || body[9] != 2 || body[10] != 0 || body[11] != 0 ||
          body[12] != 0) {
        return std::nullopt;
      }
      layout.width = static_cast<int32_t>(width);
      layout.height = static_cast<int32_t>(height);
      header = true;
    } else if (is("IDAT")) {
      if (dataEnded) return std::nullopt;
      layout.data.emplace_back(body, length);
    } else if (is("IEND")) {
      return layout.data.empty() ? std::nullopt : std::optional<Layout>(std::move(layout));
    } else {
      if (!layout.data.empty()) dataEnded = true;
      const bool critical = (type[0] & 0x20) == 0;
      if (is("tRNS") || (critical && !(is("PLTE") && !dataEnded))) return std::nullopt;
    }
  }
}

// Where segments may begin in the joined stream: after every empty stored
// block (the bytes 00 00 FF FF that a flush leaves), as long as the stream's
// header lies before and its checksum after. Data can hold those bytes by
// chance; a segment cut there does not inflate, and the reader gives up.
std::vector<uint64_t> segmentStarts(const JoinedBytes& stream) {
  std::vector<uint64_t> starts{2};
  uint32_t window = 0;
  uint64_t offset = 0;
  for (const auto& piece : stream.pieces()) {
    for (const unsigned char byte : piece) {
      window = window << 8 | byte;
      ++offset;
      if (window == 0x0000FFFFu && offset >= 6 && offset + 4 < stream.size()) starts.push_back(offset);
    }
  }
  return starts;
}

struct Slot {
  std::unique_ptr<unsigned char[]> output;
  size_t length = 0;
  uint32_t adler = 1;
};

// Segments are claimed in order by the workers; segment i inflates into slot
// i % kSlots once segment i - kSlots is in the picture.
class Pipeline {
 public:
  Pipeline(const JoinedBytes& stream, std::vector<uint64_t> bounds)
      : stream_(stream), bounds_(std::move(bounds)), ready_(bounds_.size() - 1, false) {}
  size_t count() const { return bounds_.size() - 1; }

  void work() noexcept {
    libdeflate_decompressor* inflater = libdeflate_alloc_decompressor();
    if (inflater == nullptr) {
      fail();
      return;
    }
    std::vector<unsigned char> input;
    for (;;) {
      size_t i = 0;
      {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return failed_ || claimed_ >= count() || claimed_ < consumed_ + kSlots; });
        if (failed_ || claimed_ >= count()) break;
        i = claimed_++;
      }
      if (!inflate(inflater, i, input)) {
        fail();
        break;
      }
      {
        std::lock_guard lock(mutex_);
        ready_[i] = true;
      }
      changed_.notify_all();
    }
    libdeflate_free_decompressor(inflater);
  }

  // The next segment's slot once it is inflated; nullptr when something failed.
  Slot* waitFor(size_t i) {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return failed_ || ready_[i]; });
    return failed_ ? nullptr : &slots_[i % kSlots];
  }
  void consumed(size_t i) {
    {
      std::lock_guard lock(mutex_);
      consumed_ = i + 1;
    }
    changed_.notify_all();
  }
  void fail() {
    {
      std::lock_guard lock(mutex_);
      failed_ = true;
    }
    changed_.notify_all();
  }

 private:
  // A segment but the last ends on a byte boundary without ending the
  // stream, so a final empty block (fixed codes, just its end code: the bits
  // 1, 1 0, 0000000) is put after it to inflate it on its own.
  bool inflate(libdeflate_decompressor* inflater, size_t i, std::vector<unsigned char>& input) noexcept {
    try {
      const bool last = i + 1 == count();
      const auto size = static_cast<size_t>(bounds_[i + 1] - bounds_[i]);
      input.resize(size + (last ? 0 : 2));
      stream_.copy(bounds_[i], size, input.data());
      if (!last) {
        input[size] = 0x03;
        input[size + 1] = 0x00;
      }
      Slot& slot = slots_[i % kSlots];
      if (!slot.output) slot.output.reset(new unsigned char[kMaxSegmentOutput]);
      size_t used = 0;
      const libdeflate_result result = libdeflate_deflate_decompress_ex(
          inflater, input.data(), input.size(), slot.output.get(), kMaxSegmentOutput, &used, &slot.length);
      if (result != LIBDEFLATE_SUCCESS || used != input.size()) return false;
      slot.adler = libdeflate_adler32(1, slot.output.get(), slot.length);
      return true;
    } catch (const std::bad_alloc&) {
      return false;
    }
  }

  const JoinedBytes& stream_;
  const std::vector<uint64_t> bounds_;
  std::array<Slot, kSlots> slots_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<bool> ready_;
  size_t claimed_ = 0;
  size_t consumed_ = 0;
  bool failed_ = false;
};

// Puts a segment's filtered rows into the picture from row `y` on; `above`
// holds the row above as red, green, blue and becomes the last row put.
bool putRows(const Slot& slot, RasterImage& image, int32_t& y, std::vector<unsigned char>& above) {
  const size_t rowLength = above.size() + 1;
  if (slot.length % rowLength != 0 || slot.length / rowLength > static_cast<size_t>(image.height() - y)) return false;
  for (const unsigned char* row = slot.output.get(); row < slot.output.get() + slot.length; row += rowLength, ++y) {
    if (row[0] == kFilterNone) {
      std::memcpy(above.data(), row + 1, above.size());
    } else if (row[0] == kFilterUp) {
      for (size_t i = 0; i < above.size(); ++i) above[i] = static_cast<unsigned char>(above[i] + row[1 + i]);
    } else {
      return false;
    }
    Pixel* out = image.row(y);
    const unsigned char* in = above.data();
    for (int32_t x = 0; x < image.width(); ++x, in += 3) {
      out[x] = 0xFF000000u | uint32_t{in[0]} << 16 | uint32_t{in[1]} << 8 | uint32_t{in[2]};
    }
  }
  return true;
}

}  // namespace

std::optional<RasterImage> readSegmentedPng(int descriptor, const MemoryBudget& budget) {
  if (std::thread::hardware_concurrency() < 2) return std::nullopt;
  // A file larger than the picture's 24-bit pixels is not one of ours.
  const auto most = static_cast<size_t>(std::min<int64_t>(budget.maxPixels, MemoryBudget::kLargestMaxPixels) * 3);
  size_t size = 0;
  const std::unique_ptr<unsigned char[]> file = readWhole(descriptor, size, most);
  if (!file) return std::nullopt;
  const std::optional<Layout> layout = layoutOf({file.get(), size}, budget);
  if (!layout) return std::nullopt;
  const JoinedBytes stream(layout->data);
  if (stream.size() < 8) return std::nullopt;
  std::array<unsigned char, 2> header{};
  stream.copy(0, 2, header.data());
  if ((header[0] & 0x0F) != 8 || (header[0] >> 4) > 7 || (header[1] & 0x20) != 0 ||
      (header[0] * 256 + header[1]) % 31 != 0) {
    return std::nullopt;
  }
  std::vector<uint64_t> bounds = segmentStarts(stream);
  if (bounds.size() < 2) return std::nullopt;  // one segment: nothing to share
  bounds.push_back(stream.size() - 4);
  std::array<unsigned char, 4> trailer{};
  stream.copy(stream.size() - 4, 4, trailer.data());

  RasterImage image;
  Pipeline pipeline(stream, std::move(bounds));
  std::vector<unsigned char> above(static_cast<size_t>(layout->width) * 3, 0);
  int32_t y = 0;
  uint32_t adler = 1;
  bool whole = true;
  {
    std::vector<std::jthread> workers;
    try {
      for (int k = 0; k < kWorkers; ++k) workers.emplace_back([&pipeline] { pipeline.work(); });
    } catch (const std::exception&) {
      pipeline.fail();  // the workers that started stop at once
      return std::nullopt;
    }
    // The picture's memory is asked for once the first two segments have
    // inflated: a stream whose flushes do not start afresh (another
    // writer's) fails at the second, before a poster's worth is made.
    if (pipeline.waitFor(1) == nullptr) return std::nullopt;
    try {
      image = RasterImage(layout->width, layout->height);
    } catch (const std::bad_alloc&) {
      pipeline.fail();
      throw;
    }
    for (size_t i = 0; i < pipeline.count(); ++i) {
      const Slot* slot = pipeline.waitFor(i);
      if (slot == nullptr || !putRows(*slot, image, y, above)) {
        pipeline.fail();
        whole = false;
        break;
      }
      adler = static_cast<uint32_t>(adler32_combine64(adler, slot->adler, static_cast<z_off64_t>(slot->length)));
      pipeline.consumed(i);
    }
  }
  if (!whole || y != image.height() || adler != bigEndian(trailer.data())) return std::nullopt;
  return image;
}

}  // namespace zefrin
