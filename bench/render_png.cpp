// zefrin-render's whole work for a 10,000-line "Random" run into a
// 4000 x 3000 PNG, as a process started the way a user starts it, and
// in-process: the run loop (layout, line building, drawing) and the checked
// save of the PNG file. The steps are also timed one by one
// to show where the time goes. The PNG is compressed on every core, so its
// figures are wall-clock times.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "cli/render_job.h"
#include "cli/render_options.h"
#include "generator/line_export.h"
#include "generator/start_generation.h"
#include "qt/image_encoder.h"
#include "qt/image_files.h"
#include "qt/png_encoder.h"
#include "random_scene.h"

namespace {

using namespace zefrin;

// The settings as the run hands them to the generator: the pattern area
// fitted to the whole picture.
GenerationSettings fittedSettings(const RenderOptions& options) {
  GenerationSettings settings = options.settings;
  fitToSelection(settings, SelectionArea{kSceneWidth, kSceneHeight, 0, 0}, settings.lineWidth, false);
  return settings;
}

// Where the benchmarks save: memory-backed when the system has it, so the
// disk's speed does not enter the figures.
std::string outputPath() {
  const std::string folder = ::access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
  return folder + "/zefrin-bench-" + std::to_string(::getpid()) + ".png";
}

ImageCodec pngCodec() {
  for (const ImageCodec& codec : imageEncoders()) {
    if (codec.format == "png") return codec;
  }
  return {};
}

// The built zefrin-render with the options of the run above, its output
// thrown away: start-up, the run, the checked save and the exit.
void BM_ZefrinRenderProcess(benchmark::State& st) {
  const std::string output = outputPath();
  const RenderOptions scene = randomSceneOptions();
  std::vector<std::string> args = {ZEFRIN_RENDER_PROGRAM,
                                   "--pattern",
                                   "Random",
                                   "--set",
                                   "modeparam1=" + std::to_string(scene.settings.patternParameter1),
                                   "--size",
                                   std::to_string(kSceneWidth) + "x" + std::to_string(kSceneHeight),
                                   "--seed",
                                   std::to_string(*scene.seed),
                                   "-o",
                                   output};
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t quiet;
  posix_spawn_file_actions_init(&quiet);
  posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  for (auto _ : st) {
    pid_t child = 0;
    int status = 0;
    if (posix_spawn(&child, argv[0], &quiet, nullptr, argv.data(), environ) != 0 ||
        waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      st.SkipWithError("zefrin-render did not run to the end");
      break;
    }
  }
  posix_spawn_file_actions_destroy(&quiet);
  ::unlink(output.c_str());
}

void BM_WholeRenderToPng(benchmark::State& st) {
  const RenderOptions options = randomSceneOptions();
  const std::string path = outputPath();
  const ImageCodec png = pngCodec();
  for (auto _ : st) {
    NoProgress progress;
    RenderJob job(options, progress);
    job.run();
    if (!saveImageFile(job.document().picture().persistentRaster(), path, png).ok) st.SkipWithError("save failed");
  }
  ::unlink(path.c_str());
}

void BM_RunLoopOnly(benchmark::State& st) {
  const RenderOptions options = randomSceneOptions();
  for (auto _ : st) {
    NoProgress progress;
    RenderJob job(options, progress);
    job.run();
    benchmark::DoNotOptimize(job.document().picture().persistentRaster().data());
  }
}

void BM_StepLayout(benchmark::State& st) {
  const RenderOptions options = randomSceneOptions();
  NoProgress progress;
  RenderJob job(options, progress);
  const GenerationSettings settings = fittedSettings(options);
  for (auto _ : st) startGeneration(job.state().generator, settings, "", "");
  st.counters["lines"] = job.state().generator.lineCount();
}

void BM_StepBuildLines(benchmark::State& st) {
  const RenderOptions options = randomSceneOptions();
  NoProgress progress;
  RenderJob job(options, progress);
  Generator& generator = job.state().generator;
  startGeneration(generator, fittedSettings(options), "", "");
  for (auto _ : st) {
    for (int32_t i = 1; i <= generator.lineCount(); ++i) {
      generator.buildLine(i);
      benchmark::DoNotOptimize(generator.line().data());
    }
  }
}

// The drawing alone: the lines of the run drawn again, segment by segment
// into the picture, with the run's pen (argument 0) or a pen of the width given.
void BM_StepDrawLines(benchmark::State& st) {
  const RenderOptions options = randomSceneOptions();
  NoProgress progress;
  RenderJob job(options, progress);
  LineCollector collector;
  job.run(&collector);
  Picture& picture = job.document().picture();
  const auto width = static_cast<int32_t>(st.range(0));
  for (auto _ : st) {
    for (const DrawnLine& line : collector.lines()) {
      picture.state().penWidth = width > 0 ? width : line.width;
      picture.moveTo(line.points[0].x, line.points[0].y);
      for (size_t i = 0; i + 1 < line.points.size(); ++i) {
        const LinePoint& next = line.points[i + 1];
        if (line.points[i].colour < 0) {
          picture.moveTo(next.x, next.y);
        } else {
          picture.state().penColour = line.points[i].colour;
          picture.lineTo(next.x, next.y);
        }
      }
    }
    benchmark::DoNotOptimize(picture.persistentRaster().data());
  }
  st.counters["segments"] = static_cast<double>(drawnSegmentCount(collector.lines()));
}

void BM_StepEncodePng(benchmark::State& st) {
  const RenderOptions options = randomSceneOptions();
  NoProgress progress;
  RenderJob job(options, progress);
  job.run();
  std::vector<char> png;
  for (auto _ : st) {
    encodeImage(job.document().picture().persistentRaster(), ImageFormat::Png, png);
    benchmark::DoNotOptimize(png.data());
  }
  st.counters["png_bytes"] = static_cast<double>(png.size());
}

// The checked save of the result: encoding, the check and the file.
void BM_SavePngChecked(benchmark::State& st) {
  const RenderOptions options = randomSceneOptions();
  NoProgress progress;
  RenderJob job(options, progress);
  job.run();
  const std::string path = outputPath();
  const ImageCodec png = pngCodec();
  for (auto _ : st) {
    if (!saveImageFile(job.document().picture().persistentRaster(), path, png).ok) st.SkipWithError("save failed");
  }
  std::vector<char> bytes;
  encodeImage(job.document().picture().persistentRaster(), ImageFormat::Png, bytes);
  st.counters["png_bytes"] = static_cast<double>(bytes.size());
  ::unlink(path.c_str());
}

void BM_StepCheckOwnPng(benchmark::State& st) {
  const RenderOptions options = randomSceneOptions();
  NoProgress progress;
  RenderJob job(options, progress);
  job.run();
  std::vector<char> png;
  PngDataRecord record;
  encodeOwnPng(job.document().picture().persistentRaster(), png, record);
  for (auto _ : st) {
    if (!checkOwnPng(png, record).empty()) st.SkipWithError("check failed");
  }
}

BENCHMARK(BM_ZefrinRenderProcess)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_WholeRenderToPng)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();
BENCHMARK(BM_SavePngChecked)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();
BENCHMARK(BM_StepCheckOwnPng)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RunLoopOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StepLayout)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StepBuildLines)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StepDrawLines)->Arg(0)->Arg(1)->Arg(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StepEncodePng)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

}  // namespace
