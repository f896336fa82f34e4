// Progress of long work shown in the status bar: the bar while it runs, then
// "Complete.  Time = " with the time the work reported.
#pragma once

#include "platform/seams/progress_listener.h"

namespace zefrin {

class MainStatusBar;

class QtProgress final : public ProgressListener {
 public:
  void setStatusBar(MainStatusBar* bar) { bar_ = bar; }
  void start(int32_t maximum) override;
  void advance(int32_t position) override;
  void complete(int32_t milliseconds) override;

 private:
  MainStatusBar* bar_ = nullptr;
};

}  // namespace zefrin
