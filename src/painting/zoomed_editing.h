// Editing single pixels in a zoomed view: the picture shows the real image
// enlarged by an integer factor, so a mouse point names the real pixel
// (x / f, y / f). The pen and the eraser set pixels (both in the paint
// colour: in a zoomed view they are one pixel tool), the line draws real
// pixels shown as squares, the eyedropper reads the picture.
#pragma once

#include "painting/drawing_tool.h"
#include "painting/line_tool.h"

namespace zefrin {

// The real pixel under picture point (x, y), truncated toward zero.
PointI realPixelAt(double x, double y, int32_t factor);

// Every real pixel of the line from a to b, end points included, one per
// step along the longer axis.
std::vector<PointI> zoomedLinePixels(PointI a, PointI b);

class ZoomedEditor {
 public:
  // real: the image at its real size, which the picture shows enlarged by
  // factor; line: the zoomed line's phase, kept from one event to the next.
  ZoomedEditor(RasterImage& real, int32_t factor, ToolPhase<LinePhase>& line)
      : real_(real), factor_(factor), line_(line) {}

  void press(PaintToolKind kind, ToolContext& context, double x, double y);
  void move(PaintToolKind kind, ToolContext& context, double x, double y, bool anyHeld, bool leftHeld);
  void release(PaintToolKind kind, ToolContext& context);

 private:
  // A square of `width` real pixels at p, in the real image and on the picture.
  void paintPixel(ToolContext& context, PointI p);
  void showLine(ToolContext& context, PointI a, PointI b);

  RasterImage& real_;
  int32_t factor_;
  ToolPhase<LinePhase>& line_;
};

}  // namespace zefrin
