// Nothing a user makes is lost: closing asks once about every unsaved
// picture, autosave keeps copies of them, and after a crash the next start
// brings them back.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QTest>
#include <QSpinBox>
#include <QTimer>

#include "ui/status_bar.h"
#include "app_fixture.h"
#include "support/fake_clock.h"

namespace zefrin::testing {
namespace {

class WorkNeverLostTest : public AppTest {
 protected:
  // The fake clock is installed before the base setup runs, so whatever that setup builds from
  // `clock` reads this clock; `autosaveNow` only works because the tests can move this clock
  // forward by hand.
  void SetUp() override {
    clock = &fakeClock;
    AppTest::SetUp();
  }
  // The same folder is handed to every window that `crashAndStartAgain` builds, so a later start
  // finds the sessions an earlier one left behind.
  std::string recoveryRoot() const { return tempDir + "/recovery"; }
  // The files in every session folder under the recovery root.
  std::vector<std::string> recoveryFiles() const {
    std::vector<std::string> files;
    QDir root(QString::fromStdString(recoveryRoot()));
    for (const QString& session : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
      for (const QString& file : QDir(root.filePath(session)).entryList(QDir::Files)) {
        // A session folder that holds only its lock counts as empty. File names come back in the
        // order `entryList` gives, which for a `QDir` built this way is by name, so
        // "picture-2.info" sorts before "picture-2.png".
        if (file != QLatin1String("lock")) files.push_back(file.toStdString());
      }
    }
    return files;
  }
  // One autosave round, as the timer would start it once the interval passed.
  void autosaveNow() {
    // 61 seconds always passes the interval the tests rely on, since the 30 seconds in the second
    // test are not enough. `waitForWrites` makes the copies reach the disk before the test looks
    // at the folder.
    fakeClock.ms += 61'000;
    window->autosaver().tick();
    window->autosaver().waitForWrites();
  }
  // `beginUndoStep` comes before the fill so the change counts as an edit and the picture becomes
  // unsaved. That makes it one that closing asks about and autosave copies, unlike a picture from
  // a bare `newImage`.
  ImageWindow* changedImage(Colour colour) {
    ImageWindow* image = window->newImage();
    image->document().beginUndoStep();
    image->document().picture().fillRect(RectI{10, 10, 60, 40}, colour);
    return image;
  }
  // What a crash leaves: the program gone without its clean exit.
  void crashAndStartAgain() {
    // Destroying the window without calling `close()` skips the clean exit, so the session folder
    // and its copies stay on disk for the new window to find under the same recovery root.
    window.reset();
    window = std::make_unique<MainWindow>(AppSeams{messenger, dialogs, settingsStore, clock, recoveryRoot()});
    window->show();
  }

  FakeClock fakeClock;
};

TEST_F(WorkNeverLostTest, ClosingAsksOnceAboutEveryUnsavedPicture) {
  // Image 1 is left out of the question, while Images 2 and 3 are listed in the order they were
  // made.
  window->newImage();  // unchanged: never asked about
  changedImage(rgb(255, 0, 0));
  changedImage(rgb(0, 0, 255));
  const std::string question =
      "These pictures have unsaved changes:\n\n    Image 2\n    Image 3\n\nSave them before Zefrin closes?";
  // Cancel stops the closing at once, so all three windows are still open.
  messenger.answers = {Answer::Cancel};
  EXPECT_FALSE(window->close());
  EXPECT_EQ(messenger.texts(), std::vector<std::string>{question});
  EXPECT_EQ(window->openImageCount(), 3);

  // Save All: the second save is cancelled, so the closing stops there and
  // what was saved stays saved.
  messenger.answers = {Answer::Yes};
  // Yes means Save All. The first save dialog writes Image 2 to two.png, and the second returns
  // nothing, which cancels the save of Image 3 and makes `close()` return false.
  dialogs.saveAnswers = {SaveChoice{tempPath("two.png"), 0}, std::nullopt};
  EXPECT_FALSE(window->close());
  EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(tempPath("two.png"))));
  EXPECT_EQ(window->openImageCount(), 3);

  // Only the one left unsaved is asked about now, with the usual question.
  messenger.messages.clear();
  messenger.answers = {Answer::No};
  // With one unsaved picture left, the single-picture question is asked instead of the list. No
  // discards it, and the closing then removes all three windows, including the unchanged one.
  EXPECT_TRUE(window->close());
  EXPECT_EQ(messenger.texts(),
            std::vector<std::string>{"The image 'Image 3' has been changed.\n\nDo you want to save it?"});
  EXPECT_EQ(window->openImageCount(), 0);
}

