// A scripted session for demonstrations and checks under a virtual display:
// New, Go, then the picture saved without any dialog in the format its
// name's extension names, and a picture of the main window saved beside it
// as PNG (the name followed by ".window.png").
#pragma once

#include <string>

namespace zefrin {

class MainWindow;

// Returns 0 when both pictures were saved whole, 1 otherwise (the reason
// on stderr).
int runDemo(MainWindow& window, const std::string& output);

}  // namespace zefrin
