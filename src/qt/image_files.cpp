#include "qt/image_files.h"

#include "qt/file_output.h"
#include "qt/png_encoder.h"
#include "qt/png_reader.h"

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QSaveFile>
#include <QString>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <new>
#include <optional>
#include <span>
#include <string_view>

namespace zefrin {

namespace {

// The raster formats Zefrin reads and writes, in the order the dialogs list
// them. Anything else Qt may have a plugin for (ICNS, TGA, MNG, ...) is
// never handed a file: exotic decoders are where hostile files do harm.
struct KnownFormat {
  const char* format;  // Qt's name, used to pick the writer
  const char* description;
  const char* readExtensions;
  const char* writeExtensions;  // nullptr: Zefrin does not write it
  const char* mimeType;
  const char* detectedAs[3];  // what content detection may call it
};

const KnownFormat kKnownFormats[] = {
    {"bmp", "BMP", "*.BMP;*.DIB", "*.BMP;*.DIB", "image/bmp", {"bmp", "dib"}},
    {"jpeg", "JPEG", "*.JPG;*.JPEG", "*.JPG;*.JPEG", "image/jpeg", {"jpeg", "jpg"}},
    {"gif", "GIF", "*.GIF", nullptr, "image/gif", {"gif"}},
    {"tiff", "TIFF", "*.TIF;*.TIFF", "*.TIF;*.TIFF", "image/tiff", {"tiff", "tif"}},
    {"png", "PNG", "*.PNG", "*.PNG", "image/png", {"png"}},
    {"webp", "WEBP", "*.WEBP", "*.WEBP", "image/webp", {"webp"}},
    {"ppm", "PPM", "*.PPM;*.PGM;*.PBM", "*.PPM", "image/x-portable-pixmap", {"ppm", "pgm", "pbm"}},
    {"xpm", "XPM", "*.XPM", "*.XPM", "image/x-xpixmap", {"xpm"}},
};

const KnownFormat* knownFormatDetectedAs(const QByteArray& detected) {
  const QByteArray name = detected.toLower();
  for (const KnownFormat& known : kKnownFormats) {
    for (const char* alias : known.detectedAs) {
      if (alias != nullptr && name == alias) return &known;
    }
  }
  return nullptr;
}

// Qt's decoders refuse to allocate more than this many megabytes for one
// picture. Qt 6.4's default (128) refuses an ordinary 8000 x 4000 photo; this
// admits the largest picture the budget accepts at 4 bytes a pixel, and the
// declared size is checked before decoding anyway.
int allocationLimitMb(const MemoryBudget& budget) {
  return static_cast<int>(std::min<int64_t>((budget.maxPixels * 4) >> 20, 1 << 30)) + 1;
}

bool sizeAccepted(QSize size, const MemoryBudget& budget) { return budget.allows(size.width(), size.height()); }

std::string tooLargeReason(QSize size, const MemoryBudget& budget) {
  return budget.refusal(size.width(), size.height(), "The picture");
}

std::string text(const QString& s) { return s.toStdString(); }

// Transparent parts are shown over white, as on a new page.
QImage opaqueOverWhite(const QImage& decoded) {
  QImage argb = decoded.convertToFormat(QImage::Format_ARGB32);
  if (argb.isNull()) return argb;
  for (int y = 0; y < argb.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(argb.scanLine(y));
    for (int x = 0; x < argb.width(); ++x) {
      const QRgb p = line[x];
      const int a = qAlpha(p);
      const auto over = [a](int c) { return (c * a + 255 * (255 - a) + 127) / 255; };
      line[x] = qRgb(over(qRed(p)), over(qGreen(p)), over(qBlue(p)));
    }
  }
  argb.reinterpretAsFormat(QImage::Format_RGB32);
  return argb;
}

// Opening by the name's bytes as the system has them (not every file name is
// valid UTF-8), and without waiting on a pipe that nobody writes to.
struct OpenedFile {
  int descriptor = -1;
  std::string error;
};

std::string openFailure(const std::string& path, int error) {
  struct stat link {};
  switch (error) {
    case ENOENT:
      if (::lstat(path.c_str(), &link) == 0 && S_ISLNK(link.st_mode)) {
        return "The file is a symbolic link to a file that does not exist.";
      }
      return "The file does not exist.";
    case ELOOP: return "The file's name leads round a loop of symbolic links.";
    case EACCES:
    case EPERM: return "You are not allowed to read this file.";
    case ENOTDIR: return "A part of the file's path is not a folder.";
    case ENAMETOOLONG: return "The file's name is too long.";
    default: return std::string("The file cannot be opened: ") + std::strerror(error) + ".";
  }
}

OpenedFile openForReading(const std::string& path) {
  if (path.empty()) return {-1, "No file name was given."};
  const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (descriptor < 0) return {-1, openFailure(path, errno)};
  struct stat info {};
  std::string refusal;
  if (::fstat(descriptor, &info) != 0) {
    refusal = std::string("The file cannot be read: ") + std::strerror(errno) + ".";
  } else if (S_ISDIR(info.st_mode)) {
    refusal = "This is a folder, not a file.";
  } else if (!S_ISREG(info.st_mode)) {
    refusal = S_ISFIFO(info.st_mode)   ? "This is a pipe, not a file."
              : S_ISSOCK(info.st_mode) ? "This is a socket, not a file."
                                       : "This is a device, not a file.";
  }
  if (!refusal.empty()) {
    ::close(descriptor);
    return {-1, refusal};
  }
  ::fcntl(descriptor, F_SETFL, ::fcntl(descriptor, F_GETFL) & ~O_NONBLOCK);
  return {descriptor, {}};
}

// The first and the last bytes of a file, enough to tell whether it ends
// where its format says it should.
struct FileEnds {
  QByteArray head;
  QByteArray tail;
};

constexpr qint64 kHeadBytes = 64 * 1024;  // reaches a JPEG's frame header past most metadata
constexpr qint64 kTailBytes = 64 * 1024;

FileEnds readEnds(QFile& file) {
  FileEnds ends;
  ends.head = file.read(kHeadBytes);
  const qint64 size = file.size();
  if (file.seek(std::max<qint64>(0, size - kTailBytes))) ends.tail = file.read(kTailBytes);
  file.seek(0);
  return ends;
}

uint32_t littleEndian(const QByteArray& bytes, int at, int count) {
  uint32_t value = 0;
  for (int i = count - 1; i >= 0; --i) value = value << 8 | static_cast<uint8_t>(bytes[at + i]);
  return value;
}

// Whether the file reaches the end its format marks: PNG's IEND chunk,
// JPEG's end-of-image marker after the last scan, GIF's trailer, a BMP's
// last row of pixels. Other formats are taken as complete.
bool looksComplete(const KnownFormat& format, const FileEnds& ends, qint64 size) {
  const std::string_view name = format.format;
  const QByteArray& tail = ends.tail;
  if (name == "png") return tail.contains("IEND");
  if (name == "jpeg") {
    const qsizetype end = tail.lastIndexOf("\xFF\xD9");
    return end >= 0 && end > tail.lastIndexOf("\xFF\xDA");
  }
  if (name == "gif") {
    qsizetype last = tail.size() - 1;
    while (last >= 0 && tail[last] == '\0') --last;  // padding after the trailer
    return last >= 0 && tail[last] == ';';
  }
  if (name == "bmp" && ends.head.size() >= 34) {
    const QByteArray& h = ends.head;
    const uint32_t offset = littleEndian(h, 10, 4);
    const uint32_t headerSize = littleEndian(h, 14, 4);
    if (headerSize < 40) return true;  // the old OS/2 header: not checked
    const auto width = static_cast<int32_t>(littleEndian(h, 18, 4));
    const auto height = static_cast<int32_t>(littleEndian(h, 22, 4));
    const uint32_t bitsPerPixel = littleEndian(h, 28, 2);
    const uint32_t compression = littleEndian(h, 30, 4);
    if (compression == 1 || compression == 2) {
      // Run-length data has no fixed size, but it ends with the end-of-bitmap
      // escape, and its length is in the header when the writer gave it.
      const uint32_t dataSize = littleEndian(h, 34, 4);
      if (dataSize != 0) return int64_t{offset} + dataSize <= size;
      return ends.tail.endsWith(QByteArray("\0\1", 2));
    }
    if (compression != 0 && compression != 3) return true;
    const int64_t stride = (std::abs(int64_t{width}) * bitsPerPixel + 31) / 32 * 4;
    const int64_t rows = std::abs(int64_t{height});
    const int64_t room = size - int64_t{offset};
    // Divided rather than multiplied: a hostile header's rows times stride
    // need not fit 64 bits.
    return room >= 0 && (stride == 0 || rows <= room / stride);
  }
  return true;
}

// The frame header's marker of a JPEG (0xC0..0xCF but for the table and
// extension markers), walked to from marker to marker; 0 when the head does
// not reach it.
int jpegFrameMarker(const QByteArray& head) {
  qsizetype at = 2;
  while (at + 4 <= head.size()) {
    if (static_cast<uint8_t>(head[at]) != 0xFF) return 0;
    const int marker = static_cast<uint8_t>(head[at + 1]);
    if (marker == 0xFF) {  // fill byte
      ++at;
      continue;
    }
    if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC) return marker;
    const int length = static_cast<uint8_t>(head[at + 2]) << 8 | static_cast<uint8_t>(head[at + 3]);
    at += 2 + length;
  }
  return 0;
}

// The most pixels a file of this many bytes can hold in its format, however
// well it compresses; nullopt where the format sets no such bound (run-length
// BMPs, TIFF, WebP, arithmetic-coded JPEG). A header that declares more is
// from a damaged or hostile file: decoding it would make a huge picture of
// nothing.
std::optional<int64_t> mostPixelsInFile(const KnownFormat& format, const QByteArray& head, qint64 size) {
  const std::string_view name = format.format;
  // Deflate turns 2 bits into at most 258 bytes; a pixel takes at least one bit.
  if (name == "png") return size * 1032 * 8;
  // A code of at least 3 bits stands for at most 4096 pixels.
  if (name == "gif") return size * 8 / 3 * 4096;
  if (name == "jpeg") {
    // With Huffman codes every 8 x 8 block costs at least a bit.
    const int marker = jpegFrameMarker(head);
    if (marker == 0xC0 || marker == 0xC1 || marker == 0xC2 || marker == 0xC3) return size * 8 * 64;
    return std::nullopt;
  }
  if (name == "bmp" && head.size() >= 34) {
    const uint32_t compression = littleEndian(head, 30, 4);
    if (compression == 0 || compression == 3) return size * 8;  // at least a bit a pixel
    return std::nullopt;
  }
  if (name == "ppm") return size * 8;  // the bitmap kind holds 8 pixels a byte
  if (name == "xpm") return size;      // a character at least for each pixel
  return std::nullopt;
}

std::string upperExtension(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  const size_t dot = path.find_last_of('.');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return {};
  std::string extension = path.substr(dot + 1);
  for (char& c : extension) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return extension;
}

bool readableExtension(const std::string& extension) {
  if (extension.empty()) return false;
  for (const KnownFormat& known : kKnownFormats) {
    const std::string list = std::string(";") + known.readExtensions + ";";
    if (list.find(";*." + extension + ";") != std::string::npos) return true;
  }
  return false;
}

// Whether an icon's directory holds together: at least one image, each
// inside the file and after the directory. A TGA header often passes the
// icon plugin's quick test, but its "directory" points anywhere.
bool plausibleIcon(const QByteArray& head, qint64 size) {
  if (head.size() < 6) return false;
  const uint32_t count = littleEndian(head, 4, 2);
  const int64_t directoryEnd = 6 + int64_t{16} * count;
  if (count == 0 || directoryEnd > head.size()) return false;
  for (uint32_t i = 0; i < count; ++i) {
    const int entry = 6 + 16 * static_cast<int>(i);
    const int64_t bytes = littleEndian(head, entry + 8, 4);
    const int64_t offset = littleEndian(head, entry + 12, 4);
    if (bytes == 0 || offset < directoryEnd || offset + bytes > size) return false;
  }
  return true;
}

// What the content is when detection cannot be trusted with it: a TGA file
// (which says so only in its optional footer) passes for an icon.
QByteArray formatByContent(const QByteArray& detected, const FileEnds& ends, qint64 size) {
  if (ends.tail.endsWith(QByteArray("TRUEVISION-XFILE.\0", 18))) return "tga";
  const QByteArray name = detected.toLower();
  if ((name == "ico" || name == "cur") && !plausibleIcon(ends.head, size)) return {};
  return detected;
}

// Content detection recognises formats Zefrin does not read, and may mistake
// one header for another (a TGA file passes for an icon). When the name's
// extension names a format we do not read either, that is the likelier truth.
std::string unsupportedReason(const std::string& path, const QByteArray& detected) {
  const std::string extension = upperExtension(path);
  const std::string byContent = detected.toUpper().toStdString();
  if (!extension.empty() && !readableExtension(extension) && extension != byContent && extension.size() <= 5) {
    return "Pictures in the " + extension + " format are not supported.";
  }
  if (detected.isEmpty()) return "The file is not a picture in a known format.";
  return "Pictures in the " + byContent + " format are not supported.";
}

std::string noPixelsReason(QSize size) {
  return "The picture has no pixels (" + std::to_string(size.width()) + " x " + std::to_string(size.height()) + ").";
}

// Qt's own texts are often only "Unknown error"; the file's end says more.
std::string readFailure(const QImageReader& reader, bool complete) {
  if (reader.error() == QImageReader::DeviceError) return "The file could not be read from the disk.";
  if (!complete) return "The file is incomplete: it ends before the picture does.";
  const QString why = reader.errorString();
  if (why.isEmpty() || why == QStringLiteral("Unknown error")) return "The picture data is damaged.";
  return "The picture data is damaged: " + why.toStdString() + ".";
}

std::vector<ImageCodec> codecs(bool forWriting) {
  const QList<QByteArray> supported =
      forWriting ? QImageWriter::supportedImageFormats() : QImageReader::supportedImageFormats();
  std::vector<ImageCodec> list;
  for (const KnownFormat& known : kKnownFormats) {
    const char* extensions = forWriting ? known.writeExtensions : known.readExtensions;
    if (extensions == nullptr || !supported.contains(QByteArray(known.format))) continue;
    list.push_back(ImageCodec{known.description, extensions, known.mimeType, known.format});
  }
  return list;
}

// The picture's pixels as an RGB32 QImage, without copying.
QImage wrap(const RasterImage& image) {
  return QImage(reinterpret_cast<const uchar*>(image.data()), image.width(), image.height(),
                static_cast<qsizetype>(image.width()) * 4, QImage::Format_RGB32);
}

// Whether the encoded bytes read back as a whole picture of the given size.
bool readsBack(const QByteArray& bytes, const QByteArray& format, QSize expected) {
  QBuffer buffer;
  buffer.setData(bytes);
  if (!buffer.open(QIODevice::ReadOnly)) return false;
  QImageReader reader(&buffer, format);
  reader.setAutoDetectImageFormat(false);
  reader.setAllocationLimit(allocationLimitMb(MemoryBudget{MemoryBudget::kLargestMaxPixels}));
  QImage decoded;
  return reader.size() == expected && reader.read(&decoded) && decoded.size() == expected;
}

// Why a write failed: Qt's text unless it is only "Unknown error" (as for a
// full disk or a file-size limit), then the system's, from errno.
std::string systemReason(const QFileDevice& file, int error, const char* fallback) {
  const QString qtReason = file.errorString();
  if (!qtReason.isEmpty() && qtReason != QStringLiteral("Unknown error")) return text(qtReason);
  if (error != 0) return std::strerror(error);
  return fallback;
}

// Our TIFF option follows the classic numbering, where 6 is "no compression"
// and 2 LZW; Qt's TIFF writer takes 0 for none and 1 for LZW.
int qtTiffCompression(int32_t tiffCompression) { return tiffCompression == 2 ? 1 : 0; }

}  // namespace

