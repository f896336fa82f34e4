/*
 * Helpers the tools share: useSolidPen sets every pen field a plain stroke needs, and drawSegment
 * draws one line with whatever pen is set.
 */
#include "painting/drawing_tool.h"

#include "raster/pen_styles.h"

namespace zefrin {

void useSolidPen(Picture& picture, int32_t width, Colour colour) {
  DrawingState& pen = picture.state();
  pen.penWidth = width;
  pen.penStyle = pen_style::kSolid;
  pen.rasterMode = raster_mode::kCopyPen;
  pen.penColour = colour;
}

void drawSegment(Picture& picture, PointI from, PointI to) {
  picture.moveTo(from.x, from.y);
  picture.lineTo(to.x, to.y);
}

}  // namespace zefrin
