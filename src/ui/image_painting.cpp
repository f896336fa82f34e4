// The painting tools of an image window: the engine paints, the window
// hands it the mouse, the main window's colours and brush, and shows the
// result.
#include "ui/image_window.h"
#include "ui/picture_view.h"
#include "painting/zoomed_editing.h"

namespace zefrin {

// The context is rebuilt from the host on every event, so the tool, colours, brush and random
// source are read afresh at each press, move and release.
void ImageWindow::paintWithMouse(const PictureMouse& mouse) {
  const PaintToolKind kind = host_.currentPaintTool();
  // With no tool pressed the event is dropped and the view is not synced.
  if (kind == PaintToolKind::None) return;
  PaintColours colours = host_.paintColours();
  ToolOutcome outcome;
  ToolContext context{*document_, colours, paintTools_.points(), outcome};
  context.random = &host_.randomSource();
  context.brush = &host_.brush();
  context.letEventsRun = [this] { host_.letEventsRun(); };
  context.windowIsNormal = !isMinimized() && !isMaximized();

  // While zoomed with the 100% copy held, a ZoomedEditor is made for each event over unzoomed_ and
  // zoomFactor_. The only state it keeps across events is paintTools_.zoomedLine().
  if (zoomed() && unzoomed_) {
    ZoomedEditor editor(*unzoomed_, zoomFactor_, paintTools_.zoomedLine());
    switch (mouse.action) {
      case PictureMouse::Action::Press: editor.press(kind, context, mouse.x, mouse.y); break;
      case PictureMouse::Action::Move:
        editor.move(kind, context, mouse.x, mouse.y, mouse.anyHeld, mouse.leftHeld);
        break;
      case PictureMouse::Action::Release: editor.release(kind, context); break;
    }
  } else {
    switch (mouse.action) {
      case PictureMouse::Action::Press: paintTools_.press(kind, context, mouse.button, mouse.x, mouse.y); break;
      case PictureMouse::Action::Move: paintTools_.move(kind, context, mouse.x, mouse.y, mouse.leftHeld); break;
      case PictureMouse::Action::Release: paintTools_.release(kind, context, mouse.button, mouse.x, mouse.y); break;
    }
  }
  // The view is synced before the outcome is handed on, so the picture is current when a message
  // or a cut-out window appears.
  syncView();
  if (outcome.pickedColour) host_.colourPicked(*outcome.pickedColour);
  if (outcome.refusal) host_.showInformation(*outcome.refusal);
  if (outcome.cutOut) host_.openCutOut(*outcome.cutOut);
}

void ImageWindow::resetPaintTools() {
  // The qualified name calls the free function; an unqualified call would find this member.
  zefrin::resetPaintTools(*document_);
  syncView();
}

}  // namespace zefrin
