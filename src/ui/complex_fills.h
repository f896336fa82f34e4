// The complex fills as the desktop program has them: Qt's painter, the
// texture images from the textures folder, and the one ComplexFill object
// whose brushes the Pattern dialog edits. Made at start-up with the
// defaults; a texture that cannot be read is said in the status bar.
#pragma once

#include <functional>
#include <string>

#include "generator/complex_fill.h"
#include "qt/qt_path_painter.h"
#include "qt/texture_files.h"

namespace zefrin {

class ComplexFills {
 public:
  ComplexFills(ApplicationState& state, std::function<void(const std::string&)> showProblem)
      : fill(state, painter_, textures_) {
    applyComplexDefaults(fill.brushes, findTextureFolder(), listTextureFiles(findTextureFolder()));
    fill.onProblem = std::move(showProblem);
  }

 private:
  // Declared before the fill, which holds on to them.
  QtPathPainter painter_;
  QtTextureLoader textures_;

 public:
  ComplexFill fill;
};

}  // namespace zefrin