TEST_F(WorkNeverLostTest, AutosaveCopiesUnsavedPicturesOnlyAndACleanExitRemovesThem) {
  // Image 1 stays unchanged, so only the second image is copied; the expected copy names carry its
  // number, 2.
  window->newImage();
  ImageWindow* changed = changedImage(rgb(0, 128, 0));
  fakeClock.ms += 30'000;
  window->autosaver().tick();  // before the interval: nothing yet
  window->autosaver().waitForWrites();
  EXPECT_TRUE(recoveryFiles().empty());
  autosaveNow();
  // Each copied picture leaves two files, a `.png` with the pixels and a `.info` beside it.
  EXPECT_EQ(recoveryFiles(), (std::vector<std::string>{"picture-2.info", "picture-2.png"}));

  // Saved: its copy goes at the next round.
  dialogs.saveAnswers = {SaveChoice{tempPath("kept.png"), 0}};
  trigger("&File", "Save &As…");
  ASSERT_FALSE(changed->document().isDirty());
  autosaveNow();
  EXPECT_TRUE(recoveryFiles().empty());

  // Changed again, then closed without saving: its copy goes with it.
  changed->document().beginUndoStep();
  changed->document().picture().setPixel(1, 1, rgb(1, 1, 1));
  autosaveNow();
  // Two files means the one changed picture has been copied again after its save.
  EXPECT_EQ(recoveryFiles().size(), 2u);
  messenger.answers = {Answer::No};
  changed->close();
  EXPECT_TRUE(recoveryFiles().empty());

  changedImage(rgb(9, 9, 9));
  autosaveNow();
  EXPECT_EQ(recoveryFiles().size(), 2u);
  messenger.answers = {Answer::No};
  ASSERT_TRUE(window->close());
  // Both the copies and the session folder itself (lock included) are gone, and a later tick does
  // not create a new one.
  autosaveNow();  // a tick of the timer after the exit writes nothing
  EXPECT_TRUE(QDir(QString::fromStdString(recoveryRoot())).entryList(QDir::Dirs | QDir::NoDotAndDotDot).isEmpty())
      << "a clean exit leaves no session behind";
}

TEST_F(WorkNeverLostTest, AfterACrashTheNextStartRestoresThePicturesAsUnsaved) {
  ImageWindow* fresh = changedImage(rgb(200, 100, 50));
  fresh->document().recipe = "a recipe";
  // The pixels are captured now, after the edit, so the comparison after the restore checks the
  // edited state.
  const RasterImage freshPixels = std::as_const(fresh->document()).picture().persistentRaster();
  // A picture that came from a file keeps its file.
  ImageWindow* fromFile = changedImage(rgb(10, 20, 30));
  dialogs.saveAnswers = {SaveChoice{tempPath("drawing.png"), 0}};
  trigger("&File", "Save &As…");
  // The picture saved as drawing.png is edited again, so it is unsaved once more and autosave
  // copies it together with its file name.
  fromFile->document().beginUndoStep();
  fromFile->document().picture().setPixel(2, 2, rgb(250, 250, 250));
  const RasterImage fromFilePixels = std::as_const(fromFile->document()).picture().persistentRaster();
  autosaveNow();

  crashAndStartAgain();
  std::vector<size_t> offered;
  // The hook stands in for the recovery dialog. Later restores nothing, which is why
  // `offerRecovery` returns 0, and it keeps the session; {2} means one session was offered,
  // holding two pictures.
  window->chooseRecovery = [&](const std::vector<AbandonedSession>& sessions) {
    for (const AbandonedSession& s : sessions) offered.push_back(s.pictures.size());
    return RecoveryChoice::Later;
  };
  EXPECT_EQ(window->offerRecovery(), 0);
  EXPECT_EQ(offered, std::vector<size_t>{2});
  EXPECT_EQ(window->openImageCount(), 0);

  // Later left the copies in place, so the next start offers the same two pictures again.
  crashAndStartAgain();  // Later: offered again at the next start
  window->chooseRecovery = [](const std::vector<AbandonedSession>&) { return RecoveryChoice::Restore; };
  ASSERT_EQ(window->offerRecovery(), 2);
  ASSERT_EQ(window->openImageCount(), 2);
  std::map<std::string, ImageWindow*> byTitle;
  // The windows are found by title because the test does not rely on the order in which restored
  // pictures open.
  for (ImageWindow* image : window->imageWindows()) byTitle[image->document().title()] = image;
  ASSERT_EQ(byTitle.count("Image 1"), 1u);
  ASSERT_EQ(byTitle.count("drawing.png"), 1u);
  const ImageDocument& restored = byTitle["Image 1"]->document();
  EXPECT_EQ(restored.picture().persistentRaster(), freshPixels);
  EXPECT_TRUE(restored.isDirty());
  EXPECT_EQ(restored.recipe, "a recipe");
  EXPECT_EQ(byTitle["drawing.png"]->document().picture().persistentRaster(), fromFilePixels);
  EXPECT_EQ(byTitle["drawing.png"]->document().fileName(), tempPath("drawing.png"));
  // New pictures are numbered after the titles already restored, so the next one is Image 2 and
  // does not clash with Image 1.
  EXPECT_EQ(window->newImage()->document().title(), "Image 2") << "numbered after the restored Image 1";

  // The restored pictures are this program's copies now; Discard after the
  // next crash removes them for good.
  crashAndStartAgain();
  window->chooseRecovery = [](const std::vector<AbandonedSession>&) { return RecoveryChoice::Discard; };
  // Discard restores nothing and deletes the session. The next start then has nothing to offer, so
  // the hook that fails the test must never be called.
  EXPECT_EQ(window->offerRecovery(), 0);
  crashAndStartAgain();
  window->chooseRecovery = [](const std::vector<AbandonedSession>&) -> RecoveryChoice {
    ADD_FAILURE() << "nothing is left to offer";
    return RecoveryChoice::Later;
  };
  EXPECT_EQ(window->offerRecovery(), 0);
}

