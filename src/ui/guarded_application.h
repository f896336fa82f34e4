// The desktop program's application object: the last line of defence
// against memory running out. A command that needs a picture's worth of
// memory goes through the memory guard (ui/memory_guard.h), which keeps
// its picture as it was; should a std::bad_alloc escape anything else into
// Qt's event loop, it stops here with a message instead of ending the
// program.
#pragma once

#include <QApplication>
#include <functional>
#include <string>

namespace zefrin {

class GuardedApplication final : public QApplication {
 public:
  GuardedApplication(int& argc, char** argv) : QApplication(argc, argv) {}

  // Where the message goes (the main window's messenger); stderr until set.
  void setTell(std::function<void(const std::string&)> tell) { tell_ = std::move(tell); }

  bool notify(QObject* receiver, QEvent* event) override;

 private:
  std::function<void(const std::string&)> tell_;
};

}  // namespace zefrin
