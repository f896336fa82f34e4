// Layout of a "Random" pattern store: the line store's layOut() against the
// plain pairing that marks every column of every pair's interval.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <map>
#include <utility>
#include <vector>

#include "generator/line_store.h"
#include "platform/seams/clock.h"
#include "platform/seams/messenger.h"
#include "platform/seams/progress_listener.h"
#include "platform/seams/random_source.h"
#include "support/literal_pairing.h"

namespace {

using namespace zefrin;

constexpr int32_t kContleft = 12;  // M

// Connections drawn as the "Random" pattern draws them, from a fixed seed.
void fillLikeRandomPattern(LineStore& store, int32_t count, int32_t N) {
  // A fixed seed, so the separately built fixtures of both benchmarks hold identical connections.
  MersenneRandom random(20240611);
  const int32_t M = kContleft;
  // Returns an integer from 1 to `scale` for uniform() in [0, 1): with scale 8 and 0.99,
  // floor(8.92) = 8.
  auto draw = [&random](double scale) { return static_cast<int32_t>(std::floor(scale * random.uniform() + 1.0)); };
  for (int32_t k = 0; k < count; ++k) {
    // The class picks how the two ends are drawn: classes 1 to 4 a column and a slot, 5 and 6 two
    // distinct columns in order, 7 two independent columns, 8 two slots.
    const int32_t cls = draw(8);
    int32_t u = 0;
    int32_t d = 0;
    if (cls <= 4) {
      u = draw(N);
      d = draw(M);
    } else if (cls <= 6) {
      const int32_t a = draw(N);
      // g runs over 1 to N - 1 and skips over a, so the two columns never match and u < d: with a
      // = 10 and g = 10, d becomes 11; with g = 3, u = 3 and d = 10.
      const int32_t g = draw(N - 1);
      if (g < a) {
        u = g;
        d = a;
      } else {
        u = a;
        d = g + 1;
      }
    } else if (cls == 7) {
      u = draw(N);
      d = draw(N);
    } else {
      u = draw(M);
      d = draw(M);
    }
    store.add(cls, u, d, 0, -1, 0);
  }
}

struct Fixture {
  SilentMessenger messenger;
  NoProgress progress;
  SystemClock clock;
  LineStore store{messenger, progress, clock};
  Fixture(int32_t count, int32_t N) {
    // Column and slot counts are set before any connection is added.
    store.setColumnCount(N);
    store.setSlotCount(kContleft);
    fillLikeRandomPattern(store, count, N);
  }
};

// Mean seconds per run of the fast layout, for the literal runs' ratio.
std::map<std::pair<int64_t, int64_t>, double>& fastSeconds() {
  // Shared between the two benchmarks and keyed by (count, N): BM_General writes each mean and
  // BM_LiteralPairing reads it, so the ratio appears only when the matching general run went
  // first.
  static std::map<std::pair<int64_t, int64_t>, double> seconds;
  return seconds;
}

void BM_General(benchmark::State& state) {
  const auto count = static_cast<int32_t>(state.range(0));
  const auto N = static_cast<int32_t>(state.range(1));
  Fixture fixture(count, N);
  double total = 0;
  for (auto _ : state) {
    // Times with steady_clock as well as the framework, to keep a mean in seconds for the ratio.
    const auto start = std::chrono::steady_clock::now();
    fixture.store.layOut();
    total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    benchmark::DoNotOptimize(fixture.store.levelCount(1));
  }
  fastSeconds()[{count, N}] = total / static_cast<double>(state.iterations());
}

void BM_LiteralPairing(benchmark::State& state) {
  const auto count = static_cast<int32_t>(state.range(0));
  const auto N = static_cast<int32_t>(state.range(1));
  Fixture fixture(count, N);
  // Laid out once untimed; the connections are then copied by their 1-based index into a plain
  // list for the literal pairing.
  fixture.store.layOut();
  std::vector<Connection> list;
  for (int32_t n = 1; n <= fixture.store.connectionCount(); ++n) list.push_back(fixture.store.connection(n));
  double total = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    LevelTable depths = zefrin::testing::literalDepths(list, N);
    total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    benchmark::DoNotOptimize(depths.at(1, 0));
  }
  const double literal = total / static_cast<double>(state.iterations());
  const auto fast = fastSeconds().find({count, N});
  // The ratio needs a matching, nonzero general time: a literal 2.0 s against 0.05 s gives 40x.
  if (fast != fastSeconds().end() && fast->second > 0) {
    const double ratio = literal / fast->second;
    state.counters["fast_general_times_faster"] = ratio;
    std::printf("%d connections, contup %d: general %.4f s, literal pairing alone %.4f s, ratio %.1fx\n", count, N,
                fast->second, literal, ratio);
  }
}

BENCHMARK(BM_General)
    ->Args({2000, 41})
    ->Args({2000, 400})
    ->Args({10000, 41})
    ->Args({10000, 400})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LiteralPairing)
    ->Args({2000, 41})
    ->Args({2000, 400})
    ->Args({10000, 41})
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);
// The largest case is run alone with a single iteration.
BENCHMARK(BM_LiteralPairing)->Args({10000, 400})->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
