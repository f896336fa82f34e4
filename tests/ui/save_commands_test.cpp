// Saving as users expect it: the window becomes the file, the content
// matches the name, the real picture is written, JPEG asks for a quality,
// and the scripted demo run checks both files it writes.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QLabel>

#include "ui/demo_run.h"
#include "ui/status_bar.h"
#include "app_fixture.h"

namespace zefrin::testing {
namespace {

class SaveCommandsTest : public AppTest {
 protected:
  // The 0-based filter index of a type, learnt from a cancelled save dialog.
  int32_t filter(const std::string& type) {
    if (dialogs.saveFilters.empty()) {
      dialogs.saveAnswers.push_back(std::nullopt);
      window->saveActiveImageAs();
    }
    return dialogs.saveFilterIndex(type);
  }
  bool saveAs(const std::string& name, const std::string& type) {
    const int32_t index = filter(type);
    dialogs.saveAnswers.push_back(SaveChoice{tempPath(name), index});
    return window->saveActiveImageAs();
  }
  ImageWindow* newImage(int32_t width, int32_t height) {
    window->settings().imageWidth = width;
    window->settings().imageHeight = height;
    return window->newImage();
  }
};

// What the file's bytes are, whatever its name says.
std::string formatOf(const std::string& path) {
  QImageReader reader(QString::fromStdString(path));
  reader.setDecideFormatFromContent(true);
  return reader.format().toStdString();
}

bool exists(const std::string& path) { return QFileInfo::exists(QString::fromStdString(path)); }

// Fine detail, so JPEG qualities differ in size.
void paintNoise(Picture& picture) {
  uint32_t state = 12345;
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      state = state * 1103515245u + 12345u;
      picture.setPixel(x, y, static_cast<Colour>((state >> 8) & 0xFFFFFF));
    }
  }
}

TEST_F(SaveCommandsTest, ASuccessfulSaveNamesTheWindowAndCountsItsChangesAsSaved) {
  ImageWindow* image = newImage(40, 30);
  ImageDocument& doc = image->document();
  doc.beginUndoStep();
  doc.picture().setPixel(3, 3, rgb(200, 10, 10));

  // A save that fails changes none of it.
  EXPECT_FALSE(saveAs("no/such/folder/a.png", "PNG"));
  EXPECT_EQ(image->windowTitle().toStdString(), "Image: Image 1");
  EXPECT_EQ(doc.title(), "Image 1");
  EXPECT_TRUE(doc.isDirty());

  ASSERT_TRUE(saveAs("first.png", "PNG"));
  const std::string path = tempPath("first.png");
  EXPECT_EQ(image->windowTitle().toStdString(), "Image: " + path);
  EXPECT_EQ(doc.title(), "first.png");
  EXPECT_EQ(image->filePath(), path);
  EXPECT_FALSE(doc.isDirty());
  EXPECT_EQ(window->statusPanes().imageLabel()->text().toStdString(), "first.png ");

  // A later change counts again; Save writes it back into the file without asking where.
  doc.beginUndoStep();
  doc.picture().setPixel(5, 5, rgb(10, 200, 10));
  const int dialogsBefore = dialogs.saveDialogs;
  trigger("&File", "&Save");
  EXPECT_EQ(dialogs.saveDialogs, dialogsBefore);
  EXPECT_FALSE(doc.isDirty());
  EXPECT_EQ(QImage(QString::fromStdString(path)).pixel(5, 5), qRgb(10, 200, 10));

  messenger.messages.clear();
  trigger("&File", "&Close");
  EXPECT_EQ(window->openImageCount(), 0);
  EXPECT_TRUE(messenger.messages.empty());  // nothing left to ask about
}

