// Pictures the desktop program saves carry the recipe of their last run, and
// zefrin-render draws the same picture from it; settings files keep presets.
#include <QImage>
#include <fstream>

#include "app_fixture.h"
#include "cli/render_job.h"
#include "cli/render_options.h"

namespace zefrin::testing {
namespace {

// Adds a helper that draws and saves, for the tests that need a PNG carrying a recipe.
class RecipeCommandsTest : public AppTest {
 protected:
  // Go in a fresh image, then "Save As" PNG.
  ImageWindow* drawAndSave(const std::string& name) {
    ImageWindow* image = window->newImage();
    toolButton("start")->trigger();
    // The first Save As gets no answer, as a cancelled dialog would give, and its result is
    // ignored; the second, with a PNG path and the PNG filter, must succeed.
    dialogs.saveAnswers.push_back(std::nullopt);
    window->saveActiveImageAs();
    dialogs.saveAnswers.push_back(SaveChoice{tempPath(name), dialogs.saveFilterIndex("PNG")});
    // On failure the last message text is printed to show why saving failed.
    EXPECT_TRUE(window->saveActiveImageAs()) << messenger.texts().back();
    return image;
  }
};

// zefrin-render --recipe, in-process.
RasterImage redraw(const std::string& picture) {
  // The output path only has to parse: the comparison reads the job's document.
  const std::vector<std::string_view> args{"--recipe", picture, "-o", "unused.png"};
  const RenderOptions options = parseRenderOptions(args);
  NoProgress progress;
  RenderJob job(options, progress);
  EXPECT_TRUE(job.run());
  // The persistent raster is the one compared by equality against the desktop's raster.
  return job.document().picture().persistentRaster();
}

TEST_F(RecipeCommandsTest, ZefrinRenderRedrawsWhatTheDesktopDrewInEveryMode) {
  // Each case names its PNG, changes the settings after defaults are applied, and says whether
  // smooth lines are on.
  struct Case {
    const char* name;
    std::function<void(GenerationSettings&)> set;
    bool smooth = false;
  };
  const Case cases[] = {
      {"random.png",
       [](GenerationSettings& s) {
         s.pattern = 0;
         s.patternParameter1 = 40;
       }},
      {"spider-smooth.png",
       [](GenerationSettings& s) {
         s.pattern = 15;
         s.lineWidth = 2;
       },
       true},
      {"outlines.png",
       [](GenerationSettings& s) {
         s.mode = GenerationMode::MultiOutline;
         s.outlineCount = 7;
       }},
      {"complex.png",
       [](GenerationSettings& s) {
         s.mode = GenerationMode::Complex;
         s.firstShape = 3;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Settings are reset and defaults applied each time so one case's changes cannot leak into the
    // next; smooth lines belong to the window, so they are set every time too.
    window->settings() = GenerationSettings{};
    applyDefaults(window->settings());
    window->settings().imageWidth = 160;
    window->settings().imageHeight = 120;
    c.set(window->settings());
    window->setSmoothLines(c.smooth);
    ImageWindow* image = drawAndSave(c.name);
    const RasterImage& drawn = image->document().picture().persistentRaster();
    // The recipe stored in the saved PNG must reproduce the desktop's pixels exactly, in every
    // mode listed.
    EXPECT_TRUE(redraw(tempPath(c.name)) == drawn);
  }
}

TEST_F(RecipeCommandsTest, SettingsFilesKeepPresetsAndDamagedOnesChangeNothing) {
  GenerationSettings& settings = window->settings();
  settings.pattern = 15;
  settings.columnCount = 77;
  // Values away from the defaults, plus a sixteen-colour palette and smooth lines, so the reload
  // can be told apart from the changes made after saving.
  settings.backgroundColour = 0x102030;
  window->state().generator.colours().makeSixteen();
  window->setSmoothLines(true);
  const GenerationSettings saved = settings;
  const std::vector<Colour> savedColours = window->state().generator.colours().colours();
  // The answer has no extension; the check below shows saving adds .zefrin.
  dialogs.saveAnswers.push_back(SaveChoice{tempPath("preset"), 0});
  trigger("&File", "Save settings…");
  std::ifstream file(tempPath("preset.zefrin"));
  ASSERT_TRUE(file.good()) << "the .zefrin extension is added";

  // Changed after saving so that loading has something to undo.
  settings.pattern = 3;
  settings.columnCount = 20;
  window->state().generator.colours().makeEight();
  window->setSmoothLines(false);
  dialogs.openAnswers.push_back(tempPath("preset.zefrin"));
  trigger("&File", "Load settings…");
  // Loading restores the settings, the palette, smooth lines and the menu check that mirrors
  // smooth lines.
  EXPECT_EQ(settings, saved);
  EXPECT_EQ(window->state().generator.colours().colours(), savedColours);
  EXPECT_TRUE(window->smoothLines());
  EXPECT_TRUE(menuItem("&View", "&Smooth Lines")->isChecked());

  // A file with a version line but unreadable values is refused whole: the settings stay as
  // loaded, and exactly one message says so.
  std::ofstream(tempPath("damaged.zefrin")) << "version = 1\nfuncs = 9\ncontup = lots\n";
  dialogs.openAnswers.push_back(tempPath("damaged.zefrin"));
  messenger.messages.clear();
  trigger("&File", "Load settings…");
  EXPECT_EQ(settings, saved);
  ASSERT_EQ(messenger.messages.size(), 1u);
  EXPECT_NE(messenger.messages[0].text.find("are damaged"), std::string::npos) << messenger.messages[0].text;
  EXPECT_NE(messenger.messages[0].text.find("nothing was changed"), std::string::npos);

  // A picture larger than the desktop's limit (not the command line's) is
  // refused, and the message says where the desktop raises it.
  window->applyPreferences(60, 512, 1);
  // 1200 x 1000 is 1,200,000 pixels, above the 1000000 the refusal names, so loading fails and the
  // settings stay as they were.
  std::ofstream(tempPath("large.zefrin")) << "version = 1\nimagewidth = 1200\nimageheight = 1000\n";
  dialogs.openAnswers.push_back(tempPath("large.zefrin"));
  messenger.messages.clear();
  trigger("&File", "Load settings…");
  EXPECT_EQ(settings, saved);
  ASSERT_EQ(messenger.messages.size(), 1u);
  const std::string& refusal = messenger.messages[0].text;
  EXPECT_NE(refusal.find("allows 1000000 pixels"), std::string::npos) << refusal;
  EXPECT_NE(refusal.find("Preferences > \"Largest picture\""), std::string::npos) << refusal;
  // The refusal points to the desktop preference, never to the command-line option.
  EXPECT_EQ(refusal.find("--max-pixels"), std::string::npos) << refusal;
}

TEST_F(RecipeCommandsTest, LoadingSettingsFromAPictureTakesItsLastRun) {
  window->settings().pattern = 15;
  window->settings().columnCount = 33;
  // Pattern 15 and 33 columns go into the PNG's recipe; they are changed afterwards so the load
  // shows its effect.
  drawAndSave("spider.png");
  window->settings().pattern = 4;
  window->settings().columnCount = 50;
  dialogs.openAnswers.push_back(tempPath("spider.png"));
  trigger("&File", "Load settings from picture…");
  EXPECT_EQ(window->settings().pattern, 15);
  EXPECT_EQ(window->settings().columnCount, 33);

  // A picture from elsewhere holds none: said, nothing changed.
  QImage(10, 10, QImage::Format_RGB32).save(QString::fromStdString(tempPath("foreign.png")));
  dialogs.openAnswers.push_back(tempPath("foreign.png"));
  messenger.messages.clear();
  trigger("&File", "Load settings from picture…");
  EXPECT_EQ(window->settings().pattern, 15);
  ASSERT_EQ(messenger.messages.size(), 1u);
  EXPECT_NE(messenger.messages[0].text.find("holds no Zefrin settings"), std::string::npos);
}

}  // namespace
}  // namespace zefrin::testing