// Whatever goes wrong while the worker writes a copy (memory running out in
// the encoder, say) comes back to the window as a status line.
TEST_F(WorkNeverLostTest, AWorkerThatRunsOutOfMemoryGivesAStatusLineNotAnEnd) {
  // The writer takes the place of the real copy writer and returns its error text, where an empty
  // string means success (`writePicture` below is expected to return ""). Throwing `bad_alloc`
  // checks that the error is caught and reported, not passed on.
  window->autosaver().setCopyWriter([](const std::string&, int32_t, const RasterImage&, const std::string&,
                                       const RecoveryInfo&) -> std::string { throw std::bad_alloc(); });
  changedImage(rgb(1, 2, 3));
  autosaveNow();
  EXPECT_EQ(window->statusPanes().statusLabel()->text().trimmed().toStdString(),
            "Autosave could not write a copy: there is not enough memory to write it");
  EXPECT_TRUE(messenger.messages.empty()) << "never a stop";
  // A failed write leaves no half-written copy in the folder.
  EXPECT_TRUE(recoveryFiles().empty());
}

TEST_F(WorkNeverLostTest, ARecoveryFolderThatCannotBeWrittenGivesOneStatusLine) {
  // A plain file named "blocked" makes the path blocked/recovery impossible to create as a folder,
  // so every write of the session fails.
  QFile blocker(QString::fromStdString(tempPath("blocked")));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  window.reset();
  window = std::make_unique<MainWindow>(
      AppSeams{messenger, dialogs, settingsStore, clock, tempPath("blocked") + "/recovery"});
  window->show();
  changedImage(rgb(1, 2, 3));
  autosaveNow();
  const std::string status = window->statusPanes().statusLabel()->text().toStdString();
  // An `rfind` at position 0 tests that the status line starts with this text; the rest of the
  // line can vary.
  EXPECT_EQ(status.rfind("Autosave could not write its copies", 0), 0u) << status;
  EXPECT_TRUE(messenger.messages.empty()) << "never a stop";
  window->statusPanes().statusLabel()->clear();
  autosaveNow();
  // After the label is cleared by hand, a second failing round must not set it again, so the
  // failure is reported only once.
  EXPECT_TRUE(window->statusPanes().statusLabel()->text().isEmpty()) << "said once";
}

