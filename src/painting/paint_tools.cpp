/*
 * Keeps one object for each drawing tool and sends press, move and release events to the one
 * picked by a PaintToolKind, after rounding the fractional mouse position to a whole picture
 * pixel. The pen and the eraser are two PenTool objects that differ only in the flag passed to
 * their constructor. isBusy asks only the line, polyline and Bezier tools and the zoomed-view line
 * phase. resetPaintTools is a free function that works on the document, not on this object.
 */
#include "painting/paint_tools.h"

#include "painting/bezier_tool.h"
#include "painting/brush_tool.h"
#include "painting/eyedropper_tool.h"
#include "painting/flood_fill.h"
#include "painting/lasso_tool.h"
#include "painting/line_tool.h"
#include "painting/pen_tool.h"
#include "painting/polyline_tool.h"
#include "painting/spray_tool.h"
#include "platform/numbers.h"

namespace zefrin {

namespace {

// Half to even, so (2.5, 3.5) becomes (2, 4): a point exactly between two pixels does not always
// go the same way.
PointI rounded(double x, double y) { return {roundHalfEven(x), roundHalfEven(y)}; }

}  // namespace

// Each tool is made once and reused for every event. pen_ and eraser_ are the same class, told
// apart by the flag false or true.
PaintTools::PaintTools()
    : line_(std::make_unique<LineTool>()),
      polyline_(std::make_unique<PolylineTool>()),
      bezier_(std::make_unique<BezierTool>()),
      pen_(std::make_unique<PenTool>(false)),
      eraser_(std::make_unique<PenTool>(true)),
      spray_(std::make_unique<SprayTool>()),
      brush_(std::make_unique<BrushTool>()),
      fill_(std::make_unique<FillTool>()),
      eyedropper_(std::make_unique<EyedropperTool>()),
      lasso_(std::make_unique<LassoTool>()) {}

PaintTools::~PaintTools() = default;

// Only these three tools and the zoomed line are asked. The pen, spray, fill and the other tools
// never count as busy here.
bool PaintTools::isBusy(const ImageDocument& document) const {
  return line_->isBusy(document) || polyline_->isBusy(document) || bezier_->isBusy(document) ||
         zoomedLine_.busy(document);
}

// None falls out of the switch to nullptr, and so does any value not listed. The three event
// methods treat nullptr as nothing to do.
DrawingTool* PaintTools::toolFor(PaintToolKind kind) {
  switch (kind) {
    case PaintToolKind::Pen: return pen_.get();
    case PaintToolKind::Eraser: return eraser_.get();
    case PaintToolKind::Line: return line_.get();
    case PaintToolKind::Polyline: return polyline_.get();
    case PaintToolKind::Bezier: return bezier_.get();
    case PaintToolKind::Spray: return spray_.get();
    case PaintToolKind::Brush: return brush_.get();
    case PaintToolKind::Fill: return fill_.get();
    case PaintToolKind::Eyedropper: return eyedropper_.get();
    case PaintToolKind::Lasso: return lasso_.get();
    case PaintToolKind::None: break;
  }
  return nullptr;
}

void PaintTools::press(PaintToolKind kind, ToolContext& context, MouseButton button, double x, double y) {
  if (DrawingTool* tool = toolFor(kind)) tool->press(context, button, rounded(x, y));
}

void PaintTools::move(PaintToolKind kind, ToolContext& context, double x, double y, bool leftHeld) {
  if (DrawingTool* tool = toolFor(kind)) tool->move(context, rounded(x, y), leftHeld);
}

void PaintTools::release(PaintToolKind kind, ToolContext& context, MouseButton button, double x, double y) {
  if (DrawingTool* tool = toolFor(kind)) tool->release(context, button, rounded(x, y));
}

// Clearing pressFollowed makes a later stray move draw nothing, since the pen, spray and polyline
// return early on it. refresh wipes any preview before drawing is made persistent again.
void resetPaintTools(ImageDocument& document) {
  document.endToolWork();
  document.pressFollowed = false;
  document.picture().refresh();
  document.picture().state().persistent = true;
}

}  // namespace zefrin
