/*
 * Wraps a 32-bit Mersenne twister as a RandomSource. The seed is stored already cut to the
 * engine's 32 bits, so lastSeed gives exactly what the engine received, and a fixed seed is reused
 * on every reseed.
 */
#include <chrono>

#include "platform/seams/random_source.h"

namespace zefrin {

namespace {
uint64_t clockSeed() {
  return static_cast<uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
}
}  // namespace

MersenneRandom::MersenneRandom() : seed_(static_cast<std::mt19937::result_type>(clockSeed())) {
  engine_.seed(static_cast<std::mt19937::result_type>(seed_));
}

MersenneRandom::MersenneRandom(uint64_t seed)
    : engine_(static_cast<std::mt19937::result_type>(seed)), fixed_(true), seed_(seed) {}

// The top 24 bits are scaled by 2^-24, so the largest draw is 16777215/16777216.
float MersenneRandom::uniform() {
  // 24 random bits fill a float's mantissa exactly, so the result is < 1.
  return static_cast<float>(engine_() >> 8) * (1.0f / 16777216.0f);
}

void MersenneRandom::reseedFromClock() {
  if (!fixed_) seed_ = static_cast<std::mt19937::result_type>(clockSeed());
  engine_.seed(static_cast<std::mt19937::result_type>(seed_));
}

}  // namespace zefrin
