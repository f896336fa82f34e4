// The "Load texture image" group the Duplicate, Texturising and Text
// windows share: a preview of the texture stretched to the preview's size,
// its "Width = " and "Height = ", and three ways to choose it: an image
// file, the active image's selection, or a plain colour.
#pragma once

#include <QGroupBox>
#include <optional>

#include "imaging/pixel_buffer.h"
#include "raster/raster_image.h"

class QLabel;
class QPushButton;

namespace zefrin {

class ToolWindows;

class TexturePicker final : public QGroupBox {
 public:
  // How large "Set color" makes its plain texture.
  enum class ColourSize { HundredSquare, KeepTextureSize };
  TexturePicker(ToolWindows& host, ColourSize colourSize, QWidget* parent);

  // "Load Image from file": a file that cannot be read is reported and the
  // texture stays as it was.
  void loadFromFile();
  // "Paste selection": the active image's selection at full size, after an
  // undo snapshot of that window.
  void pasteSelection();
  // "Set color": a plain texture of the colour the colour dialog gives.
  void chooseColour();
  void setColour(Colour colour);
  void setTexture(RasterImage texture);

  bool hasTexture() const { return texture_.has_value() && !texture_->empty(); }
  const RasterImage* texture() const { return hasTexture() ? &*texture_ : nullptr; }
  // The texture as a pixel buffer, refilled from the texture; empty without one.
  PixelBuffer buffer() const;

 private:
  void showTexture();

  ToolWindows& host_;
  ColourSize colourSize_;
  std::optional<RasterImage> texture_;
  Colour lastColour_ = rgb(255, 255, 255);
  QLabel* preview_ = nullptr;
  QLabel* widthLabel_ = nullptr;
  QLabel* heightLabel_ = nullptr;
};

}  // namespace zefrin
