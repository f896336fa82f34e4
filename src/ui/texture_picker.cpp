/*
 * A group box that holds one optional texture for a tool window and shows it as a 120 x 90 preview
 * with its width and height. Three buttons fill it, from a picture file, from a copy of the active
 * image's selection, or with a single colour, and each ends in setTexture, which stores the image
 * and redraws the preview. buffer() hands the texture to printing as a PixelBuffer, which stays
 * empty while no texture is set. ColourSize decides whether a chosen colour becomes a 100 x 100
 * texture or keeps the current texture's size.
 */
#include "ui/texture_picker.h"

#include <QColorDialog>
#include <QGridLayout>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

#include "ui/dialog_provider.h"
#include "ui/image_window.h"
#include "ui/tool_windows.h"
#include "qt/image_files.h"
#include "platform/seams/messenger.h"

namespace zefrin {

namespace {

// The pictures the tool windows open, with lower-case twins for Linux names.
constexpr const char* kTextureFilter =
    "(*.BMP;*.GIF;*.JPG;*.DIB)|*.BMP;*.GIF;*.JPG;*.DIB;*.bmp;*.gif;*.jpg;*.jpeg;*.dib;*.png|Bitmap Files "
    "(*.BMP;*.DIB)|*.BMP;*.DIB;*.bmp;*.dib|GIF Files (*.GIF),JPEG Files (*.JPG)|*.GIF;*.JPG;*.gif;*.jpg;*.jpeg|All "
    "FIles (*.*)|*";

// The preview is a fixed size, and every texture is stretched to it regardless of its aspect
// ratio.
constexpr int kPreviewWidth = 120;
constexpr int kPreviewHeight = 90;
// The side of the square texture that a chosen colour produces, unless KeepTextureSize applies.
constexpr int32_t kPlainTextureSide = 100;

}  // namespace

TexturePicker::TexturePicker(ToolWindows& host, ColourSize colourSize, QWidget* parent)
    : QGroupBox(QStringLiteral("Load texture image"), parent), host_(host), colourSize_(colourSize) {
  auto* layout = new QGridLayout(this);
  preview_ = new QLabel(this);
  preview_->setObjectName(QStringLiteral("texturePreview"));
  preview_->setFixedSize(kPreviewWidth, kPreviewHeight);
  preview_->setFrameShape(QFrame::Panel);
  preview_->setFrameShadow(QFrame::Sunken);
  // The preview spans rows 0 to 2 of column 0; the buttons stand beside it in column 1 and the
  // size labels sit below it.
  layout->addWidget(preview_, 0, 0, 3, 1);
  widthLabel_ = new QLabel(QStringLiteral("Width = "), this);
  widthLabel_->setObjectName(QStringLiteral("textureWidth"));
  heightLabel_ = new QLabel(QStringLiteral("Height = "), this);
  heightLabel_->setObjectName(QStringLiteral("textureHeight"));
  layout->addWidget(widthLabel_, 3, 0);
  layout->addWidget(heightLabel_, 4, 0);
  // Each button calls its member function through a pointer-to-member, so one lambda wires all
  // three.
  const auto addButton = [this, layout](const char* caption, const char* name, int row, void (TexturePicker::*slot)()) {
    auto* button = new QPushButton(QString::fromUtf8(caption), this);
    button->setObjectName(QString::fromLatin1(name));
    connect(button, &QPushButton::clicked, this, [this, slot] { (this->*slot)(); });
    layout->addWidget(button, row, 1);
  };
  addButton("Load Image from file", "loadTexture", 0, &TexturePicker::loadFromFile);
  addButton("Paste selection", "pasteTexture", 1, &TexturePicker::pasteSelection);
  addButton("Set color", "colourTexture", 2, &TexturePicker::chooseColour);
}

void TexturePicker::loadFromFile() {
  // A cancelled file dialog gives no path, and the current texture stays.
  const auto path = host_.dialogs().openFileName(this, filtersFromText(kTextureFilter), {});
  if (!path) return;
  ImageLoadResult loaded = loadImageFile(*path);
  // A failed load reports the loader's error and keeps the previous texture.
  if (!loaded.ok) {
    host_.messenger().information("Could not load file: " + loaded.error);
    return;
  }
  // A warning is shown, but the loaded image is still used.
  if (!loaded.warning.empty()) host_.messenger().information(loaded.warning);
  setTexture(std::move(loaded.image));
}

void TexturePicker::pasteSelection() {
  ImageWindow* window = host_.activeImageQuietly();
  if (!window) return;
  ImageDocument& document = window->document();
  const SelectionArea area = document.selection();
  // An empty selection leaves the texture as it is, before any undo step begins.
  if (area.width < 1 || area.height < 1) return;
  document.beginUndoStep();
  window->hideSelectionFrame();
  const RasterImage& picture = document.picture().persistentRaster();
  // The copy starts filled with the picture's background colour, so any part of the selection
  // outside the picture stays background; a selection at left -5 and 10 wide gets 5 background
  // columns.
  RasterImage copy(area.width, area.height, pixelFromColour(document.picture().background()));
  for (int32_t y = 0; y < area.height; ++y)
    for (int32_t x = 0; x < area.width; ++x) {
      if (picture.contains(area.left + x, area.top + y)) copy.set(x, y, picture.at(area.left + x, area.top + y));
    }
  setTexture(std::move(copy));
}

void TexturePicker::chooseColour() {
  // The dialog opens on the last colour chosen here; cancelling it changes nothing.
  const QColor chosen = QColorDialog::getColor(QColor(redOf(lastColour_), greenOf(lastColour_), blueOf(lastColour_)),
                                               this, QStringLiteral("Color"));
  if (chosen.isValid()) setColour(rgb(chosen.red(), chosen.green(), chosen.blue()));
}

void TexturePicker::setColour(Colour colour) {
  lastColour_ = colour;
  int32_t width = kPlainTextureSide, height = kPlainTextureSide;
  // With KeepTextureSize and a 64 x 32 texture loaded, the colour texture is 64 x 32; in every
  // other case it is 100 x 100.
  if (colourSize_ == ColourSize::KeepTextureSize && hasTexture()) {
    width = texture_->width();
    height = texture_->height();
  }
  setTexture(RasterImage(width, height, pixelFromColour(colour)));
}

void TexturePicker::setTexture(RasterImage texture) {
  texture_ = std::move(texture);
  showTexture();
}

PixelBuffer TexturePicker::buffer() const {
  PixelBuffer buffer;
  if (hasTexture()) buffer.createFromPicture(*texture_);
  return buffer;
}

void TexturePicker::showTexture() {
  // Without a texture, the preview and the size labels keep their current content.
  if (!hasTexture()) return;
  // The QImage reads the texture's pixels in place, 4 bytes each; scaled() makes an independent
  // copy, so the pixmap does not point into texture_.
  const QImage image(reinterpret_cast<const uchar*>(texture_->data()), texture_->width(), texture_->height(),
                     static_cast<qsizetype>(texture_->width()) * 4, QImage::Format_RGB32);
  preview_->setPixmap(
      QPixmap::fromImage(image.scaled(kPreviewWidth, kPreviewHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
  widthLabel_->setText(QStringLiteral("Width = %1").arg(texture_->width()));
  heightLabel_->setText(QStringLiteral("Height = %1").arg(texture_->height()));
}

}  // namespace zefrin
