/*
 * Builds the non-modal Effects gallery. It draws a fixed sample picture and asks the host for each
 * effect's sample made from it. The samples are laid out with a radio button under each, in two
 * strips of seven. Every show refreshes which options are enabled through host.available. accept
 * hides the gallery and passes the checked option's effect to host.run. Each host function is
 * checked for emptiness before it is called.
 */
#include "ui/imaging/effects_gallery.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QFont>
#include <QGridLayout>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QVBoxLayout>
#include <cmath>

namespace zefrin {

namespace {

constexpr int kSampleWidth = 96;
constexpr int kSampleHeight = 72;

// Indexed by GalleryEffect's value, so the order must follow the enum.
constexpr const char* kCaptions[kGalleryEffects] = {
    "GrayScale", "Sharpen edges", "Sharpen edges1", "Sharpen",   "Blur",    "Highlight", "Shadow",
    "Emboss",    "Emboss1",       "Contour",        "Texturize", "BlWhite", "Colourize", "Combine",
};

QPixmap pixmapOf(const RasterImage& image) {
  // An empty image gives a null pixmap, so the label shows no picture.
  if (image.empty()) return {};
  // The QImage only wraps the image's pixels, 4 bytes each and width * 4 bytes per row, read as
  // 32-bit RGB; copy() below gives the pixmap its own data.
  QImage view(reinterpret_cast<const uchar*>(image.row(0)), image.width(), image.height(),
              static_cast<qsizetype>(image.width()) * 4, QImage::Format_RGB32);
  return QPixmap::fromImage(view.copy());
}

QLabel* pictureLabel(const RasterImage& image, QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setFixedSize(kSampleWidth, kSampleHeight);
  label->setFrameShape(QFrame::NoFrame);
  label->setPixmap(pixmapOf(image));
  return label;
}

}  // namespace

const char* EffectsGallery::caption(GalleryEffect effect) { return kCaptions[static_cast<int>(effect)]; }

// A sky-to-sunset gradient with a lit disc, a dark bar and fine stripes:
// colour for the colour effects, edges and texture for the filters.
RasterImage EffectsGallery::originalSample() {
  RasterImage image(kSampleWidth, kSampleHeight);
  for (int32_t y = 0; y < kSampleHeight; ++y) {
    Pixel* row = image.row(y);
    for (int32_t x = 0; x < kSampleWidth; ++x) {
      // Red rises from 40 at x = 0 to 237 at x = 95; blue falls from 220 to 72.
      int red = 40 + x * 200 / kSampleWidth;
      int green = 60 + y * 120 / kSampleHeight;
      int blue = 220 - x * 150 / kSampleWidth;
      const double dx = x - 34.0, dy = y - 30.0;
      const double distance = std::sqrt(dx * dx + dy * dy);
      if (distance < 18.0) {
        // Brightest at the disc's centre (255), falling by 5 per pixel of distance to about 165 at
        // its rim.
        const int light = static_cast<int>(255 - distance * 5);
        red = light;
        green = light - 20;
        blue = 60;
      }
      // Dark bar over rows 52..59 and columns 10..85.
      if (y >= 52 && y < 60 && x >= 10 && x < 86) red = green = blue = 24;
      // Stripes two columns wide: columns 62 and 63 are white, 64 and 65 keep the gradient, and so
      // on, over rows 8..43.
      if (x >= 62 && x < 90 && y >= 8 && y < 44 && (x / 2) % 2 == 0) red = green = blue = 250;
      // Packed as opaque 0xAARRGGBB.
      row[x] = 0xFF000000u | (static_cast<uint32_t>(red) << 16) | (static_cast<uint32_t>(green) << 8) |
               static_cast<uint32_t>(blue);
    }
  }
  return image;
}

EffectsGallery::EffectsGallery(Host host, QWidget* parent) : QDialog(parent), host_(std::move(host)) {
  setObjectName(QStringLiteral("Effects"));
  setWindowTitle(QStringLiteral("Effects"));
  setModal(false);
  auto* layout = new QVBoxLayout(this);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  auto* heading = new QLabel(QStringLiteral("Main effects"), this);
  QFont bold = heading->font();
  bold.setBold(true);
  bold.setPointSizeF(bold.pointSizeF() * 1.2);
  heading->setFont(bold);
  layout->addWidget(heading);

  const RasterImage original = originalSample();
  auto* top = new QHBoxLayout;
  auto* originalBox = new QVBoxLayout;
  auto* originalPicture = pictureLabel(original, this);
  originalPicture->setObjectName(QStringLiteral("original"));
  originalBox->addWidget(originalPicture);
  originalBox->addWidget(new QLabel(QStringLiteral("Original"), this));
  top->addLayout(originalBox);
  top->addStretch();
  layout->addLayout(top);

  // Two strips of seven.
  group_ = new QButtonGroup(this);
  auto* strips = new QGridLayout;
  for (int i = 0; i < kGalleryEffects; ++i) {
    const auto effect = static_cast<GalleryEffect>(i);
    // With no sample function the picture is empty and the label shows a dash instead.
    RasterImage picture = host_.sample ? host_.sample(effect, original) : RasterImage();
    QLabel* sample = pictureLabel(picture, this);
    sample->setObjectName(QStringLiteral("sample%1").arg(i));
    if (picture.empty()) {
      sample->setText(QStringLiteral("—"));
      sample->setAlignment(Qt::AlignCenter);
    }
    auto* option = new QRadioButton(QString::fromLatin1(kCaptions[i]), this);
    // The button's id is the effect's index, which accept reads back through checkedId.
    group_->addButton(option, i);
    // Effects 0..6 take grid rows 0 and 1, effects 7..13 rows 2 and 3, with the picture above its
    // button.
    const int stripRow = (i / 7) * 2;
    strips->addWidget(sample, stripRow, i % 7);
    strips->addWidget(option, stripRow + 1, i % 7);
    options_[static_cast<size_t>(i)] = option;
    samples_[static_cast<size_t>(i)] = sample;
  }
  layout->addLayout(strips);

  auto* buttons = new QDialogButtonBox(this);
  buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole)->setDefault(true);
  buttons->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole);
  connect(buttons, &QDialogButtonBox::accepted, this, &EffectsGallery::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &EffectsGallery::reject);
  layout->addWidget(buttons);
}

void EffectsGallery::refreshAvailability() {
  for (int i = 0; i < kGalleryEffects; ++i) {
    // With no availability function every option stays enabled.
    options_[static_cast<size_t>(i)]->setEnabled(!host_.available || host_.available(static_cast<GalleryEffect>(i)));
  }
}

void EffectsGallery::showEvent(QShowEvent* event) {
  // Re-checked on every show, since what can run changes while the gallery is hidden.
  refreshAvailability();
  QDialog::showEvent(event);
}

void EffectsGallery::accept() {
  if (host_.hasImage && !host_.hasImage()) {
    hide();
    return;
  }
  const int chosen = group_->checkedId();
  // checkedId is -1 when nothing is checked; a checked but disabled option also keeps the gallery
  // open.
  if (chosen < 0 || !options_[static_cast<size_t>(chosen)]->isEnabled()) return;  // nothing chosen: stay
  hide();
  if (host_.run) host_.run(static_cast<GalleryEffect>(chosen));
  // The result is recorded without calling QDialog::accept, since the gallery is already hidden.
  setResult(QDialog::Accepted);
}

}  // namespace zefrin
