// Work over a range of independent items (picture lines, usually) split into
// blocks, spread over a few threads when the context allows it. The calling
// thread takes blocks too and is the only one that reports progress, so the
// progress listener and the event pump never see another thread. Results do
// not depend on the number of threads: each item is computed by one block.
// An exception thrown by the work on any thread stops the others and is
// thrown again by forEachBlock on the calling thread.
#pragma once

#include <cstdint>
#include <functional>

#include "imaging/processing_context.h"
#include "imaging/progress_meter.h"

namespace zefrin {

// Runs work(first, last) for consecutive half-open blocks covering
// [begin, end). bytesPerItem estimates the memory one item touches; small
// jobs stay on the calling thread, where starting threads would cost more
// than it saves.
void forEachBlock(int32_t begin, int32_t end, int64_t bytesPerItem, const ProcessingContext& context,
                  ProgressMeter& meter, const std::function<void(int32_t first, int32_t last)>& work);

// The number of threads a context asks for: its own count, or one per core.
int32_t threadCountFor(const ProcessingContext& context);

}  // namespace zefrin
