/*
 * Drives the File menu through the fixture's scripted dialogs and messenger. It covers saving and
 * reopening in several formats, a large picture in a scrolling window, files that cannot be read
 * or written, the recent-files menu and its storage in the settings store, a damaged settings
 * store, and printing to PDF. Save dialogs are answered with queued choices, where an empty choice
 * cancels and also records the filters offered. Open dialogs are answered with queued paths.
 */
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMdiArea>
#include <QLabel>
#include <QScrollArea>

#include "ui/status_bar.h"

#include "ui/recent_files_menu.h"
#include "app_fixture.h"

namespace zefrin::testing {
namespace {

using FileCommandsTest = AppTest;

QByteArray fileBytes(const std::string& path) {
  QFile file(QString::fromStdString(path));
  // Returns an empty array when the file cannot be opened, which never equals the bytes of a real
  // save.
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A picture with a distinct colour in every 8 x 8 block.
void paintBlocks(Picture& picture) {
  for (int y = 0; y < picture.height(); ++y) {
    // Red steps by 16 every 8 columns and green by 32 every 8 rows, both wrapping at 256; for
    // example, pixel (20, 9) is in block (2, 1) and gets rgb(32, 32, 90).
    for (int x = 0; x < picture.width(); ++x) picture.setPixel(x, y, rgb((x / 8) * 16 % 256, (y / 8) * 32 % 256, 90));
  }
}

// Mean difference per colour channel.
double meanDifference(const RasterImage& a, const RasterImage& b) {
  double sum = 0;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      // Shifts 0, 8 and 16 take the three low bytes of each packed pixel, so any fourth byte is
      // ignored.
      for (int shift : {0, 8, 16}) {
        const int pa = static_cast<int>((a.at(x, y) >> shift) & 0xFF),
                  pb = static_cast<int>((b.at(x, y) >> shift) & 0xFF);
        sum += std::abs(pa - pb);
      }
    }
  }
  // Divides by three channels per pixel; b is read at a's size, so both images must be the same
  // size.
  return sum / (3.0 * a.width() * a.height());
}

TEST_F(FileCommandsTest, SaveAndOpenRoundTripsThroughTheCommands) {
  struct Case {
    const char* filter;
    const char* name;
    const char* expectedFile;
    double tolerance;
  };
  // A name without an extension gets its filter's extension, so round is written as round.png;
  // JPEG loses detail, so only it is allowed a mean difference of up to 8.
  const Case cases[] = {
      {"PNG", "round", "round.png", 0}, {"BMP", "round.bmp", "round.bmp", 0}, {"JPEG", "photo", "photo.jpg", 8}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.filter);
    ImageWindow* image = window->newImage();
    paintBlocks(image->document().picture());
    dialogs.saveAnswers.push_back(std::nullopt);  // learn the filters first
    // The cancelled save returns false but records the list of filters, which saveFilterIndex
    // searches next.
    EXPECT_FALSE(window->saveActiveImage());
    const int32_t filter = dialogs.saveFilterIndex(c.filter);
    ASSERT_GE(filter, 0);
    dialogs.saveAnswers.push_back(SaveChoice{tempPath(c.name), filter});
    // On failure, the last message shown is printed to explain why.
    ASSERT_TRUE(window->saveActiveImage()) << messenger.texts().back();
    const std::string written = tempPath(c.expectedFile);
    ASSERT_TRUE(QFileInfo::exists(QString::fromStdString(written))) << written;

    dialogs.openAnswers.push_back(written);
    ImageWindow* opened = window->openImage();
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->windowTitle().toStdString(), "Image: " + written);
    EXPECT_EQ(opened->document().fileName(), written);
    ASSERT_EQ(opened->document().width(), image->document().width());
    EXPECT_LE(
        meanDifference(opened->document().picture().persistentRaster(), image->document().picture().persistentRaster()),
        c.tolerance);
    // Each save and each open puts the file first in the recent list.
    EXPECT_EQ(window->recentFiles().file(1), written);
  }
  EXPECT_FALSE(dialogs.openFilters.empty());
  // The last filter offered when opening is the catch-all one.
  EXPECT_EQ(dialogs.openFilters.back().caption, "All Files (*.*)");
}

