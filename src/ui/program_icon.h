// Zefrin's own icon for the main window, the image windows and the help
// window: a few coloured lines strung between two sides of a square, as the
// generator draws them. Drawn in code at the usual icon sizes.
#pragma once

#include <QIcon>

namespace zefrin {

QIcon programIcon();

}  // namespace zefrin
