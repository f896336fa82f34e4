// The Duplicate, Texturising and Text tool windows: made on first use,
// hidden rather than destroyed, so they keep their texture and values until
// the program ends. This is also what the windows ask of the main window.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

#include "document/selection_kind.h"
#include "generator/run_loop.h"
#include "raster/text_painter.h"

namespace zefrin {

class DialogProvider;
class DuplicateWindow;
class ImageWindow;
class MainWindow;
class Messenger;
class TextWindow;
class TexturisingWindow;

class ToolWindows {
 public:
  explicit ToolWindows(MainWindow& main);
  ~ToolWindows();

  DuplicateWindow& duplicate();
  TexturisingWindow& texturising();
  TextWindow& text();

  // The active image window; without one it says "Please select an Image to
  // process." and returns nullptr.
  ImageWindow* activeImage();
  // The active image window or nullptr, without a word.
  ImageWindow* activeImageQuietly();
  // A new unnamed image window showing the picture, placed at (x, y).
  ImageWindow* openPicture(const RasterImage& picture, int32_t x, int32_t y);
  // The window's picture changed: repaint it.
  void pictureChanged(ImageWindow& window);
  // The main window's memory guard (MainWindow::withinMemory).
  bool withinMemory(std::string_view what, ImageWindow* image, const std::function<void()>& command);

  Messenger& messenger();
  DialogProvider& dialogs();
  ApplicationState& state();
  RunLoop& runLoop();
  SelectionKind selectionKind() const;
  ProgressListener& progress();
  Clock& clock();
  TextPainter& textPainter() { return *textPainter_; }
  void undo();

 private:
  MainWindow& main_;
  std::unique_ptr<TextPainter> textPainter_;
  DuplicateWindow* duplicate_ = nullptr;
  TexturisingWindow* texturising_ = nullptr;
  TextWindow* text_ = nullptr;
};

}  // namespace zefrin
