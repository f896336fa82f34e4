/*
 * Checks the question asked before a changed image is closed, from the File menu's Close item and
 * from closing the main window. An unchanged image closes without a message, Cancel keeps the
 * window, No discards it, and Yes closes it only after a save that succeeds. Each test queues
 * answers in the fixture's messenger and save dialog before triggering the command. It then checks
 * the number of open images, the messages shown and the files written.
 */
#include <QFileInfo>

#include "app_fixture.h"

namespace zefrin::testing {
namespace {

using CloseQuestionTest = AppTest;

// The exact text expected for the first new image each test opens.
const std::string kQuestion = "The image 'Image 1' has been changed.\n\nDo you want to save it?";

// Writing one pixel is enough to make closing ask, as the tests below rely on.
void changePicture(ImageWindow* image) { image->document().picture().setPixel(2, 2, rgb(9, 8, 7)); }

TEST_F(CloseQuestionTest, UnchangedWindowClosesWithoutAsking) {
  window->newImage();
  trigger("&File", "&Close");
  EXPECT_EQ(window->openImageCount(), 0);
  EXPECT_TRUE(messenger.messages.empty());
}

TEST_F(CloseQuestionTest, CancelKeepsTheWindowNoClosesIt) {
  ImageWindow* image = window->newImage();
  changePicture(image);
  // Answers are taken in order, one per question; one Cancel answers the single question this
  // close asks.
  messenger.answers = {Answer::Cancel};
  trigger("&File", "&Close");
  EXPECT_EQ(messenger.texts(), std::vector<std::string>{kQuestion});
  EXPECT_EQ(window->openImageCount(), 1);
  // The image is still changed, so the second close asks again and No lets it close without
  // saving.
  messenger.answers = {Answer::No};
  trigger("&File", "&Close");
  EXPECT_EQ(window->openImageCount(), 0);
}

TEST_F(CloseQuestionTest, YesWithCancelledOrFailedSaveKeepsTheWindowAndItsPicture) {
  ImageWindow* image = window->newImage();
  image->document().beginUndoStep();
  image->document().picture().setPixel(4, 4, rgb(1, 2, 3));
  messenger.answers = {Answer::Yes};
  // An empty choice makes the save dialog come back cancelled, so Yes leads to no save and the
  // window stays with its pixel.
  dialogs.saveAnswers.push_back(std::nullopt);
  trigger("&File", "&Close");
  EXPECT_EQ(window->openImageCount(), 1);
  EXPECT_EQ(image->document().picture().getPixel(4, 4), rgb(1, 2, 3));

  messenger.answers = {Answer::Yes};
  // A path under folders that do not exist makes the write fail, which must also keep the window
  // open.
  dialogs.saveAnswers.push_back(SaveChoice{tempPath("no/such/dir/x.png"), 0});
  trigger("&File", "&Close");
  EXPECT_EQ(window->openImageCount(), 1);

  messenger.answers = {Answer::Yes};
  dialogs.saveAnswers.push_back(SaveChoice{tempPath("saved.png"), 0});
  trigger("&File", "&Close");
  EXPECT_EQ(window->openImageCount(), 0);
  // Only this third attempt, into the temporary folder, writes the file and lets the window close.
  EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(tempPath("saved.png"))));
}

TEST_F(CloseQuestionTest, ClosingTheMainWindowHonoursCancelAndSavesRecentFiles) {
  changePicture(window->newImage());
  // Added before the cancelled close, so the check below shows the recent files reach the settings
  // store even when closing is refused.
  window->addRecentFile("/pictures/kept.png");
  messenger.answers = {Answer::Cancel};
  // close() returns false when the question is cancelled, and the window stays visible.
  EXPECT_FALSE(window->close());
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(window->openImageCount(), 1);
  EXPECT_EQ(settingsStore.texts[std::string(kRecentFilesKey) + "/File1"], "/pictures/kept.png");
  messenger.answers = {Answer::No};
  EXPECT_TRUE(window->close());
  EXPECT_EQ(window->openImageCount(), 0);
}

}  // namespace
}  // namespace zefrin::testing
