/*
 * Finds the folder of texture images, lists its pictures, and reads one into an ArgbImage.
 * findTextureFolder tries candidates in order: beside the program, under the install prefix, in
 * the XDG data folders, then a build-time source folder. listTextureFiles returns bare file names,
 * and the loader goes through the program's image file reader.
 */
#include "qt/texture_files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "qt/image_files.h"

namespace zefrin {

namespace {

constexpr const char* kTextureFolderName = "textures";

// The program's own folder, also for a program without a Qt application
// object (zefrin-render).
QString programFolder() {
  if (QCoreApplication::instance()) return QCoreApplication::applicationDirPath();
  // The executable's real location comes from the /proc/self/exe link, so this depends on Linux's
  // /proc.
  return QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget()).absolutePath();
}

}  // namespace

std::string findTextureFolder() {
  QStringList candidates;
  // Kept apart because it is also the answer when no candidate exists.
  const QString beside = QDir(programFolder()).filePath(QString::fromLatin1(kTextureFolderName));
  candidates << beside;
  // An installed program keeps them under its prefix's share/zefrin.
  candidates << QDir::cleanPath(QDir(programFolder()).filePath(QStringLiteral("../share/zefrin/textures")));
  // Every existing match, in the XDG data folder order.
  candidates << QStandardPaths::locateAll(QStandardPaths::GenericDataLocation, QStringLiteral("zefrin/textures"),
                                          QStandardPaths::LocateDirectory);
#ifdef ZEFRIN_SOURCE_TEXTURE_DIR
  candidates << QStringLiteral(ZEFRIN_SOURCE_TEXTURE_DIR);
#endif
  for (const QString& folder : candidates) {
    // The first folder that exists wins, returned as an absolute path.
    if (!folder.isEmpty() && QDir(folder).exists()) return QDir(folder).absolutePath().toStdString();
  }
  return beside.toStdString();
}

std::vector<std::string> listTextureFiles(const std::string& folder) {
  const QDir dir(QString::fromStdString(folder));
  // Only readable files are listed, sorted by name without regard to letter case. The names carry
  // no folder part.
  const QStringList names = dir.entryList({QStringLiteral("*.gif"), QStringLiteral("*.jpg"), QStringLiteral("*.bmp")},
                                          QDir::Files | QDir::Readable, QDir::Name | QDir::IgnoreCase);
  std::vector<std::string> files;
  files.reserve(static_cast<size_t>(names.size()));
  for (const QString& name : names) files.push_back(name.toStdString());
  return files;
}

std::optional<ArgbImage> QtTextureLoader::load(const std::string& path) {
  const ImageLoadResult loaded = loadImageFile(path);
  // A failed read and an empty image both give nothing.
  if (!loaded.ok || loaded.image.empty()) return std::nullopt;
  const RasterImage& raster = loaded.image;
  ArgbImage image(raster.width(), raster.height());
  // Copies width * height pixel values unchanged into the texture.
  std::copy(raster.data(), raster.data() + image.pixels.size(), image.pixels.begin());
  return image;
}

}  // namespace zefrin
