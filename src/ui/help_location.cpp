#include "ui/help_location.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace zefrin {

// Beside the program (the build tree), then under the prefix it was
// installed into, then the desktop's data folders, then the sources.
std::string helpIndexPath() {
  const QString program = QCoreApplication::applicationDirPath();
  QStringList candidates{program + QStringLiteral("/help/index.html"),
                         QDir::cleanPath(program + QStringLiteral("/../share/zefrin/help/index.html"))};
  candidates << QStandardPaths::locateAll(QStandardPaths::GenericDataLocation,
                                          QStringLiteral("zefrin/help/index.html"));
  for (const QString& candidate : candidates) {
    if (QFileInfo::exists(candidate)) return candidate.toStdString();
  }
  return std::string(ZEFRIN_SOURCE_HELP_DIR) + "/index.html";
}

}  // namespace zefrin
