// Several pieces of bytes read as one run (a PNG's data chunks joined into
// the compressed stream they hold), copied out from any offset.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <span>
#include <vector>

namespace zefrin {

class JoinedBytes {
 public:
  explicit JoinedBytes(std::span<const std::span<const unsigned char>> pieces) : pieces_(pieces) {
    for (const auto& piece : pieces_) {
      starts_.push_back(size_);
      size_ += piece.size();
    }
  }

  uint64_t size() const { return size_; }
  std::span<const std::span<const unsigned char>> pieces() const { return pieces_; }

  // Copies count bytes from offset `from`, which with count lies within size().
  void copy(uint64_t from, size_t count, unsigned char* into) const {
    auto piece = static_cast<size_t>(std::upper_bound(starts_.begin(), starts_.end(), from) - starts_.begin()) - 1;
    auto inPiece = static_cast<size_t>(from - starts_[piece]);
    while (count > 0) {
      const size_t part = std::min(count, pieces_[piece].size() - inPiece);
      std::memcpy(into, pieces_[piece].data() + inPiece, part);
      into += part;
      count -= part;
      ++piece;
      inPiece = 0;
    }
  }

 private:
  std::span<const std::span<const unsigned char>> pieces_;
  std::vector<uint64_t> starts_;
  uint64_t size_ = 0;
};

}  // namespace zefrin
