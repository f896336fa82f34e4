/*
 * Checks that UndoHistory records how a Picture differs from its last checkpoint, restores that
 * difference in both directions, and stays within a byte budget. A history is created alongside a
 * picture and starts from the picture's current pixels. Each checkpoint closes the pending changes
 * into a step, and undo and redo swap stored pixels back into the same picture. The tests cover
 * tiled storage of a small change, size changes, a long seeded run compared against saved
 * snapshots, discarding unfinished changes, and dropping the oldest steps when the budget is
 * exceeded.
 */
#include "document/undo_history.h"

#include <gtest/gtest.h>

#include <random>
#include <utility>
#include <vector>

namespace zefrin {
namespace {

const RasterImage& pixels(const Picture& picture) { return picture.persistentRaster(); }

// Sets the pen first so that width and colour apply to every segment; points must not be empty,
// since front() is read.
void stroke(Picture& picture, std::vector<PointI> points, int32_t width, Colour colour) {
  picture.state().penWidth = width;
  picture.state().penColour = colour;
  picture.moveTo(points.front().x, points.front().y);
  for (size_t i = 1; i < points.size(); ++i) picture.lineTo(points[i].x, points[i].y);
}

TEST(UndoHistory, AStepKeepsOnlyTheChangedPixelsAndSwapsThemBothWays) {
  Picture picture(1000, 800, rgb(255, 255, 255));
  UndoHistory history(picture, UndoHistory::kDefaultBudgetBytes);
  const RasterImage before = pixels(picture);
  // A diagonal stroke: its box is 300 x 300, but the tiles it crosses hold
  // much less of it.
  stroke(picture, {{100, 100}, {400, 400}}, 9, rgb(0, 0, 0));
  const RasterImage after = pixels(picture);
  ASSERT_TRUE(history.checkpoint(picture));
  EXPECT_GT(history.storedBytes(), 0u);
  // 310 leaves room around the 300 x 300 box for the 9-pixel pen; the stored bytes must fit in
  // that box and, being kept only for the tiles crossed, in less than half of it.
  EXPECT_LE(history.storedBytes(), size_t{310} * 310 * sizeof(Pixel));
  EXPECT_LT(history.storedBytes(), size_t{310} * 310 * sizeof(Pixel) / 2) << "only the tiles the stroke crosses";

  ASSERT_TRUE(history.undo(picture));
  EXPECT_EQ(pixels(picture), before);
  // After the undo the picture equals what the history holds, so nothing counts as pending.
  EXPECT_FALSE(history.hasPendingChanges(picture)) << "undo itself is no new change";
  ASSERT_TRUE(history.redo(picture));
  EXPECT_EQ(pixels(picture), after);
  // Redo likewise leaves nothing pending, so a further checkpoint records no step and returns
  // false.
  EXPECT_FALSE(history.checkpoint(picture));
}

TEST(UndoHistory, ASizeChangeKeepsTheWholePictureAndComesBack) {
  Picture picture(40, 30, rgb(1, 2, 3));
  UndoHistory history(picture, UndoHistory::kDefaultBudgetBytes);
  picture.setPixel(5, 5, rgb(9, 9, 9));
  history.checkpoint(picture);
  const RasterImage small = pixels(picture);
  // Growing from 40 x 30 to 90 x 70 is the change under test; the pixel at (80, 60) exists only in
  // the larger size.
  picture.resize(90, 70);
  picture.setPixel(80, 60, rgb(7, 7, 7));
  const RasterImage large = pixels(picture);
  EXPECT_TRUE(history.hasPendingChanges(picture));
  history.checkpoint(picture);
  ASSERT_TRUE(history.undo(picture));
  EXPECT_EQ(pixels(picture), small);
  ASSERT_TRUE(history.redo(picture));
  EXPECT_EQ(pixels(picture), large);
  ASSERT_TRUE(history.undo(picture));
  // Two undos go back past the first checkpoint to the picture the history started from: a solid
  // 40 x 30 of rgb(1, 2, 3) without the pixel at (5, 5).
  ASSERT_TRUE(history.undo(picture));
  EXPECT_EQ(pixels(picture), RasterImage(40, 30, pixelFromColour(rgb(1, 2, 3))));
  // No step remains before that starting picture.
  EXPECT_FALSE(history.undo(picture));
}

// Random actions of every kind (strokes, rectangles, single pixels, writes
// through the whole raster, size changes, actions that change nothing),
// each closed into a step, then undone and redone in random runs: every
// moment shows exactly the picture it showed before.
TEST(UndoHistory, RandomActionsUndoneAndRedoneGiveTheSamePictures) {
  for (uint32_t seed = 1; seed <= 6; ++seed) {
    SCOPED_TRACE(seed);
    std::mt19937 random(seed);
    // Draws a value in [0, n) from the seeded generator, so each seed replays the same actions
    // every run.
    const auto below = [&random](int32_t n) { return static_cast<int32_t>(random() % static_cast<uint32_t>(n)); };
    Picture picture(150, 100, rgb(255, 255, 255));
    UndoHistory history(picture, UndoHistory::kDefaultBudgetBytes);
    // moments mirrors the history from outside, and position is the step the picture is currently
    // at.
    std::vector<RasterImage> moments{pixels(picture)};  // moments[i]: after i steps
    size_t position = 0;
    for (int action = 0; action < 60; ++action) {
      const Colour colour = rgb(below(256), below(256), below(256));
      const int32_t w = picture.width();
      const int32_t h = picture.height();
      // Seven outcomes: five kinds of change, one write of a pixel's own value, and a run of undo
      // or redo.
      switch (below(7)) {
        case 0:
          stroke(picture, {{below(w), below(h)}, {below(w), below(h)}, {below(w), below(h)}}, 1 + below(12), colour);
          break;
        case 1: {
          const int32_t x = below(w);
          const int32_t y = below(h);
          picture.fillRect(RectI{x, y, x + 1 + below(80), y + 1 + below(60)}, colour);
          break;
        }
        case 2: picture.setPixel(below(w), below(h), colour); break;
        // Writes straight into the raster rather than through Picture's drawing calls; the history
        // must still notice the change.
        case 3: picture.persistentRaster().set(below(w), below(h), pixelFromColour(colour)); break;
        case 4: picture.resize(60 + below(140), 40 + below(120)); break;
        case 5:
          picture.setPixel(0, 0, picture.getPixel(0, 0));  // no change at all
          break;
        default: {  // undo or redo a few steps, then go on from there
          const int32_t moves = 1 + below(4);
          const bool back = below(2) == 0;
          for (int32_t i = 0; i < moves; ++i) {
            if (back) {
              const bool done = history.undo(picture);
              // An undo must succeed exactly when a step lies behind position, and a redo exactly
              // when one lies ahead in moments.
              ASSERT_EQ(done, position > 0);
              if (done) --position;
            } else {
              const bool done = history.redo(picture);
              ASSERT_EQ(done, position + 1 < moments.size());
              if (done) ++position;
            }
            ASSERT_EQ(pixels(picture), moments[position]) << "after action " << action;
          }
          // Skips the checkpoint, so moving through history never records a step of its own.
          continue;
        }
      }
      // checkpoint returns false when nothing changed, as after case 5, and then no moment is
      // added.
      if (history.checkpoint(picture)) {
        moments.resize(position + 1);  // a new step forgets what was undone
        moments.push_back(pixels(picture));
        ++position;
      }
      ASSERT_EQ(pixels(picture), moments[position]);
    }
    // Finally every step is undone back to the first picture, checking each moment on the way, and
    // then redone to the last.
    while (history.undo(picture)) {
      --position;
      ASSERT_EQ(pixels(picture), moments[position]);
    }
    EXPECT_EQ(position, 0u);
    while (history.redo(picture)) ++position;
    EXPECT_EQ(pixels(picture), moments.back());
  }
}

// An action that could not finish: its changes go, of either kind, and
// the steps before it still undo and redo.
TEST(UndoHistory, DiscardingPendingChangesBringsBackTheLastCheckpoint) {
  for (const bool resized : {false, true}) {
    SCOPED_TRACE(resized ? "the size changed" : "the same size");
    Picture picture(300, 200, rgb(255, 255, 255));
    UndoHistory history(picture, UndoHistory::kDefaultBudgetBytes);
    const RasterImage blank = pixels(picture);
    stroke(picture, {{10, 10}, {290, 190}}, 5, rgb(0, 0, 0));
    ASSERT_TRUE(history.checkpoint(picture));
    const RasterImage drawn = pixels(picture);
    // Taken after the first step; discarding must return the history to exactly this state.
    const UndoHistory::State state = history.state();

    stroke(picture, {{10, 190}, {290, 10}}, 5, rgb(255, 0, 0));
    // Resizing on top of the second stroke covers a pending change that also changes the size.
    if (resized) picture.resize(500, 80);
    history.discardPendingChanges(picture);
    EXPECT_EQ(pixels(picture), drawn);
    EXPECT_FALSE(history.hasPendingChanges(picture));
    EXPECT_EQ(history.state(), state);
    EXPECT_EQ(history.undoCount(), 1u);
    EXPECT_FALSE(history.checkpoint(picture)) << "nothing is left to record";
    ASSERT_TRUE(history.undo(picture));
    EXPECT_EQ(pixels(picture), blank);
    ASSERT_TRUE(history.redo(picture));
    EXPECT_EQ(pixels(picture), drawn);
  }
}

TEST(UndoHistory, TheBudgetDropsTheOldestStepsAndZeroKeepsNone) {
  Picture picture(64, 64, 0);
  // Room for three steps that each hold all 64 x 64 pixels, since each fill changes every pixel.
  UndoHistory history(picture, 3 * 64 * 64 * sizeof(Pixel));
  // Five fills make five steps, from 0 to 1 up to 4 to 5; only the last three fit the budget.
  for (Colour c = 1; c <= 5; ++c) {
    picture.fillRect(RectI{0, 0, 64, 64}, c);
    history.checkpoint(picture);
  }
  EXPECT_EQ(history.undoCount(), 3u);
  EXPECT_LE(history.storedBytes(), history.budget());
  while (history.undo(picture)) {
  }
  EXPECT_EQ(picture.getPixel(10, 10), 2) << "the steps from 0 to 1 and 1 to 2 were dropped";

  // A zero budget drops every stored step, in both directions.
  history.setBudget(0, picture);
  EXPECT_EQ(history.undoCount() + history.redoCount(), 0u);
  picture.setPixel(1, 1, 7);
  const UndoHistory::State before = history.state();
  EXPECT_TRUE(history.hasPendingChanges(picture));
  EXPECT_TRUE(history.checkpoint(picture)) << "a change still counts without a history";
  EXPECT_NE(history.state(), before);
  // The change was closed into a step but nothing was stored, so there is nothing to undo.
  EXPECT_FALSE(history.undo(picture));
}

}  // namespace
}  // namespace zefrin
