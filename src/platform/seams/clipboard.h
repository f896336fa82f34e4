// The system clipboard, as the engine puts pictures on it and reads them
// back. The desktop program uses the Qt clipboard; tests record what was put
// and script what is there.
#pragma once

#include <string>

namespace zefrin {

class RasterImage;

class ClipboardSink {
 public:
  virtual ~ClipboardSink() = default;
  // Empties the clipboard and puts the picture on it as a plain bitmap.
  // False when the clipboard could not be opened or refused the picture.
  virtual bool putBitmap(const RasterImage& picture) = 0;
};

class ClipboardSource {
 public:
  virtual ~ClipboardSource() = default;
  // Reads the picture on the clipboard into `picture`. False, with `problem`
  // saying why in words for the user and `picture` untouched, when the
  // clipboard is empty, holds no picture, or one too large to open.
  virtual bool readBitmap(RasterImage& picture, std::string& problem) = 0;
  // Whether something a paste could read is there, found without reading
  // it (a picture too large to open counts): the pastes are greyed when not.
  virtual bool holdsPicture() { return true; }
};

// Both ways at once: what the paste and copy commands are handed.
class Clipboard : public ClipboardSink, public ClipboardSource {};

inline constexpr const char* kNoPictureOnClipboard = "The clipboard holds no picture to paste.";

}  // namespace zefrin
