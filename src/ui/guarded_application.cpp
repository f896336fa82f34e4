/*
 * Catches std::bad_alloc around every event delivery and reports it through tell_ or stderr, so
 * the program keeps running.
 */
#include "ui/guarded_application.h"

#include <cstdio>
#include <new>

#include "ui/memory_guard.h"

namespace zefrin {

bool GuardedApplication::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (const std::bad_alloc&) {
    const std::string text = notEnoughMemoryFor("the last command");
    if (tell_) {
      tell_(text);
    } else {
      std::fprintf(stderr, "zefrin: %s\n", text.c_str());
    }
    // The event is reported as not handled.
    return false;
  }
}

}  // namespace zefrin
