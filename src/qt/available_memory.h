// The memory budget a program starts with on this machine: the smaller of
// 16384 x 16384 pixels a picture and a share of the memory the system says is
// available now (MemAvailable of /proc/meminfo).
#pragma once

#include <cstdint>
#include <optional>

#include "platform/memory_budget.h"

namespace zefrin {

// Bytes the system could give without swapping; nullopt when it does not say.
std::optional<int64_t> availableMemoryBytes();

MemoryBudget defaultMemoryBudget();

}  // namespace zefrin
