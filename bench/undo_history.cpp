// The undo history on a 4000 x 3000 picture: undo and redo of one pen
// stroke of width 20, what its step holds against the stroke's bounding
// box, how many such strokes the default budget keeps, and the work
// autosave does on the interface thread for such a picture (is it
// unsaved, and a copy of its pixels into the buffer kept from the last
// round; encoding and writing happen on a worker).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <vector>

#include "document/image_document.h"

namespace {

using namespace zefrin;

constexpr int32_t kWidth = 4000;
constexpr int32_t kHeight = 3000;

struct Stroke {
  std::vector<PointI> points;
  RectI box;  // the bounding box of the pixels it covers
};

// A hand-drawn-like stroke: a wandering polyline of 40 points over about
// 1200 x 800 pixels.
Stroke randomStroke(std::mt19937& random) {
  std::uniform_int_distribution<int32_t> startX(100, kWidth - 1400);
  std::uniform_int_distribution<int32_t> startY(100, kHeight - 1000);
  std::uniform_int_distribution<int32_t> step(-20, 50);
  Stroke stroke;
  PointI p{startX(random), startY(random)};
  for (int i = 0; i < 40; ++i) {
    stroke.points.push_back(p);
    p = {p.x + step(random), p.y + step(random) * 2 / 3};
  }
  int32_t left = kWidth, top = kHeight, right = 0, bottom = 0;
  for (const PointI& q : stroke.points) {
    left = std::min(left, q.x - 11);
    top = std::min(top, q.y - 11);
    right = std::max(right, q.x + 12);
    bottom = std::max(bottom, q.y + 12);
  }
  stroke.box = RectI{left, top, right, bottom};
  return stroke;
}

void draw(ImageDocument& document, const Stroke& stroke, Colour colour) {
  document.beginUndoStep();  // as the pen tool does at the press
  Picture& picture = document.picture();
  picture.state().penWidth = 20;
  picture.state().penColour = colour;
  picture.moveTo(stroke.points.front().x, stroke.points.front().y);
  for (const PointI& q : stroke.points) picture.lineTo(q.x, q.y);
}

size_t boxBytes(const RectI& box) { return static_cast<size_t>(box.width()) * box.height() * sizeof(Pixel); }

void BM_UndoOfAPenStroke(benchmark::State& state) {
  ImageDocument document(kWidth, kHeight, rgb(255, 255, 255));
  GenerationSettings settings;
  std::mt19937 random(5);
  const Stroke stroke = randomStroke(random);
  draw(document, stroke, rgb(0, 0, 0));
  document.beginUndoStep();  // the stroke becomes a step
  const size_t stepBytes = document.history().storedBytes();
  for (auto _ : state) {
    if (!document.undo(settings)) state.SkipWithError("nothing to undo");
    state.PauseTiming();
    if (!document.redo(settings)) state.SkipWithError("nothing to redo");
    state.ResumeTiming();
  }
  state.counters["step_bytes_per_box_byte"] = static_cast<double>(stepBytes) / boxBytes(stroke.box);
}
BENCHMARK(BM_UndoOfAPenStroke)->Unit(benchmark::kMillisecond);

void BM_RedoOfAPenStroke(benchmark::State& state) {
  ImageDocument document(kWidth, kHeight, rgb(255, 255, 255));
  GenerationSettings settings;
  std::mt19937 random(5);
  draw(document, randomStroke(random), rgb(0, 0, 0));
  document.beginUndoStep();
  for (auto _ : state) {
    state.PauseTiming();
    if (!document.undo(settings)) state.SkipWithError("nothing to undo");
    state.ResumeTiming();
    if (!document.redo(settings)) state.SkipWithError("nothing to redo");
  }
}
BENCHMARK(BM_RedoOfAPenStroke)->Unit(benchmark::kMillisecond);

// The cost of closing a stroke into a step (done at the next action's start).
void BM_StepOfAPenStroke(benchmark::State& state) {
  ImageDocument document(kWidth, kHeight, rgb(255, 255, 255));
  std::mt19937 random(9);
  const Stroke stroke = randomStroke(random);
  Colour colour = 0;
  for (auto _ : state) {
    state.PauseTiming();
    draw(document, stroke, ++colour);
    state.ResumeTiming();
    document.beginUndoStep();
  }
}
BENCHMARK(BM_StepOfAPenStroke)->Unit(benchmark::kMillisecond);

// 100 strokes in different places: how many steps the default budget keeps.
void BM_HundredStrokesInTheHistory(benchmark::State& state) {
  size_t kept = 0;
  double worstRatio = 0;
  for (auto _ : state) {
    ImageDocument document(kWidth, kHeight, rgb(255, 255, 255));
    std::mt19937 random(11);
    for (int i = 0; i < 100; ++i) {
      const Stroke stroke = randomStroke(random);
      const size_t before = document.history().storedBytes();
      draw(document, stroke, rgb(i, 255 - i, i * 2));
      document.beginUndoStep();
      worstRatio =
          std::max(worstRatio, static_cast<double>(document.history().storedBytes() - before) / boxBytes(stroke.box));
    }
    kept = document.history().undoCount();
  }
  state.counters["steps_kept"] = static_cast<double>(kept);
  state.counters["worst_step_bytes_per_box_byte"] = worstRatio;
}
BENCHMARK(BM_HundredStrokesInTheHistory)->Unit(benchmark::kMillisecond)->Iterations(1);

// Autosave's share of the interface thread for one changed picture.
void BM_AutosaveInterfaceThreadWork(benchmark::State& state) {
  ImageDocument document(kWidth, kHeight, rgb(255, 255, 255));
  std::mt19937 random(13);
  RasterImage copy;  // kept from round to round, as autosave keeps it
  copy = std::as_const(document).picture().persistentRaster();
  Colour colour = 0;
  for (auto _ : state) {
    state.PauseTiming();
    draw(document, randomStroke(random), ++colour);
    state.ResumeTiming();
    const bool unsaved = document.isDirty();
    benchmark::DoNotOptimize(unsaved);
    copy = std::as_const(document).picture().persistentRaster();
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_AutosaveInterfaceThreadWork)->Unit(benchmark::kMillisecond);

}  // namespace
