// Lets Qt run pending events where the engine yields (after each line,
// inside pauses). Before it does, the views repaint what the engine drew, so
// the lines appear one by one.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/seams/event_pump.h"

namespace zefrin {

class QtEventPump final : public EventPump {
 public:
  // Whether the user's mouse and keys reach the program while the work
  // yields. Work that cannot be broken off holds them back until it ends;
  // the window system's own events (repaints, a close) still run.
  enum class Input { Delivered, Held };
  explicit QtEventPump(Input input = Input::Delivered) : input_(input) {}

  // Called before the events run: the main window repaints changed views.
  void setBeforePump(std::function<void()> hook) { beforePump_ = std::move(hook); }
  void processPendingEvents() override;
  // Sleeps until an event arrives or the time is up, so pauses do not spin.
  void waitForEvents(int32_t maxMilliseconds) override;

  // True while events run on behalf of work that is not finished: a window
  // closed now must wait for that work to end.
  bool insideWork() const { return depth_ > 0; }

 private:
  Input input_;
  int32_t depth_ = 0;
  std::function<void()> beforePump_;
};

}  // namespace zefrin