TEST_F(SaveCommandsTest, TheFilesContentFollowsTheExtensionOfItsName) {
  newImage(16, 12);
  struct Case {
    const char* type;  // chosen in the dialog
    const char* name;  // typed
    const char* written;
    const char* format;
  };
  const Case cases[] = {
      {"BMP", "zoomed.png", "zoomed.png", "png"},
      {"PNG", "photo.JPG", "photo.JPG", "jpeg"},
      {"JPEG", "plain.bmp", "plain.bmp", "bmp"},
      {"BMP", "anim.gif", "anim.gif.bmp", "bmp"},  // nothing writes GIF: the type's extension is added
      {"JPEG", "bare", "bare.jpg", "jpeg"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(saveAs(c.name, c.type)) << messenger.texts().back();
    EXPECT_EQ(formatOf(tempPath(c.written)), c.format);
    EXPECT_EQ(window->imageWindows().front()->filePath(), tempPath(c.written));
  }
  EXPECT_FALSE(exists(tempPath("anim.gif")));
}

TEST_F(SaveCommandsTest, TheSaveDialogStartsOnTheCurrentFilesNameAndType) {
  newImage(16, 12);
  window->saveActiveImage();  // cancelled
  ASSERT_EQ(dialogs.savePrefills.size(), 1u);
  EXPECT_EQ(dialogs.savePrefills.back(), "Image 1");
  EXPECT_EQ(dialogs.saveInitialFilters.back(), dialogs.saveFilterIndex("PNG"));

  QImage photo(8, 8, QImage::Format_RGB32);
  photo.fill(Qt::gray);
  const std::string jpeg = tempPath("photo.jpeg");
  ASSERT_TRUE(photo.save(QString::fromStdString(jpeg), "JPEG"));
  ASSERT_NE(window->openImageFile(jpeg), nullptr);
  window->saveActiveImageAs();
  EXPECT_EQ(dialogs.savePrefills.back(), jpeg);
  EXPECT_EQ(dialogs.saveInitialFilters.back(), dialogs.saveFilterIndex("JPEG"));
}

TEST_F(SaveCommandsTest, SaveAndPrintWriteTheRealImageNotTheZoomedCopy) {
  ImageWindow* image = newImage(64, 48);
  Picture& picture = image->document().picture();
  picture.setPixel(63, 47, rgb(255, 0, 0));
  const RasterImage real = picture.persistentRaster();
  image->toggleZoom(800);
  ASSERT_EQ(picture.width(), 512);
  image->setViewScale(2.0);

  ASSERT_TRUE(saveAs("zoomed.png", "PNG"));
  const QImage saved(QString::fromStdString(tempPath("zoomed.png")));
  ASSERT_EQ(saved.size(), QSize(64, 48));
  EXPECT_EQ(saved.pixel(63, 47), qRgb(255, 0, 0));
  EXPECT_EQ(saved.pixel(62, 47), QColor(QRgb(pixelFromColour(window->settings().backgroundColour))).rgb());

  // The PDF holds the picture at its own size.
  dialogs.printFile = tempPath("zoomed.pdf");
  trigger("&File", "Print");
  QFile pdf(QString::fromStdString(*dialogs.printFile));
  ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
  const QByteArray bytes = pdf.readAll();
  EXPECT_TRUE(bytes.contains("/Width 64")) << "no 64-pixel-wide image in the PDF";
  EXPECT_FALSE(bytes.contains("/Width 512"));

  image->toggleZoom(100);
  EXPECT_EQ(picture.persistentRaster(), real);
}

TEST_F(SaveCommandsTest, JpegAsksForTheQualityAndRemembersIt) {
  paintNoise(newImage(64, 64)->document().picture());
  ASSERT_TRUE(saveAs("plain.png", "PNG"));
  EXPECT_TRUE(dialogs.qualityOffers.empty());  // only JPEG asks

  dialogs.qualityAnswers = {95, 10, std::nullopt};
  ASSERT_TRUE(saveAs("fine.jpg", "JPEG"));
  ASSERT_TRUE(saveAs("coarse.jpg", "JPEG"));
  EXPECT_FALSE(saveAs("cancelled.jpg", "JPEG"));
  EXPECT_EQ(dialogs.qualityOffers, (std::vector<int32_t>{50, 95, 10}));
  EXPECT_EQ(window->jpegQuality(), 10);
  EXPECT_GT(QFileInfo(QString::fromStdString(tempPath("fine.jpg"))).size(),
            2 * QFileInfo(QString::fromStdString(tempPath("coarse.jpg"))).size());
  EXPECT_FALSE(exists(tempPath("cancelled.jpg")));
  EXPECT_EQ(window->imageWindows().front()->filePath(), tempPath("coarse.jpg"));
}

TEST_F(SaveCommandsTest, DemoRunWritesBothFilesInTheFormatOfTheirNamesOrFails) {
  window->settings().imageWidth = 120;
  window->settings().imageHeight = 90;
  const std::string bmp = tempPath("demo.bmp");
  EXPECT_EQ(runDemo(*window, bmp), 0);
  EXPECT_EQ(formatOf(bmp), "bmp");
  EXPECT_EQ(QImage(QString::fromStdString(bmp)).size(), QSize(120, 90));
  EXPECT_EQ(formatOf(bmp + ".window.png"), "png");

  // No encoder for the name: nothing is written, the status says so.
  const int windowsBefore = window->openImageCount();
  EXPECT_EQ(runDemo(*window, tempPath("demo.gif")), 1);
  EXPECT_FALSE(exists(tempPath("demo.gif")));
  EXPECT_EQ(window->openImageCount(), windowsBefore);

  EXPECT_EQ(runDemo(*window, tempPath("no/such/folder/demo.png")), 1);
  // The window picture cannot be written (a folder has its name): a failure too.
  ASSERT_TRUE(QDir().mkpath(QString::fromStdString(tempPath("blocked.png.window.png"))));
  EXPECT_EQ(runDemo(*window, tempPath("blocked.png")), 1);
}

}  // namespace
}  // namespace zefrin::testing
