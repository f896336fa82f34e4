// Records progress events in the order they came.
#pragma once

#include <string>
#include <vector>

#include "platform/seams/progress_listener.h"

namespace zefrin::testing {

// start, advance and complete each append one Event with its kind and the value passed, so a test
// can check the whole sequence in order.
class RecordingProgress final : public ProgressListener {
 public:
  struct Event {
    enum class Kind { Init, Progress, Complete } kind;
    int32_t value;
  };
  void start(int32_t v) override { events.push_back({Event::Kind::Init, v}); }
  void advance(int32_t v) override { events.push_back({Event::Kind::Progress, v}); }
  void complete(int32_t v) override { events.push_back({Event::Kind::Complete, v}); }
  std::vector<Event> events;
};

}  // namespace zefrin::testing
