// Progress of long work: the line store's layout and every image operation
// report through this. The main window turns it into its progress bar.
#pragma once

#include <cstdint>

namespace zefrin {

class ProgressListener {
 public:
  virtual ~ProgressListener() = default;
  virtual void start(int32_t maximum) = 0;
  virtual void advance(int32_t position) = 0;
  virtual void complete(int32_t milliseconds) = 0;
};

class NoProgress final : public ProgressListener {
 public:
  void start(int32_t) override {}
  void advance(int32_t) override {}
  void complete(int32_t) override {}
};

}  // namespace zefrin
