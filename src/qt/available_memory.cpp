/*
 * Reads MemAvailable from /proc/meminfo and sizes the default memory budget from it. When no value
 * is found, it falls back to a default-constructed MemoryBudget.
 */
#include "qt/available_memory.h"

#include <fstream>
#include <cstdlib>
#include <string>

namespace zefrin {

std::optional<int64_t> availableMemoryBytes() {
  std::ifstream meminfo("/proc/meminfo");
  std::string line;
  while (std::getline(meminfo, line)) {
    // Skips the 13-character label; strtoll passes over the spaces before the number.
    if (line.starts_with("MemAvailable:")) return std::strtoll(line.c_str() + 13, nullptr, 10) * 1024;  // given in kB
  }
  return std::nullopt;
}

MemoryBudget defaultMemoryBudget() {
  const std::optional<int64_t> available = availableMemoryBytes();
  return available ? MemoryBudget::forAvailableMemory(*available) : MemoryBudget{};
}

}  // namespace zefrin