TEST_F(WorkNeverLostTest, PreferencesSetTheAutosaveIntervalAndTheUndoMemoryForTheNextStartToo) {
  ImageWindow* image = window->newImage();
  bool shown = false;
  // `trigger` blocks while the modal preferences dialog runs its own event loop. The zero-delay
  // shot fires inside that loop, fills in the spin boxes and accepts, and `shown` proves the
  // dialog really appeared.
  QTimer::singleShot(0, window.get(), [&shown] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!dialog) return;
    shown = true;
    dialog->findChild<QSpinBox*>(QStringLiteral("autosaveSeconds"))->setValue(5);
    dialog->findChild<QSpinBox*>(QStringLiteral("undoMegabytes"))->setValue(16);
    dialog->findChild<QSpinBox*>(QStringLiteral("largestPictureMegapixels"))->setValue(1);
    dialog->accept();
  });
  trigger("&Options", "&Preferences…");
  ASSERT_TRUE(shown);
  EXPECT_EQ(window->autosaver().intervalSeconds(), 5);
  // 16 << 20 is 16,777,216 bytes, the 16 megabytes entered. The budget applies to a picture that
  // was already open, not only to new ones.
  EXPECT_EQ(image->document().history().budget(), size_t{16} << 20);
  // 1 megapixel becomes 1,000,000 pixels.
  EXPECT_EQ(window->pictureBudget().maxPixels, 1'000'000);
  restart();
  EXPECT_EQ(window->autosaver().intervalSeconds(), 5);
  EXPECT_EQ(window->newImage()->document().history().budget(), size_t{16} << 20);

  // A picture above the largest one allowed is refused, with the limit named.
  window->settings().imageWidth = 1200;
  window->settings().imageHeight = 1000;
  dialogs.saveAnswers = {SaveChoice{tempPath("large.png"), 0}};
  window->newImage();
  trigger("&File", "Save &As…");
  messenger.messages.clear();
  const int before = window->openImageCount();
  window->openImageFile(tempPath("large.png"));
  EXPECT_EQ(window->openImageCount(), before);
  ASSERT_EQ(messenger.messages.size(), 1u);
  EXPECT_NE(messenger.messages.front().text.find("1000000"), std::string::npos) << messenger.messages.front().text;
  EXPECT_NE(messenger.messages.front().text.find("Preferences > \"Largest picture\""), std::string::npos)
      << messenger.messages.front().text;
}

TEST_F(WorkNeverLostTest, TheProgramStartsWithANewPictureUnlessItOpensOrRestoresOthers) {
  // With no files to open and nothing to restore, the start makes one unchanged Image 1.
  window->openAtStart({}, true);
  ASSERT_EQ(window->openImageCount(), 1);
  EXPECT_EQ(window->imageWindows().front()->document().title(), "Image 1");
  EXPECT_FALSE(window->imageWindows().front()->document().isDirty());

  dialogs.saveAnswers = {SaveChoice{tempPath("start.png"), 0}};
  trigger("&File", "Save &As…");
  restart();
  window->openAtStart({tempPath("start.png")}, true);
  ASSERT_EQ(window->openImageCount(), 1);
  EXPECT_EQ(window->imageWindows().front()->document().title(), "start.png");

  changedImage(rgb(5, 6, 7));
  autosaveNow();
  crashAndStartAgain();
  window->chooseRecovery = [](const std::vector<AbandonedSession>&) { return RecoveryChoice::Restore; };
  window->openAtStart({}, true);
  // A restored picture takes the place of the new one that an empty start would otherwise make.
  ASSERT_EQ(window->openImageCount(), 1) << "the restored picture, no new one beside it";
  EXPECT_TRUE(window->imageWindows().front()->document().isDirty());
}

TEST_F(WorkNeverLostTest, TheRecoveryDialogShowsEachPictureAndReturnRestores) {
  const std::string session = tempPath("session");
  QDir().mkpath(QString::fromStdString(session));
  // The session is built by hand with `writePicture` so the dialog can be tested without an
  // autosave round; an empty return means the copy was written.
  ASSERT_EQ(RecoveryFolder::writePicture(session, 1, RasterImage(40, 30, pixelFromColour(rgb(9, 90, 200))), "",
                                         RecoveryInfo{"Image 4", "", 0}),
            "");
  const std::vector<AbandonedSession> sessions{
      {session, {{session + "/picture-1.png", RecoveryInfo{"Image 4", "", 0}}}}};
  // A fresh dialog is made for each key, because a key press closes the dialog. Return chooses
  // Restore and Escape chooses Later.
  for (const auto& [key, expected] :
       {std::pair{Qt::Key_Return, RecoveryChoice::Restore}, std::pair{Qt::Key_Escape, RecoveryChoice::Later}}) {
    RecoveryDialog dialog(sessions, window.get());
    auto* list = dialog.findChild<QListWidget*>(QStringLiteral("recoveredPictures"));
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->count(), 1);
    // Each list entry shows the title, then on a new line when it was copied.
    EXPECT_TRUE(list->item(0)->text().startsWith(QStringLiteral("Image 4\ncopied ")));
    EXPECT_FALSE(list->item(0)->icon().isNull()) << "a thumbnail";
    dialog.show();
    QTest::keyClick(&dialog, key);
    EXPECT_EQ(dialog.choice(), expected);
  }
}

}  // namespace
}  // namespace zefrin::testing
