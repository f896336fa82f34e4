// Writing a whole file at once: the bytes go to a temporary file beside the
// target, which replaces the target only when everything was written. A
// failed write leaves no file behind (and an existing file untouched).
//
// Only a regular file, or a name that does not exist yet, is ever replaced:
// a symbolic link is followed and its target replaced (the link stays a
// link); a device, a pipe, a socket or a folder is refused, because renaming
// a new file over it would destroy it.
#pragma once

#include <span>
#include <string>

namespace zefrin {

struct SaveTarget {
  std::string path;     // the file that will be replaced or made
  std::string refusal;  // why nothing may be written there; empty when it may
};

// Follows `path` through its symbolic links and says what would be written.
SaveTarget resolveSaveTarget(const std::string& path);

// A file-size limit (ulimit -f) makes a write past it raise SIGXFSZ, which
// ends the program; ignored, the write fails and the save says so.
void ignoreFileSizeSignal();

// Writes `bytes` to `path`. Returns an empty text on success, otherwise a
// one-line error that starts with "unwritable file".
std::string writeFileAtomically(const std::string& path, std::span<const char> bytes);

}  // namespace zefrin
