/*
 * Turns a std::bad_alloc inside a command into a message through tell and a false result, instead
 * of letting it escape. The plain overload only catches the exception and tells the user. The
 * picture overload first copies the selection and the settings' picture area into a SelectionKept
 * and closes earlier pending changes into an undo step. After a failed command it discards what
 * the command left pending and writes the copy back.
 */
#include "ui/memory_guard.h"

#include <new>
#include <optional>
#include <vector>

namespace zefrin {

namespace {

// What a command may change besides the pixels, taken before it runs.
struct SelectionKept {
  int32_t startX, startY, endX, endY;
  // Copying the outline allocates, which is why the copy is taken inside a try.
  std::vector<PointI> outline;
  int32_t imageWidth, imageHeight, areaWidth, areaHeight, areaLeft, areaTop;

  SelectionKept(const ImageDocument& document, const GenerationSettings& settings)
      : startX(document.selectionStartX),
        startY(document.selectionStartY),
        endX(document.selectionEndX),
        endY(document.selectionEndY),
        outline(document.selectionOutline),
        imageWidth(settings.imageWidth),
        imageHeight(settings.imageHeight),
        areaWidth(settings.patternWidth),
        areaHeight(settings.patternHeight),
        areaLeft(settings.patternLeft),
        areaTop(settings.patternTop) {}

  void putBack(ImageDocument& document, GenerationSettings& settings) {
    document.selectionStartX = startX;
    document.selectionStartY = startY;
    document.selectionEndX = endX;
    document.selectionEndY = endY;
    // Moved rather than copied, so restoring needs no memory; the kept outline is empty
    // afterwards.
    document.selectionOutline = std::move(outline);
    settings.imageWidth = imageWidth;
    settings.imageHeight = imageHeight;
    settings.patternWidth = areaWidth;
    settings.patternHeight = areaHeight;
    settings.patternLeft = areaLeft;
    settings.patternTop = areaTop;
  }
};

}  // namespace

std::string notEnoughMemoryFor(std::string_view what) { return "Not enough memory for " + std::string(what) + "."; }

bool runWithinMemory(std::string_view what, const Tell& tell, const std::function<void()>& command) {
  try {
    command();
    return true;
  } catch (const std::bad_alloc&) {
    tell(notEnoughMemoryFor(what));
    return false;
  }
}

bool runWithinMemory(std::string_view what, const Tell& tell, ImageDocument& document, GenerationSettings& settings,
                     const std::function<void()>& command) {
  // Optional so the copy can be made inside the first try and still be read in the second catch.
  std::optional<SelectionKept> kept;
  try {
    kept.emplace(document, settings);
    // From here on the picture's pending changes are the command's alone.
    document.beginUndoStep();
  } catch (const std::bad_alloc&) {
    // Nothing has changed yet (a step that cannot be made stays pending).
    tell(notEnoughMemoryFor(what));
    return false;
  }
  try {
    command();
    return true;
  } catch (const std::bad_alloc&) {
    // The kept values are written after the discard, so they are what the picture and settings end
    // with.
    document.discardPendingChanges(settings);
    kept->putBack(document, settings);
    tell(notEnoughMemoryFor(what) + " The picture is as it was.");
    return false;
  }
}

}  // namespace zefrin
