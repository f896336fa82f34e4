/*
 * Tests Picture's layers and drawing state. Persistent drawing is kept apart from transient
 * drawing, which lives on a screen copy until refresh. clearDrawings returns to the committed
 * base. Also covered are resize and load, the saved-state stack, pixel access, clipping, rectangle
 * fills, and the dirty rectangle that takeDirtyRect reports and resets.
 */
#include <gtest/gtest.h>

#include <array>

#include "raster/ascii_picture.h"
#include "raster/picture.h"

namespace zefrin {
namespace {

using test::asciiArt;
using test::kBlack;
using test::kWhite;
using test::rows;
using test::whitePicture;

constexpr Colour kRed = 0x000000FF;

// Draws a full-width row. lineTo stops before its end point, which sits one past the last column.
void horizontal(Picture& picture, int32_t y) {
  picture.moveTo(0, y);
  picture.lineTo(picture.width(), y);
}

TEST(PictureLayers, TransientDrawingReachesOnlyTheScreenUntilRefresh) {
  Picture picture = whitePicture(4, 3);
  horizontal(picture, 0);  // persistent: no screen copy needed
  EXPECT_FALSE(picture.hasTransientDrawing());
  // With only persistent drawing, the screen is the persistent raster itself, not a copy.
  EXPECT_EQ(&picture.screen(), &picture.persistentRaster());

  picture.state().persistent = false;
  horizontal(picture, 1);
  // The first transient drawing makes a screen copy that carries it, leaving the persistent raster
  // unchanged.
  EXPECT_TRUE(picture.hasTransientDrawing());
  EXPECT_EQ(asciiArt(picture), rows({"####", "####", "...."}));
  EXPECT_EQ(test::asciiArt(picture.persistentRaster(), kWhite), rows({"####", "....", "...."}));
  EXPECT_EQ(picture.getPixel(0, 1), kWhite);  // reads come from the persistent raster

  // Persistent drawing while a screen copy exists shows on both.
  picture.state().persistent = true;
  horizontal(picture, 2);
  EXPECT_EQ(asciiArt(picture), rows({"####", "####", "####"}));

  // Refresh drops the transient row 1 and keeps the persistent rows 0 and 2.
  picture.refresh();
  EXPECT_FALSE(picture.hasTransientDrawing());
  EXPECT_EQ(asciiArt(picture), rows({"####", "....", "####"}));
}

// A refresh sets the screen copy aside so the next transient drawing need
// not copy the whole picture; what it shows must still be exactly the
// persistent raster plus the new drawing.
TEST(PictureLayers, TransientDrawingAfterARefreshShowsNoStaleDrawing) {
  Picture picture = whitePicture(4, 4);
  picture.state().persistent = false;
  horizontal(picture, 0);
  picture.refresh();
  // Row 0, drawn transiently before the refresh, must not reappear.
  horizontal(picture, 1);  // the set-aside copy comes back without row 0
  EXPECT_EQ(asciiArt(picture), rows({"....", "####", "....", "...."}));

  picture.refresh();
  picture.state().persistent = true;
  horizontal(picture, 2);  // a persistent change in between
  picture.state().persistent = false;
  horizontal(picture, 3);
  // Row 2, drawn persistently while the screen copy was set aside, shows alongside the new
  // transient row 3.
  EXPECT_EQ(asciiArt(picture), rows({"....", "....", "####", "####"}));

  picture.refresh();
  picture.persistentRaster().set(0, 0, pixelFromColour(kBlack));  // a direct write counts too
  horizontal(picture, 1);
  // The direct write at (0, 0) shows. The transient row 3 is gone after the refresh, and the
  // persistent row 2 stays.
  EXPECT_EQ(asciiArt(picture), rows({"#...", "####", "####", "...."}));
}

// How a generation run draws a line: save the state, move to point 0, one
// pen per segment in the colour of its first point, skip pen-up points,
// restore the state.
TEST(PictureLayers, PolylineWithPerSegmentPensLeavesTheStateAsItWas) {
  struct Point {
    int32_t x, y;
    Colour colour;
  };
  const Point line[] = {{0, 0, kBlack}, {3, 0, kRed}, {3, 3, kPenUp}, {0, 3, kBlack}, {0, 1, kBlack}};
  Picture picture = whitePicture(4, 4);
  picture.moveTo(2, 2);
  picture.saveState();
  picture.state().rasterMode = raster_mode::kCopyPen;
  picture.moveTo(line[0].x, line[0].y);
  for (size_t i = 0; i + 1 < std::size(line); ++i) {
    // A negative colour marks a pen-up point: the pen moves to the next point without drawing.
    if (line[i].colour < 0) {
      picture.moveTo(line[i + 1].x, line[i + 1].y);
      continue;
    }
    picture.state().penColour = line[i].colour;
    picture.state().penWidth = 1;
    picture.lineTo(line[i + 1].x, line[i + 1].y);
  }
  picture.restoreState();
  EXPECT_EQ(picture.state().penPosition, (PointI{2, 2}));
  // Black from (0,0) fills row 0 columns 0 to 2, and red from (3,0) fills column 3 rows 0 to 2.
  // The pen then lifts to (0,3), and black runs up column 0 through rows 3 and 2. Each segment
  // stops before its end point.
  EXPECT_EQ(asciiArt(picture, {{kBlack, '#'}, {kRed, 'r'}}), rows({
                                                                 "###r",
                                                                 "...r",
                                                                 "#..r",
                                                                 "#...",
                                                             }));
}

TEST(PictureLayers, ClearDrawingsReturnsToTheBaseOrTheBackground) {
  Picture picture = whitePicture(3, 2);
  horizontal(picture, 0);
  // commit keeps the current persistent raster, with row 0, as the base.
  picture.commit();
  horizontal(picture, 1);
  picture.state().persistent = false;
  picture.setPixel(0, 0, kRed);
  // Clearing restores the base, so row 1 and the transient red pixel both go.
  picture.clearDrawings();
  EXPECT_FALSE(picture.hasTransientDrawing());
  EXPECT_EQ(asciiArt(picture), rows({"###", "..."}));

  // emptyBase removes the base, so the next clear shows the plain background.
  picture.emptyBase();
  picture.clearDrawings();
  EXPECT_FALSE(picture.base().has_value());
  EXPECT_EQ(asciiArt(picture), rows({"...", "..."}));

  // A base of another size shows at the top left; the picture keeps its size.
  picture.setBase(RasterImage(2, 1, pixelFromColour(kBlack)));
  picture.clearDrawings();
  EXPECT_EQ(picture.width(), 3);
  EXPECT_EQ(asciiArt(picture), rows({"##.", "..."}));
}

TEST(PictureLayers, APictureKeepingNoBaseCommitsNothing) {
  Picture picture = whitePicture(3, 2);
  horizontal(picture, 0);
  picture.commit();
  // After keepNoBase, commit stores nothing.
  picture.keepNoBase();  // drops the base it had, too
  EXPECT_FALSE(picture.base().has_value());
  horizontal(picture, 1);
  picture.commit();
  EXPECT_FALSE(picture.base().has_value());
  EXPECT_EQ(asciiArt(picture), rows({"###", "###"}));  // the drawing itself stays
  // With no base, clearing falls back to the background.
  picture.clearDrawings();
  EXPECT_EQ(asciiArt(picture), rows({"...", "..."}));
}

TEST(PictureLayers, ResizeKeepsTopLeftAndLoadReplacesEverything) {
  Picture picture = whitePicture(3, 2);
  picture.setPixel(0, 0, kBlack);
  picture.setPixel(2, 1, kBlack);
  picture.commit();
  picture.setBackground(kRed);
  // The new column and row take the red background; the old pixels stay at the top left.
  picture.resize(4, 3);
  EXPECT_EQ(asciiArt(picture.screen(), kWhite, {{kBlack, '#'}, {kRed, 'r'}}), rows({"#..r", "..#r", "rrrr"}));
  EXPECT_EQ(picture.base()->width(), 3);  // the base is kept as it was
  // Shrinking keeps the top-left 2 x 1 pixels.
  picture.resize(2, 1);
  EXPECT_EQ(asciiArt(picture.screen(), kWhite, {{kBlack, '#'}}), "#.");

  RasterImage loaded(5, 2, pixelFromColour(kBlack));
  picture.state().persistent = false;
  picture.setPixel(0, 0, kWhite);
  // load replaces the raster and discards the transient drawing made just before it.
  picture.load(loaded);
  EXPECT_FALSE(picture.hasTransientDrawing());
  EXPECT_EQ(picture.persistentRaster(), loaded);
}

TEST(PictureLayers, DrawingStatesStack) {
  Picture picture = whitePicture(2, 2);
  picture.state().penWidth = 3;
  picture.moveTo(1, 1);
  picture.saveState();
  picture.state().penWidth = 1;
  picture.state().clip = Region::rectangle(RectI{0, 0, 1, 1});
  picture.saveState();
  picture.state().rasterMode = raster_mode::kXorPen;
  // Restoring pops only the latest save, so the clip set before that save stays.
  picture.restoreState();
  EXPECT_EQ(picture.state().rasterMode, raster_mode::kCopyPen);
  EXPECT_TRUE(picture.state().clip.has_value());
  picture.restoreState();
  EXPECT_EQ(picture.state().penWidth, 3);
  EXPECT_FALSE(picture.state().clip.has_value());
  EXPECT_EQ(picture.state().penPosition, (PointI{1, 1}));
  // With the stack empty, restoreState changes nothing.
  picture.restoreState();  // nothing saved: no change
  EXPECT_EQ(picture.state().penWidth, 3);
}

TEST(PicturePixels, ReadAndWriteInsideOnly) {
  Picture picture = whitePicture(3, 2);
  // Reads outside the picture give kInvalidColour, which differs from any colour checked here,
  // white included.
  EXPECT_EQ(picture.getPixel(-1, 0), kInvalidColour);
  EXPECT_EQ(picture.getPixel(3, 0), kInvalidColour);
  EXPECT_EQ(picture.getPixel(0, 2), kInvalidColour);
  EXPECT_NE(kInvalidColour, rgb(255, 255, 255));
  picture.setPixel(-1, 0, kBlack);
  picture.setPixel(0, 5, kBlack);
  // setPixel stores the colour as given, so XOR mode does not combine it with the white below.
  picture.state().rasterMode = raster_mode::kXorPen;  // setPixel ignores the mode
  picture.setPixel(1, 1, 0x00123456);
  EXPECT_EQ(picture.getPixel(1, 1), 0x00123456);
  EXPECT_EQ(asciiArt(picture, {{0x00123456, 'x'}}), rows({"...", ".x."}));
}

TEST(PicturePixels, AnEmptyPictureIgnoresEveryDrawing) {
  // A negative height is held to 0, leaving no pixels to draw on.
  Picture picture(0, -3, kWhite);
  EXPECT_EQ(picture.height(), 0);
  picture.moveTo(-1, -1);
  picture.lineTo(5, 5);
  picture.state().penWidth = 4;
  picture.lineTo(0, 0);
  picture.fillRect(RectI{-1, -1, 2, 2}, kBlack);
  picture.setPixel(0, 0, kBlack);
  picture.stretchFrom(RasterImage(2, 2), RectI{0, 0, 2, 2}, RectI{0, 0, 2, 2});
  EXPECT_EQ(picture.getPixel(0, 0), kInvalidColour);
  EXPECT_TRUE(picture.takeDirtyRect().empty());
}

TEST(PictureClip, LimitsPensBrushesAndPixelsButNotBlits) {
  Picture picture = whitePicture(6, 4);
  const std::array<PointI, 3> triangle{PointI{0, 0}, PointI{6, 0}, PointI{0, 4}};
  picture.state().clip = Region::polygon(triangle);
  // The fill reaches past the top-left corner but is cut to the triangle. Each row keeps only the
  // columns left of the sloping edge.
  picture.fillRect(RectI{-10, -10, 10, 10}, kBlack);
  EXPECT_EQ(asciiArt(picture), rows({
                                   "#####.",
                                   "####..",
                                   "##....",
                                   "#.....",
                               }));
  // (5,3) lies outside the triangle and stays white, while (0,0) is inside and turns red.
  picture.setPixel(5, 3, kRed);
  picture.setPixel(0, 0, kRed);
  picture.moveTo(0, 3);
  picture.lineTo(6, 3);  // outside the clip: nothing
  picture.moveTo(5, 0);
  // lineTo stops before (0,0), and column 5 is outside the clip. Only columns 1 to 4 of row 0 are
  // drawn, and (0,0) keeps its red.
  picture.lineTo(0, 0);  // only the part inside
  // stretchFrom ignores the clip, so (5,3) turns red.
  picture.stretchFrom(RasterImage(1, 1, pixelFromColour(kRed)), RectI{0, 0, 1, 1}, RectI{5, 3, 6, 4});
  EXPECT_EQ(asciiArt(picture, {{kBlack, '#'}, {kRed, 'r'}}), rows({
                                                                 "r####.",
                                                                 "####..",
                                                                 "##....",
                                                                 "#....r",
                                                             }));
  // An empty clip region lets nothing through.
  picture.state().clip = Region{};
  // With an empty clip, both the fill and setPixel are refused and the pixels keep their old
  // colours.
  picture.fillRect(RectI{0, 0, 6, 4}, kWhite);
  picture.setPixel(5, 0, kRed);
  EXPECT_EQ(picture.getPixel(5, 0), kWhite);
  EXPECT_EQ(picture.getPixel(1, 1), kBlack);
}

TEST(PictureFill, RectanglesAreHalfOpenAndClippedToThePicture) {
  Picture picture = whitePicture(5, 3);
  // RectI{1, 1, 3, 2} is half-open, so it covers columns 1 and 2 of row 1 only.
  picture.fillRect(RectI{1, 1, 3, 2}, kBlack);
  // Cut to the picture, this fill leaves only column 4 of every row.
  picture.fillRect(RectI{4, -5, 99, 99}, kRed);
  picture.fillRect(RectI{3, 0, 2, 3}, kBlack);  // inverted: empty
  EXPECT_EQ(asciiArt(picture, {{kBlack, '#'}, {kRed, 'r'}}), rows({
                                                                 "....r",
                                                                 ".##.r",
                                                                 "....r",
                                                             }));
}

TEST(PictureDirty, ReportsTheUnionOfChangesSinceTheLastCall) {
  Picture picture = whitePicture(20, 10);
  picture.takeDirtyRect();
  EXPECT_TRUE(picture.takeDirtyRect().empty());
  picture.setPixel(3, 4, kBlack);
  picture.moveTo(10, 2);
  picture.lineTo(15, 2);  // pixels 10..14
  // This is the union of pixel (3,4) and row 2 columns 10 to 14: left 3, top 2, right 15, bottom
  // 5.
  EXPECT_EQ(picture.takeDirtyRect(), (RectI{3, 2, 15, 5}));
  EXPECT_TRUE(picture.takeDirtyRect().empty());

  picture.fillRect(RectI{18, 8, 30, 30}, kBlack);  // cut to the picture
  EXPECT_EQ(picture.takeDirtyRect(), (RectI{18, 8, 20, 10}));

  picture.moveTo(-50, -50);
  picture.lineTo(-40, -40);  // outside: nothing changes
  picture.state().penWidth = 3;
  picture.lineTo(-40, -40);
  // Lines lying wholly outside the picture, thin or wide, leave the dirty rectangle empty.
  EXPECT_TRUE(picture.takeDirtyRect().empty());

  // Refresh repaints what transient drawing touched.
  picture.state().persistent = false;
  picture.state().penWidth = 1;
  picture.moveTo(5, 7);
  picture.lineTo(8, 7);
  EXPECT_EQ(picture.takeDirtyRect(), (RectI{5, 7, 8, 8}));
  picture.refresh();
  // The refresh marks the transient line's area again, so it can be repainted from the persistent
  // raster.
  EXPECT_EQ(picture.takeDirtyRect(), (RectI{5, 7, 8, 8}));
  picture.refresh();
  EXPECT_TRUE(picture.takeDirtyRect().empty());

  picture.clearDrawings();
  // Clearing marks the whole 20 x 10 picture.
  EXPECT_EQ(picture.takeDirtyRect(), (RectI{0, 0, 20, 10}));
}

}  // namespace
}  // namespace zefrin
