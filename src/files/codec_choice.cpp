/*
 * Turns the platform's codec list into dialog filter text, and picks the encoder and file name for
 * a save by matching a name's extension against each codec's semicolon-separated "*.EXT" list,
 * ignoring letter case. codecForName is the shared lookup. chooseEncoder, initialSaveFilter and
 * nameWithExtension each start from it. When it finds nothing, they fall back to the dialog's
 * filter index, the PNG codec or the first codec.
 */
#include "files/codec_choice.h"

#include <cctype>
#include <cstddef>

namespace zefrin {

namespace {

// The entries of an extension list: "*.JPG;*.JPEG" -> "*.JPG", "*.JPEG".
std::vector<std::string_view> extensionEntries(std::string_view list) {
  std::vector<std::string_view> entries;
  while (true) {
    // When no ';' remains, find gives npos and substr(0, npos) takes the rest, so the last entry
    // is pushed before the loop stops. "*.A;" gives "*.A" and an empty entry, which can never
    // match below.
    const size_t semicolon = list.find(';');
    entries.push_back(list.substr(0, semicolon));
    if (semicolon == std::string_view::npos) break;
    list.remove_prefix(semicolon + 1);
  }
  return entries;
}

bool sameLettersIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    // Only ASCII A..Z are folded; every other byte must match exactly.
    auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

// Whether "*.EXT" is one of the list's entries, matched as a whole ("PE"
// does not pick "*.JPEG") and whatever the letter case: lists are upper
// case, names on Linux mostly lower case, and "picture.png" must be PNG.
bool listHoldsExtension(std::string_view list, std::string_view extension) {
  // A name ending in '.' has an empty extension; it matches no codec, so nameWithExtension appends
  // one.
  if (extension.empty()) return false;
  for (std::string_view entry : extensionEntries(list)) {
    // The size test needs the entry to be the extension plus "*.". For "*.JPEG" (6), only
    // four-letter extensions are compared.
    if (entry.size() == extension.size() + 2 && entry.substr(0, 2) == "*." &&
        sameLettersIgnoringCase(entry.substr(2), extension)) {
      return true;
    }
  }
  return false;
}

}  // namespace

std::string codecFilterText(const std::vector<ImageCodec>& codecs) {
  std::string text;
  for (const ImageCodec& codec : codecs) {
    text += codec.description + "(" + codec.extensions + ")|" + codec.extensions + "|";
  }
  text += "All Files (*.*)|*.*";
  return text;
}

std::optional<std::string_view> fileExtension(std::string_view fileName) {
  const size_t dot = fileName.rfind('.');
  const size_t separator = fileName.find_last_of("\\/");
  // A dot before the last separator, as in "dir.v2/file", belongs to a folder, so the name has no
  // extension. A trailing dot gives an empty extension, not nullopt.
  if (dot == std::string_view::npos || (separator != std::string_view::npos && dot < separator)) {
    return std::nullopt;
  }
  return fileName.substr(dot + 1);
}

std::optional<ImageCodec> codecForName(const std::vector<ImageCodec>& codecs, std::string_view fileName) {
  const std::optional<std::string_view> extension = fileExtension(fileName);
  if (!extension) return std::nullopt;
  for (const ImageCodec& codec : codecs) {
    if (listHoldsExtension(codec.extensions, *extension)) return codec;
  }
  return std::nullopt;
}

std::optional<ImageCodec> chooseEncoder(const std::vector<ImageCodec>& encoders, int32_t filterIndex,
                                        std::string_view fileName) {
  if (encoders.empty()) return std::nullopt;
  // The name's own codec wins over any filter index, even a valid one.
  if (std::optional<ImageCodec> byName = codecForName(encoders, fileName)) return byName;
  if (filterIndex >= 0 && static_cast<size_t>(filterIndex) < encoders.size()) {
    return encoders[static_cast<size_t>(filterIndex)];
  }
  return encoders.front();
}

int32_t initialSaveFilter(const std::vector<ImageCodec>& encoders, std::string_view fileName) {
  const std::optional<ImageCodec> byName = codecForName(encoders, fileName);
  for (size_t i = 0; i < encoders.size(); ++i) {
    // Whole codecs are compared, so the first entry equal to the name's codec gives the index.
    if (byName && encoders[i] == *byName) return static_cast<int32_t>(i);
  }
  for (size_t i = 0; i < encoders.size(); ++i) {
    if (encoders[i].mimeType == "image/png") return static_cast<int32_t>(i);
  }
  return 0;
}

std::string nameWithExtension(std::string_view fileName, const ImageCodec& encoder) {
  const std::optional<std::string_view> extension = fileExtension(fileName);
  if (extension && listHoldsExtension(encoder.extensions, *extension)) return std::string(fileName);
  // Without ';', find gives npos and the whole list is taken. For "*.JPG;*.JPEG" this gives
  // "*.JPG", then ".JPG", then ".jpg". "x.gif" becomes "x.gif.jpg".
  std::string_view first = std::string_view(encoder.extensions).substr(0, encoder.extensions.find(';'));
  if (!first.empty() && first.front() == '*') first.remove_prefix(1);
  // "picture." takes "PNG", not ".PNG": one dot is enough.
  if (extension && extension->empty() && !first.empty() && first.front() == '.') first.remove_prefix(1);
  // The lists name extensions in capitals; files get them in lower case.
  std::string added(first);
  for (char& c : added) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return std::string(fileName) + added;
}

}  // namespace zefrin
