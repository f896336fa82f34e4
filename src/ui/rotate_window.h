// The "Rotate" tool window: a source picture (the active image's selection,
// a picture file, a plain colour or the clipboard) inclined, rotated, or
// scaled with a flip into a new image window. Modeless; OK hides it and the
// source and settings stay for the next opening.
#pragma once

#include <QDialog>
#include <functional>
#include <optional>
#include <string>

#include "platform/memory_budget.h"
#include "raster/raster_image.h"

class QButtonGroup;
class QLabel;
class QPushButton;
class QScrollBar;

namespace zefrin {

class NumberBox;

// What the window needs of the main window.
struct RotateWindowLinks {
  // The active image's selected pixels; nullopt without an image window,
  // with a selection narrower or lower than one pixel, or (after saying so)
  // with one larger than the budget allows.
  std::function<std::optional<RasterImage>()> selectedPixels;
  // The largest result allowed.
  std::function<MemoryBudget()> budget;
  // The images' background colour, for pixels no source pixel reaches.
  std::function<Colour()> background;
  // A new image window holding the result, with its top left at (x, y).
  std::function<void(const RasterImage&, int32_t x, int32_t y)> openResult;
  std::function<void(const std::string&)> inform;
  // Lets the interface run during a long rotation.
  std::function<void()> letEventsRun;
  // The open-file dialog with the given filter text; nullopt when cancelled.
  std::function<std::optional<std::string>(const std::string& filterText)> chooseFile;
  // Reads a picture file; nullopt (after saying why) when it cannot be read.
  std::function<std::optional<RasterImage>(const std::string& path)> loadFile;
  // The colour dialog starting from the given colour; nullopt when cancelled.
  std::function<std::optional<Colour>(Colour)> chooseColour;
};

class RotateWindow final : public QDialog {
 public:
  RotateWindow(QWidget* parent, RotateWindowLinks links);

  // The source picture: set by the paste command and the three source buttons.
  void setSource(const RasterImage& source);
  const std::optional<RasterImage>& source() const { return source_; }

  // The controls, for the main window's tests.
  QScrollBar* inclineHorizontalBar() const { return inclineH_; }
  QScrollBar* inclineVerticalBar() const { return inclineV_; }
  QScrollBar* rotationBar() const { return rotation_; }
  NumberBox* widthBox() const { return width_; }
  NumberBox* heightBox() const { return height_; }
  // The button with this caption in the group with this title ("" for OK).
  QPushButton* button(const QString& group, const QString& caption) const;
  // 0 Initial, 1 Flip Horizontal, 2 Flip Vertical, 3 Flip Horizontal and Vertical.
  QButtonGroup* orientation() const { return orientation_; }
  bool busy() const { return busy_; }

 private:
  void inclineHorizontally();
  void inclineVertically();
  void rotateBy(int32_t degrees);
  void scaleAndFlip();
  void pasteSelection();
  void loadFromFile();
  void setColour();
  // Runs one transform unless there is no source, the result would be too
  // large, or another transform is still running. Memory running out in it
  // is said, and no window opens.
  void transform(int32_t x, int32_t y, int32_t width, int32_t height,
                 const std::function<RasterImage(const RasterImage&)>& make);
  void refreshPreview();

  RotateWindowLinks links_;
  std::optional<RasterImage> source_;
  Colour sourceColour_ = 0xFFFFFF;
  QScrollBar* inclineH_ = nullptr;
  QScrollBar* inclineV_ = nullptr;
  QScrollBar* rotation_ = nullptr;
  NumberBox* width_ = nullptr;
  NumberBox* height_ = nullptr;
  QButtonGroup* orientation_ = nullptr;
  QLabel* preview_ = nullptr;
  QLabel* widthLabel_ = nullptr;
  QLabel* heightLabel_ = nullptr;
  bool busy_ = false;
};

// The file types the "Load image from file" dialog offers.
inline constexpr const char* kRotateSourceFilter =
    "(*.BMP;*.GIF;*.JPG;*.DIB)|*.BMP;*.GIF;*.JPG;*.DIB|Bitmap Files (*.BMP;*.DIB)|*.BMP;*.DIB|"
    "GIF Files (*.GIF),JPEG Files (*.JPG)|*.GIF;*.JPG|All FIles (*.*)|*.*";

inline constexpr const char* kBadSizeMessage = "Please enter a width and a height of at least 1 pixel.";

}  // namespace zefrin
