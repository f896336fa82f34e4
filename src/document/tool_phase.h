// A tool's phase, kept by the tool itself. The document only knows whose
// unfinished work it shows (see ImageDocument::startToolWork); when
// something drops that work (the frame hidden, a new undo step, Select All)
// the tool finds its phase back at None the next time it looks.
#pragma once

#include <cstdint>

#include "document/image_document.h"

namespace zefrin {

template <typename Phase>
class ToolPhase {
 public:
  Phase get(const ImageDocument& document) const {
    return &document == document_ && document.showsToolWork(ticket_) ? phase_ : Phase::None;
  }
  bool busy(const ImageDocument& document) const { return get(document) != Phase::None; }

  // None ends whatever work the document shows, as a finished gesture does;
  // any other phase makes this tool's work the shown one.
  void set(ImageDocument& document, Phase phase) {
    if (phase == Phase::None) {
      document.endToolWork();
      ticket_ = 0;
    } else if (!busy(document)) {
      ticket_ = document.startToolWork();
      document_ = &document;
    }
    phase_ = phase;
  }

 private:
  Phase phase_ = Phase::None;
  uint64_t ticket_ = 0;
  const ImageDocument* document_ = nullptr;
};

}  // namespace zefrin