TEST_F(FileCommandsTest, LargeImageOpensAtFullSizeInAScrollingWindowAndSavesWhole) {
  // A white picture with a green last column, so a save that dropped the right edge would show.
  QImage wide(1024, 600, QImage::Format_RGB32);
  wide.fill(Qt::white);
  for (int y = 0; y < 600; ++y) wide.setPixel(1023, y, qRgb(10, 200, 30));
  const std::string source = tempPath("wide.png");
  ASSERT_TRUE(wide.save(QString::fromStdString(source)));
  dialogs.openAnswers.push_back(source);
  ImageWindow* opened = window->openImage();
  ASSERT_NE(opened, nullptr);
  EXPECT_EQ(opened->document().width(), 1024);
  EXPECT_EQ(opened->document().height(), 600);
  EXPECT_LE(opened->width(), window->mdiArea()->viewport()->width());  // the window is capped, the picture is not
  // The size pane text ends in a space.
  EXPECT_EQ(window->statusPanes().sizeLabel()->text().toStdString(), "1024 x 600 ");

  // Cancelled first only to learn the filters for the Save As that follows.
  dialogs.saveAnswers.push_back(std::nullopt);
  window->saveActiveImageAs();
  dialogs.saveAnswers.push_back(SaveChoice{tempPath("wide-copy.png"), dialogs.saveFilterIndex("PNG")});
  ASSERT_TRUE(window->saveActiveImageAs());
  const QImage back(QString::fromStdString(tempPath("wide-copy.png")));
  ASSERT_EQ(back.width(), 1024);
  // The far corner shows that both the last column and the last row were written.
  EXPECT_EQ(back.pixel(1023, 599), qRgb(10, 200, 30));
}

TEST_F(FileCommandsTest, UnreadableFilesSayWhyAndOpenNoWindow) {
  const std::string garbage = tempPath("garbage.png");
  {
    QFile file(QString::fromStdString(garbage));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("this is not a picture at all");
  }
  // A file with the wrong content and a file that does not exist must each give exactly one load
  // message.
  for (const std::string& path : {garbage, tempPath("missing.png")}) {
    messenger.messages.clear();
    dialogs.openAnswers.push_back(path);
    EXPECT_EQ(window->openImage(), nullptr);
    ASSERT_EQ(messenger.messages.size(), 1u);
    EXPECT_EQ(messenger.messages[0].text.rfind("Could not load file: ", 0), 0u) << messenger.messages[0].text;
    // Longer than the prefix alone: a reason follows it.
    EXPECT_GT(messenger.messages[0].text.size(), std::string("Could not load file: ").size());
  }
  EXPECT_EQ(window->openImageCount(), 0);
  // Failed opens add nothing to the recent files.
  EXPECT_EQ(window->recentFiles().fileCount(), 0);
}

