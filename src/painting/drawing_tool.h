// What every painting tool shares: the events it is fed (press, move,
// release with the button and a picture point already rounded to whole
// pixels), the context it paints in, and the points it remembers between
// events. A tool with phases keeps them itself (ToolPhase); the document
// says whether a press on the picture is being followed.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "document/image_document.h"
#include "painting/paint_tool_kind.h"
#include "platform/seams/random_source.h"
#include "document/mouse_button.h"

namespace zefrin {

class Brush;

// Points a tool keeps from one event to the next.
struct StrokePoints {
  // The lasso's store, the point that closes the outline included; points
  // beyond it are ignored and the outline closes on the points kept.
  static constexpr size_t kLassoCapacity = 10001;

  PointI start{};                  // where the stroke or segment began; the pen's last point
  PointI current{};                // the pen's and lasso's newest point
  PointI previous{};               // the end of the last preview drawn
  std::array<PointI, 4> bezier{};  // start, first control, second control, end
  std::vector<PointI> lasso;
};

// What a tool hands back to the window besides the picture it changed.
struct ToolOutcome {
  std::optional<Colour> pickedColour;  // the eyedropper read this colour
  std::optional<RasterImage> cutOut;   // the lasso cut this out for a new window
  std::optional<std::string> refusal;  // a message instead of acting
};

struct ToolContext {
  ToolContext(ImageDocument& doc, PaintColours& paint, StrokePoints& stroke, ToolOutcome& result)
      : document(doc), colours(paint), points(stroke), outcome(result) {}

  ImageDocument& document;
  PaintColours& colours;
  StrokePoints& points;
  ToolOutcome& outcome;
  RandomSource* random = nullptr;  // the spray's dots
  const Brush* brush = nullptr;    // the brush tool's stamp
  // Lets pending interface events run during a long fill; may be empty.
  std::function<void()> letEventsRun;
  // The lasso needs the window in its normal state (neither minimized nor maximized).
  bool windowIsNormal = true;
};

class DrawingTool {
 public:
  virtual ~DrawingTool() = default;
  virtual void press(ToolContext& context, MouseButton button, PointI p) = 0;
  // leftHeld: the left button is down during the move.
  virtual void move(ToolContext& context, PointI p, bool leftHeld) = 0;
  virtual void release(ToolContext& context, MouseButton button, PointI p) = 0;
  // The tool has unfinished work on the picture (a preview, an open chain).
  virtual bool isBusy(const ImageDocument&) const { return false; }
};

// The pen the tools draw with: solid, plain copy, the given width and colour.
void useSolidPen(Picture& picture, int32_t width, Colour colour);
// A line from `from` to `to` with the current pen (the end pixel left out).
void drawSegment(Picture& picture, PointI from, PointI to);

}  // namespace zefrin
