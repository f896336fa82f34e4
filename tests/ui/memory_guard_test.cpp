// Memory running out in the middle of a command never ends the program: the
// command says "Not enough memory for ..." and the picture, its size and its
// undo history are as they were. Each command is made to fail at its first
// large allocation, then its second, and so on until it runs through.
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QScrollBar>
#include <array>
#include <functional>

#include "ui/guarded_application.h"
#include "ui/image_commands.h"
#include "ui/memory_guard.h"
#include "ui/rotate_window.h"
#include "app_fixture.h"
#include "failing_allocations.h"
#include "ui/imaging/combination_dialog.h"
#include "ui/imaging/new_size_dialog.h"
#include "platform/seams/clipboard.h"

namespace zefrin::testing {
namespace {

class HeldClipboard final : public Clipboard {
 public:
  bool putBitmap(const RasterImage& picture) override {
    held = picture;
    return true;
  }
  bool readBitmap(RasterImage& picture, std::string&) override {
    picture = held;
    return true;
  }
  bool holdsPicture() override { return true; }
  RasterImage held;
};

class MemoryGuardTest : public AppTest {
 protected:
  // A picture large enough that its memory counts as a large allocation,
  // with one undo step behind it and a change not yet closed into a step,
  // large enough that the step for it is a large allocation too.
  ImageWindow* paintedImage() {
    window->settings().imageWidth = 1000;
    window->settings().imageHeight = 700;
    ImageWindow* image = window->newImage();
    Picture& picture = image->document().picture();
    for (int32_t y = 0; y < 700; y += 7) picture.fillRect(RectI{0, y, 1000, y + 3}, rgb(y % 256, 90, 200));
    image->document().beginUndoStep();
    picture.fillRect(RectI{0, 100, 1000, 500}, rgb(250, 10, 10));
    image->document().setSelection(50, 40, 950, 660);
    return image;
  }

  // Runs `command` failing at its 1st, 2nd, ... large allocation until it
  // runs through with none failing, each time after `prepare`. A failure
  // it said must come with a message, and then `unchanged` checks what must
  // hold; one it could do without (the selection frame's screen copy, a
  // vector's shrink_to_fit) leaves no message. Returns how many it said.
  int failEachLargeAllocationOf(const std::function<void()>& prepare, const std::function<void()>& command,
                                const std::function<void()>& unchanged) {
    int said = 0;
    for (int32_t nth = 1; nth <= 60; ++nth) {
      SCOPED_TRACE("failing large allocation " + std::to_string(nth));
      prepare();
      messenger.messages.clear();
      bool fired = false;
      {
        LargeAllocationFailure failure(nth);
        command();
        fired = failure.fired();
      }
      if (!fired) return said;
      if (messenger.messages.empty()) continue;
      ++said;
      EXPECT_EQ(messenger.messages.size(), 1u);
      EXPECT_NE(messenger.messages.back().text.find("enough memory"), std::string::npos)
          << messenger.messages.back().text;
      unchanged();
    }
    ADD_FAILURE() << "the command never ran through";
    return said;
  }

  HeldClipboard clipboard;

