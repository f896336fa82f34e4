// What the open and save dialogs offer: the codecs the platform has, the
// dialog filter text built from them, and the choice of encoder and file
// extension for a save. Pure logic; the codec list itself comes from the Qt
// layer (qt/image_files.h).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zefrin {

struct ImageCodec {
  std::string description;  // "PNG"
  std::string extensions;   // "*.PNG" or "*.JPG;*.JPEG"
  std::string mimeType;     // "image/png"
  std::string format;       // the platform's own name for it ("png")
  bool operator==(const ImageCodec&) const = default;
};

// Save options: JPEG quality 50 unless the user asks for another, no JPEG
// transformation, TIFF uncompressed at 24 bits.
// The keyword of the PNG text chunk that holds a picture's recipe.
inline constexpr const char* kRecipeChunkKeyword = "Zefrin recipe";

struct SaveOptions {
  int32_t jpegQuality = 50;
  int32_t jpegTransformation = 0;
  int32_t tiffCompression = 6;
  int32_t tiffBitDepth = 24;
  // The recipe of the picture's last run (recipe text); PNG files keep it
  // in a text chunk, other formats leave it out.
  std::string recipe;
};

// "PNG(*.PNG)|*.PNG|JPEG(*.JPG;*.JPEG)|*.JPG;*.JPEG|All Files (*.*)|*.*"
std::string codecFilterText(const std::vector<ImageCodec>& codecs);

// The extension of a file name: the text after its last '.' when that comes
// after its last folder separator ('/' or '\'); nothing otherwise.
std::optional<std::string_view> fileExtension(std::string_view fileName);

// The first codec whose extension list holds the name's extension (compared
// whole and regardless of letter case); nothing when no codec owns it.
std::optional<ImageCodec> codecForName(const std::vector<ImageCodec>& codecs, std::string_view fileName);

// The encoder for a save, so that a file's content always matches its name:
// the codec that owns the name's extension whatever filter is chosen; else
// the chosen filter's codec (0-based index into the list); else ("All
// Files") the first codec. nullopt only for an empty list.
std::optional<ImageCodec> chooseEncoder(const std::vector<ImageCodec>& encoders, int32_t filterIndex,
                                        std::string_view fileName);

// The filter a save dialog starts on for a window's current file name: the
// codec of its extension, else PNG, else the first.
int32_t initialSaveFilter(const std::vector<ImageCodec>& encoders, std::string_view fileName);

// The file name to write: unchanged when its extension belongs to the
// encoder, else with the encoder's first extension appended (".JPG"), so a
// name without an extension or with one no encoder writes ("x.gif") never
// holds data of another format.
std::string nameWithExtension(std::string_view fileName, const ImageCodec& encoder);

}  // namespace zefrin