TEST_F(FileCommandsTest, FailedSaveKeepsTheOldFileAndSaysWhy) {
  ImageWindow* image = window->newImage();
  dialogs.saveAnswers.push_back(std::nullopt);
  window->saveActiveImage();
  const int32_t png = dialogs.saveFilterIndex("PNG");
  const std::string target = tempPath("kept.png");
  dialogs.saveAnswers.push_back(SaveChoice{target, png});
  ASSERT_TRUE(window->saveActiveImage());
  // The bytes of the first good save, kept for comparison after the overwrite that must fail.
  const QByteArray before = fileBytes(target);

  paintBlocks(image->document().picture());
  const std::string noFolder = tempPath("no/such/folder/x.png");
  dialogs.saveAnswers.push_back(SaveChoice{noFolder, png});
  messenger.messages.clear();
  // Save As into a missing folder fails with one message, and the next plain Save still goes back
  // to kept.png.
  EXPECT_FALSE(window->saveActiveImageAs());
  ASSERT_EQ(messenger.messages.size(), 1u);
  EXPECT_EQ(messenger.messages[0].text.rfind("Could not save file: ", 0), 0u);

  // Without write permission on the folder, the file in it cannot be replaced by an ordinary user.
  QFile::setPermissions(QString::fromStdString(tempDir), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
  const bool savedIntoReadOnly = window->saveActiveImage();  // back into kept.png, no dialog
  // Restored before any check, so a failing expectation cannot leave the folder unwritable.
  QFile::setPermissions(QString::fromStdString(tempDir),
                        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  if (!savedIntoReadOnly) {  // root may write anyway; then there is nothing to check
    EXPECT_EQ(fileBytes(target), before);
  }
  // Only kept.png reached the recent list; the failed saves added nothing.
  EXPECT_EQ(window->recentFiles().fileCount(), 1);
}

TEST_F(FileCommandsTest, RecentFilesMenuShowsTheListNewestFirstAndOpensTheListedFile) {
  QMenu* file = window->menuBar()->actions().at(0)->menu();
  std::vector<QAction*> items;
  for (QAction* action : file->actions()) {
    // Entries are found by the prefix of their object name; the separator shares the prefix and is
    // found separately below.
    if (action->objectName().startsWith("mnuMRU") && !action->isSeparator()) items.push_back(action);
  }
  // There are four recent-file entries, all hidden while the list is empty.
  ASSERT_EQ(items.size(), 4u);
  QAction* separator = nullptr;
  for (QAction* action : file->actions()) {
    if (action->objectName() == "mnuMRUSeparator") separator = action;
  }
  ASSERT_NE(separator, nullptr);
  for (QAction* item : items) EXPECT_FALSE(item->isVisible());
  EXPECT_FALSE(separator->isVisible());

  // Five files go into four entries, newest first: 5.png is first, 1.png drops off, and entry 4
  // holds 2.png.
  for (int i = 1; i <= 5; ++i) window->addRecentFile(tempPath(std::to_string(i).append(".png")));
  EXPECT_TRUE(separator->isVisible());
  for (int i = 0; i < 4; ++i) {
    EXPECT_TRUE(items[static_cast<size_t>(i)]->isVisible());
    EXPECT_EQ(items[static_cast<size_t>(i)]->text().toStdString(), window->recentFiles().menuCaption(i + 1));
  }
  EXPECT_EQ(window->recentFiles().file(1), tempPath("5.png"));
  EXPECT_EQ(window->recentFiles().file(4), tempPath("2.png"));

  // Choosing an entry opens that file; no dialog is shown.
  QImage small(7, 5, QImage::Format_RGB32);
  small.fill(qRgb(20, 40, 60));
  // Only the third entry's file, 3.png, is written, so 2.png in entry 4 is still missing for the
  // last check.
  ASSERT_TRUE(small.save(QString::fromStdString(window->recentFiles().file(3))));
  items[2]->trigger();
  EXPECT_TRUE(dialogs.prefills.empty());
  ASSERT_EQ(window->openImageCount(), 1);
  ImageWindow* opened = window->imageWindows().front();
  EXPECT_EQ(opened->filePath(), tempPath("3.png"));
  EXPECT_EQ(opened->document().width(), 7);
  // Opening from the list moves that file to the top.
  EXPECT_EQ(window->recentFiles().file(1), tempPath("3.png"));

  // An entry whose file has gone says why and opens nothing.
  items[3]->trigger();
  // Still one image: the missing 2.png opened nothing.
  EXPECT_EQ(window->openImageCount(), 1);
  ASSERT_EQ(messenger.messages.size(), 1u);
  EXPECT_EQ(messenger.messages[0].text.rfind("Could not load file: ", 0), 0u);
}

TEST_F(FileCommandsTest, RecentFilesAreSavedAtCloseAndLoadedAtStart) {
  window->addRecentFile("/pictures/a.png");
  window->addRecentFile("/pictures/b.png");
  // The list added before restart must come back in the same order, with b.png as the newest.
  restart();
  EXPECT_EQ(window->recentFiles().fileCount(), 2);
  EXPECT_EQ(window->recentFiles().file(1), "/pictures/b.png");
}

TEST_F(FileCommandsTest, DamagedSettingsStoreDoesNotStopTheProgram) {
  const auto value = [](const char* name) { return std::string(kRecentFilesKey).append(name); };
  // An oversized maximum, a negative count and a very long name; the program must still start, and
  // the count must stay within its maximum.
  settingsStore.numbers[value("/MaxCount")] = 2000000000;
  settingsStore.numbers[value("/Count")] = -7;
  settingsStore.texts[value("/File1")] = std::string(100000, 'x');
  restart();
  EXPECT_TRUE(window->isVisible());
  EXPECT_LE(window->recentFiles().fileCount(), window->recentFiles().maxFileCount());
  window->newImage();
  EXPECT_EQ(window->openImageCount(), 1);
}

TEST_F(FileCommandsTest, PrintWithoutPrinterWritesAPdf) {
  window->newImage();
  dialogs.printFile = tempPath("print.pdf");
  trigger("&File", "Print");
  // With printFile set, printing writes to that file, and the output must begin with the PDF
  // header.
  EXPECT_TRUE(fileBytes(*dialogs.printFile).startsWith("%PDF"));
}

}  // namespace
}  // namespace zefrin::testing