  // Checks that the picture is as `before`, with its selection and a history
  // whose Undo takes back the earlier change and whose Redo brings it again.
  void expectAsBefore(ImageWindow& image, const RasterImage& before, const SelectionArea& selection, size_t undoSteps) {
    ImageDocument& doc = image.document();
    EXPECT_EQ(doc.picture().persistentRaster(), before);
    const SelectionArea now = doc.selection();
    EXPECT_EQ((std::array{now.left, now.top, now.width, now.height}),
              (std::array{selection.left, selection.top, selection.width, selection.height}));
    EXPECT_EQ(window->settings().imageWidth, before.width());
    EXPECT_EQ(doc.undoStepCount(), undoSteps);
    EXPECT_FALSE(doc.canRedo());
    ASSERT_TRUE(doc.undo(window->settings()));
    EXPECT_NE(doc.picture().persistentRaster(), before);
    ASSERT_TRUE(doc.redo(window->settings()));
    EXPECT_EQ(doc.picture().persistentRaster(), before);
  }
};

TEST_F(MemoryGuardTest, ImageCommandsAndPastesThatRunOutOfMemoryLeaveThePictureAsItWas) {
  window->setClipboard(clipboard);
  clipboard.held = RasterImage(900, 620, pixelFromColour(rgb(10, 20, 30)));
  struct Case {
    const char* name;
    std::function<void()> command;
  };
  const Case cases[] = {
      {"blur", [&] { trigger("&Image", "Blur"); }},
      {"a larger size",
       [&] {
         trigger("&Image", "&Resample...");
         NewSizeDialog* dialog = window->imageCommands().newSizeDialog();
         dialog->widthBox()->setText(QStringLiteral("1100"));
         dialog->heightBox()->setText(QStringLiteral("800"));
         dialog->accept();
       }},
      {"Paste and Add",
       [&] {
         trigger("&Edit", "Paste and Add");
         // No dialog opens when the clipboard's picture could not be read.
         CombinationDialog* dialog = window->pasteAndAddDialog();
         if (dialog && dialog->isVisible()) dialog->accept();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Every attempt starts from a new picture, so the command asks for the
    // same memory in the same order each time.
    ImageWindow* image = nullptr;
    RasterImage before;
    SelectionArea selection;
    size_t steps = 0;
    const auto newPicture = [&] {
      if (image) {
        image->document().markSaved();
        image->close();
      }
      image = paintedImage();
      before = image->document().picture().persistentRaster();
      selection = image->document().selection();
      steps = image->document().undoStepCount();
    };
    const int failures =
        failEachLargeAllocationOf(newPicture, c.command, [&] { expectAsBefore(*image, before, selection, steps); });
    EXPECT_GE(failures, 3);
    // Once memory suffices the command changes the picture as usual.
    EXPECT_NE(image->document().picture().persistentRaster(), before);
    EXPECT_EQ(image->document().undoStepCount(), steps + 1);
    image->document().markSaved();
    image->close();
  }
}

TEST_F(MemoryGuardTest, TransformsAndOpeningThatRunOutOfMemoryOpenNoWindow) {
  ImageWindow* image = paintedImage();
  dialogs.saveAnswers = {SaveChoice{tempPath("large.png"), 0}};
  trigger("&File", "Save &As…");
  const RasterImage before = image->document().picture().persistentRaster();
  trigger("&Tools", "&Rotate and Resize");
  RotateWindow* rotate = window->rotateWindow();
  rotate->button(QStringLiteral("Load original image"), QStringLiteral("Paste selection"))->click();
  ASSERT_TRUE(rotate->source().has_value());
  rotate->rotationBar()->setValue(33);

  struct Case {
    const char* name;
    std::function<void()> command;
  };
  const Case cases[] = {
      {"a rotation", [&] { rotate->button(QStringLiteral("Rotation"), QStringLiteral("GO"))->click(); }},
      {"opening", [&] { window->openImageFile(tempPath("large.png")); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const int32_t windows = window->openImageCount();
    // A window a run that got through opened goes again.
    const auto closeNewWindows = [&] {
      while (window->openImageCount() > windows) {
        auto* newest = dynamic_cast<ImageWindow*>(window->mdiArea()->subWindowList().back());
        newest->document().markSaved();
        newest->close();
      }
    };
    const int failures = failEachLargeAllocationOf(closeNewWindows, c.command, [&] {
      EXPECT_EQ(window->openImageCount(), windows);
      EXPECT_EQ(window->mdiArea()->subWindowList().size(), windows);
      EXPECT_FALSE(rotate->busy());
    });
    EXPECT_GE(failures, 2);
    EXPECT_EQ(window->openImageCount(), windows + 1);
  }
  EXPECT_EQ(image->document().picture().persistentRaster(), before);
}

TEST_F(MemoryGuardTest, SelectionsFarPastThePictureAreRefusedBeforeTheirPixelsAreMade) {
  window->applyPreferences(60, 512, 1);
  ImageWindow* image = window->newImage();
  image->document().setSelection(0, 0, 30000, 30000);
  trigger("&Tools", "&Rotate and Resize");
  RotateWindow* rotate = window->rotateWindow();
  messenger.messages.clear();
  rotate->button(QStringLiteral("Load original image"), QStringLiteral("Paste selection"))->click();
  EXPECT_FALSE(rotate->source().has_value());
  trigger("&Edit", "&Copy");
  ASSERT_EQ(messenger.messages.size(), 2u);
  // A clipboard picture above the budget is not pasted either.
  window->setClipboard(clipboard);
  clipboard.held = RasterImage(1001, 1000);
  trigger("&Edit", "As new Image");
  EXPECT_EQ(window->openImageCount(), 1);
  ASSERT_EQ(messenger.messages.size(), 3u);
  EXPECT_NE(messenger.messages.back().text.find("The picture on the clipboard would be too large (1001 x 1000"),
            std::string::npos)
      << messenger.messages.back().text;
  messenger.messages.pop_back();
  for (const auto& message : messenger.messages) {
    EXPECT_EQ(message.text,
              "The selection would be too large (30000 x 30000 pixels, 900000000 pixels): the memory budget allows "
              "1000000 pixels a picture. Options > Preferences > \"Largest picture\" raises it.");
  }
}

TEST_F(MemoryGuardTest, MemoryRunningOutInAnEventHandlerIsSaidNotFatal) {
  class Failing final : public QObject {
   public:
    bool event(QEvent*) override { throw std::bad_alloc(); }
  };
  Failing failing;
  std::vector<std::string> said;
  static_cast<GuardedApplication*>(QCoreApplication::instance())->setTell([&](const std::string& text) {
    said.push_back(text);
  });
  QEvent event(QEvent::User);
  EXPECT_FALSE(QCoreApplication::sendEvent(&failing, &event));
  static_cast<GuardedApplication*>(QCoreApplication::instance())->setTell({});
  EXPECT_EQ(said, std::vector<std::string>{notEnoughMemoryFor("the last command")});
}

}  // namespace
}  // namespace zefrin::testing
