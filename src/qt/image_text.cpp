/*
 * Finds the text stored under a keyword in a PNG without decoding its pixels. readImageText checks
 * the signature and walks the chunk headers, seeking past non-text or oversized chunks. It hands
 * each text chunk's body to chunkText, which matches the keyword and returns the text plain,
 * converted from Latin-1 or inflated. The first matching chunk wins; IEND or a short read ends the
 * search with nothing.
 */
#include "qt/image_text.h"

#include <zlib.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <vector>

namespace zefrin {

namespace {

constexpr std::array<unsigned char, 8> kPngSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
// Texts longer than this are no recipe of ours.
constexpr uint32_t kMaxTextChunk = 16u << 20;
// Cap on inflated output, so a small compressed chunk cannot expand without bound; past it,
// inflated gives nothing.
constexpr uLong kMaxInflatedText = 64u << 20;

// Reads four bytes as a big-endian number, as PNG stores chunk lengths; 00 00 01 00 gives 256.
uint32_t bigEndian(const unsigned char* bytes) {
  return (uint32_t{bytes[0]} << 24) | (uint32_t{bytes[1]} << 16) | (uint32_t{bytes[2]} << 8) | bytes[3];
}

std::optional<std::string> inflated(const unsigned char* data, size_t size) {
  std::string out;
  z_stream stream{};
  if (inflateInit(&stream) != Z_OK) return std::nullopt;
  stream.next_in = const_cast<Bytef*>(data);
  stream.avail_in = static_cast<uInt>(size);
  std::array<char, 16384> buffer{};
  int status = Z_OK;
  while (status == Z_OK) {
    stream.next_out = reinterpret_cast<Bytef*>(buffer.data());
    stream.avail_out = static_cast<uInt>(buffer.size());
    status = inflate(&stream, Z_NO_FLUSH);
    // Keeps what inflate wrote this round: the buffer size minus the space left unused.
    out.append(buffer.data(), buffer.size() - stream.avail_out);
    if (out.size() > kMaxInflatedText) status = Z_DATA_ERROR;
    // Z_BUF_ERROR with no input left means the stream was cut off before its end, so it becomes an
    // error and stops the loop.
    if (status == Z_BUF_ERROR && stream.avail_in == 0) status = Z_DATA_ERROR;
  }
  inflateEnd(&stream);
  if (status != Z_STREAM_END) return std::nullopt;
  return out;
}

// tEXt and zTXt hold Latin-1; we hand out UTF-8, as iTXt holds it.
std::string utf8FromLatin1(const std::string& latin1) {
  std::string out;
  out.reserve(latin1.size());
  for (unsigned char c : latin1) {
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else {
      // Latin-1 byte 0xE9 becomes two bytes, 0xC0|3 = 0xC3 and 0x80|0x29 = 0xA9.
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return out;
}

// The text of a tEXt, zTXt or iTXt chunk when its keyword is `keyword`.
std::optional<std::string> chunkText(const char* type, const std::vector<unsigned char>& body,
                                     const std::string& keyword) {
  const auto* nul = static_cast<const unsigned char*>(std::memchr(body.data(), 0, body.size()));
  // The keyword is the bytes before the first NUL; a body without a NUL, or with another keyword,
  // gives nothing.
  if (nul == nullptr || std::string(body.data(), nul) != keyword) return std::nullopt;
  const unsigned char* rest = nul + 1;
  const unsigned char* end = body.data() + body.size();
  if (std::memcmp(type, "tEXt", 4) == 0) return utf8FromLatin1(std::string(rest, end));
  if (std::memcmp(type, "zTXt", 4) == 0) {
    if (rest >= end || *rest != 0) return std::nullopt;  // compression method 0 only
    const std::optional<std::string> text = inflated(rest + 1, static_cast<size_t>(end - rest - 1));
    if (!text) return std::nullopt;
    return utf8FromLatin1(*text);
  }
  // iTXt: compressed flag, method, language tag and translated keyword.
  if (end - rest < 2) return std::nullopt;
  // Only a flag of 1 means compressed; the method byte after it is skipped unread.
  const bool compressed = rest[0] == 1;
  rest += 2;
  // Skips the language tag and the translated keyword, each ended by a NUL.
  for (int field = 0; field < 2; ++field) {
    rest = static_cast<const unsigned char*>(std::memchr(rest, 0, static_cast<size_t>(end - rest)));
    if (rest == nullptr) return std::nullopt;
    ++rest;
  }
  // iTXt already holds UTF-8, so no conversion is needed.
  if (!compressed) return std::string(rest, end);
  return inflated(rest, static_cast<size_t>(end - rest));
}

}  // namespace

std::optional<std::string> readImageText(const std::string& path, const std::string& keyword) {
  std::ifstream file(path, std::ios::binary);
  std::array<unsigned char, 8> signature{};
  if (!file.read(reinterpret_cast<char*>(signature.data()), signature.size()) || signature != kPngSignature) {
    return std::nullopt;
  }
  // Chunk by chunk up to the end; the pixel data is skipped, not decoded.
  std::array<unsigned char, 8> header{};
  while (file.read(reinterpret_cast<char*>(header.data()), header.size())) {
    const uint32_t length = bigEndian(header.data());
    const char* type = reinterpret_cast<const char*>(header.data() + 4);
    const bool text =
        std::memcmp(type, "tEXt", 4) == 0 || std::memcmp(type, "zTXt", 4) == 0 || std::memcmp(type, "iTXt", 4) == 0;
    if (std::memcmp(type, "IEND", 4) == 0) break;
    if (!text || length > kMaxTextChunk) {
      // Skips the body plus its four CRC bytes; a failed seek ends the walk.
      if (!file.seekg(std::streamoff{length} + 4, std::ios::cur)) break;  // the body and its CRC
      continue;
    }
    std::vector<unsigned char> body(length);
    if (!file.read(reinterpret_cast<char*>(body.data()), length) || !file.seekg(4, std::ios::cur)) break;
    if (std::optional<std::string> found = chunkText(type, body, keyword)) return found;
  }
  return std::nullopt;
}

}  // namespace zefrin