std::vector<ImageCodec> imageDecoders() { return codecs(false); }
std::vector<ImageCodec> imageEncoders() { return codecs(true); }

ImageLoadResult loadImageFile(const std::string& path, const MemoryBudget& budget) {
  ImageLoadResult result;
  const OpenedFile opened = openForReading(path);
  if (!opened.error.empty()) {
    result.error = opened.error;
    return result;
  }
  QFile file;
  if (!file.open(opened.descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
    ::close(opened.descriptor);
    result.error = "The file cannot be read: " + text(file.errorString()) + ".";
    return result;
  }
  if (file.size() == 0) {
    result.error = "The file is empty.";
    return result;
  }
  const FileEnds ends = readEnds(file);

  // The format comes from the content alone, never from the name.
  QImageReader reader(&file);
  reader.setDecideFormatFromContent(true);
  reader.setAllocationLimit(allocationLimitMb(budget));
  const QByteArray detected = reader.format();
  const KnownFormat* known = detected.isEmpty() ? nullptr : knownFormatDetectedAs(detected);
  if (known == nullptr) {
    result.error = unsupportedReason(path, formatByContent(detected, ends, file.size()));
    return result;
  }
  const bool complete = looksComplete(*known, ends, file.size());

  const QSize declared = reader.size();
  if (!declared.isValid()) {
    result.error = readFailure(reader, complete);
    return result;
  }
  if (declared.isEmpty()) {
    result.error = noPixelsReason(declared);
    return result;
  }
  if (!sizeAccepted(declared, budget)) {
    result.error = tooLargeReason(declared, budget);
    return result;
  }
  if (const std::optional<int64_t> most = mostPixelsInFile(*known, ends.head, file.size());
      most && int64_t{declared.width()} * declared.height() > *most) {
    result.error = "The file is damaged or incomplete: it says it holds " + std::to_string(declared.width()) + " x " +
                   std::to_string(declared.height()) + " pixels, more than its " + std::to_string(file.size()) +
                   " bytes can hold.";
    return result;
  }

  // The common PNGs go straight into the picture; the rest, and any file
  // that reader stumbles over, take the general way below.
  if (std::string_view(known->format) == "png" && complete) {
    try {
      if (std::optional<RasterImage> direct = readPngDirectly(file.handle(), budget)) {
        result.image = std::move(*direct);
        result.ok = true;
        return result;
      }
    } catch (const std::bad_alloc&) {
      result.error = "There is not enough memory for a picture of " + std::to_string(declared.width()) + " x " +
                     std::to_string(declared.height()) + " pixels.";
      return result;
    }
  }

  QImage decoded;
  if (!reader.read(&decoded) || decoded.isNull()) {
    result.error = readFailure(reader, complete);
    return result;
  }
  if (!sizeAccepted(decoded.size(), budget)) {
    result.error = decoded.size().isEmpty() ? noPixelsReason(decoded.size()) : tooLargeReason(decoded.size(), budget);
    return result;
  }

  try {
    if (decoded.hasAlphaChannel()) {
      decoded = opaqueOverWhite(decoded);
    } else {
      decoded.convertTo(QImage::Format_RGB32);
    }
    if (decoded.isNull() || decoded.format() != QImage::Format_RGB32) throw std::bad_alloc();
    RasterImage image(decoded.width(), decoded.height());
    for (int y = 0; y < decoded.height(); ++y) {
      std::memcpy(image.row(y), decoded.constScanLine(y), static_cast<size_t>(decoded.width()) * 4);
    }
    result.image = std::move(image);
  } catch (const std::bad_alloc&) {
    result.error = "There is not enough memory for a picture of " + std::to_string(decoded.width()) + " x " +
                   std::to_string(decoded.height()) + " pixels.";
    return result;
  }
  // Decoders fill what a cut-off file lacks with grey or black and call it a
  // success; the picture is still worth opening, but not without a word.
  if (!complete) result.warning = kDamagedFileWarning;
  result.ok = true;
  return result;
}

// Nothing reaches the disk until the encoded picture has been checked: our
// own PNG against what its encoder compressed, other formats by decoding
// them whole; the old file is replaced only after every byte of the new one is
// known to be written.
ImageSaveResult saveImageFile(const RasterImage& image, const std::string& path, const ImageCodec& encoder,
                              const SaveOptions& options) {
  ImageSaveResult result;
  if (image.empty()) {
    result.error = "There is no picture to save.";
    return result;
  }
  if (path.empty()) {
    result.error = "No file name was given.";
    return result;
  }
  const QByteArray format = QByteArray::fromStdString(encoder.format);
  const std::string name = encoder.description.empty() ? encoder.format : encoder.description;
  if (format.isEmpty() || !QImageWriter::supportedImageFormats().contains(format)) {
    result.error = "Pictures cannot be saved in the " + name + " format.";
    return result;
  }

  // The file's bytes: our own PNG's, or what Qt's encoder made.
  std::vector<char> png;
  QByteArray bytes;
  std::span<const char> file;
  if (format == "png") {
    // Our own encoder, checked against what it compressed.
    PngDataRecord record;
    std::vector<PngText> texts;
    if (!options.recipe.empty()) texts.push_back({kRecipeChunkKeyword, options.recipe});
    const std::string failure = encodeOwnPng(image, png, record, 0, texts);
    if (!failure.empty()) {
      result.error = "The " + name + " encoder failed: " + failure;
      return result;
    }
    const std::string damage = checkOwnPng(png, record);
    if (!damage.empty()) {
      result.error =
          "The " + name + " encoder made a file that cannot be read back (" + damage + "); nothing was written.";
      return result;
    }
    file = png;
  } else {
    // Qt's encoders: the file is decoded whole to check it.
    QImage picture = wrap(image);
    QBuffer encoded;
    encoded.open(QIODevice::WriteOnly);
    QImageWriter writer(&encoded, format);
    if (encoder.mimeType == "image/jpeg") {
      writer.setQuality(std::clamp(options.jpegQuality, 0, 100));
    } else if (encoder.mimeType == "image/tiff") {
      writer.setCompression(qtTiffCompression(options.tiffCompression));
      picture = picture.convertToFormat(QImage::Format_RGB888);  // 24 bits a pixel
    }
    if (picture.isNull()) {
      result.error = "There is not enough memory to save the picture.";
      return result;
    }
    const bool wrote = writer.write(picture);
    encoded.close();
    bytes = encoded.data();
    if (!wrote || bytes.isEmpty()) {
      result.error = "The " + name + " encoder failed: " + text(writer.errorString());
      return result;
    }
    if (!readsBack(bytes, format, picture.size())) {
      result.error = "The " + name + " encoder made a file that cannot be read back; nothing was written.";
      return result;
    }
    file = std::span<const char>(bytes.constData(), static_cast<size_t>(bytes.size()));
  }

  const SaveTarget target = resolveSaveTarget(path);
  if (!target.refusal.empty()) {
    result.error = target.refusal + ".";
    result.error[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(result.error[0])));
    return result;
  }
  ignoreFileSizeSignal();
  struct stat existing {};
  const bool replacing = ::stat(target.path.c_str(), &existing) == 0;
  const std::string keptFile = replacing ? "; the old file is unchanged." : "; nothing was written.";
  QSaveFile out(QFile::decodeName(QByteArray::fromStdString(target.path)));
  out.setDirectWriteFallback(false);  // never write over the old file in place
  if (!out.open(QIODevice::WriteOnly)) {
    result.error = "The file cannot be written: " + text(out.errorString());
    return result;
  }
  // A short write can go unreported (a full disk), so the bytes that reached
  // the file are counted before the old file is replaced.
  errno = 0;
  const auto size = static_cast<qint64>(file.size());
  const qint64 written = out.write(file.data(), size);
  if (written != size || !out.flush() || out.size() != size || out.error() != QFileDevice::NoError) {
    const std::string why = systemReason(out, errno, "the disk may be full");
    out.cancelWriting();
    result.error = "Not all of the file could be written (" + why + ")" + keptFile;
    return result;
  }
  errno = 0;
  if (!out.commit()) {
    result.error =
        "The file could not be written (" + systemReason(out, errno, "the disk may be full") + ")" + keptFile;
    return result;
  }
  result.ok = true;
  return result;
}

}  // namespace zefrin
