// Zefrin's drawing and PNG writing measured beside general-purpose graphics
// libraries in the same run, on the same scene: the lines of the 10,000-line
// "Random" run into 4000 x 3000. Rounds are interleaved (every tool once per
// round, starting with a different one each round) and the tables print
// medians, each Zefrin figure beside its peers' with the ratio to the best.
//
// Each tool's drawing is compared with the background and with Zefrin's: a
// peer that changes far fewer or far more pixels, or other pixels, is not
// doing the same work, and the table says so.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "peer_drawing.h"
#include "peer_png.h"
#include "peer_scene.h"
#include "qt/image_files.h"

namespace {

using namespace zefrin;
using namespace zefrin::peers;

constexpr double kDrawingGoal = 0.7;     // Zefrin's time / the best peer's
constexpr double kPngGoalMs = 120.0;     // the checked save, wall clock
constexpr double kFairPixelsLow = 0.75;  // a peer's changed pixels / Zefrin's
constexpr double kFairPixelsHigh = 1.33;
constexpr double kFairUnlike = 0.25;  // pixels unlike Zefrin's / Zefrin's changed pixels

double processCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

double wallMs() {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double median(std::vector<double> values) {
  if (values.empty()) return 0.0;
  std::sort(values.begin(), values.end());
  const size_t mid = values.size() / 2;
  return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2.0;
}

std::string withThousands(int64_t value) {
  const std::string digits = std::to_string(value);
  std::string text;
  for (size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && digits[i - 1] != '-' && (digits.size() - i) % 3 == 0) text += ',';
    text += digits[i];
  }
  return text;
}

std::string firstLine(const std::string& path) {
  std::ifstream in(path);
  std::string line;
  std::getline(in, line);
  return line.empty() ? "unknown" : line;
}

// Memory-backed when the system has it, so the disk's speed stays out.
std::string outputPath(const std::string& tag) {
  const std::string folder = ::access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
  return folder + "/zefrin-peers-" + std::to_string(::getpid()) + "-" + tag + ".png";
}

struct DrawingFigures {
  std::vector<double> cpuMs;
  int64_t changed = 0;    // pixels unlike the background
  int64_t differing = 0;  // pixels unlike Zefrin's drawing
};

// Once per width, untimed: every tool draws the scene, and its pixels are
// compared with the background and with Zefrin's drawing.
void comparePixels(std::vector<std::unique_ptr<DrawingTool>>& tools, int32_t width, const Scene& scene,
                   std::vector<DrawingFigures>& figures) {
  RasterImage zefrin(kSceneWidth, kSceneHeight);
  for (size_t t = 0; t < tools.size(); ++t) {
    DrawingTool& tool = *tools[t];
    tool.clear();
    tool.draw(width);
    if (t == 0) std::copy_n(tool.pixels(), zefrin.byteCount() / sizeof(Pixel), zefrin.data());
  }
  for (size_t t = 0; t < tools.size(); ++t) {
    const DrawingTool& tool = *tools[t];
    figures[t].changed =
        changedPixels(tool.pixels(), kSceneWidth, kSceneHeight, tool.stride(), pixelFromColour(scene.background));
    figures[t].differing = differingPixels(tool.pixels(), tool.stride(), zefrin);
  }
}

void progress(const char* what, int round, int rounds) {
  if (::isatty(STDERR_FILENO))
    std::fprintf(stderr, "\r%s: round %d of %d%s", what, round, rounds, round == rounds ? "\n" : "");
}

void measureDrawing(const Scene& scene, int rounds) {
  std::vector<std::unique_ptr<DrawingTool>> tools = makeDrawingTools(scene);
  const int32_t widths[] = {1, 3};
  std::vector<std::vector<DrawingFigures>> figures(2, std::vector<DrawingFigures>(tools.size()));
  for (size_t w = 0; w < 2; ++w) comparePixels(tools, widths[w], scene, figures[w]);

  for (int round = 0; round < rounds; ++round) {
    for (size_t w = 0; w < 2; ++w) {
      for (size_t k = 0; k < tools.size(); ++k) {
        const size_t t = (k + static_cast<size_t>(round)) % tools.size();
        DrawingTool& tool = *tools[t];
        tool.clear();
        const double start = processCpuMs();
        tool.draw(widths[w]);
        figures[w][t].cpuMs.push_back(processCpuMs() - start);
      }
    }
    progress("drawing", round + 1, rounds);
  }

  std::printf(
      "\n\"unlike Zefrin's\": pixels whose colour differs from Zefrin's drawing. A few are expected:\n"
      "the peers also draw a line's last pixel, which Zefrin's lines leave out. Times: process CPU time.\n");
  for (size_t w = 0; w < 2; ++w) {
    std::printf("\nDrawing, pen width %d            median ms   changed pixels   vs Zefrin's   unlike Zefrin's\n",
                widths[w]);
    const DrawingFigures& zefrin = figures[w][0];
    double bestPeer = std::numeric_limits<double>::infinity();
    std::string bestName;
    for (size_t t = 0; t < tools.size(); ++t) {
      const DrawingFigures& f = figures[w][t];
      const double ms = median(f.cpuMs);
      const double pixelRatio = static_cast<double>(f.changed) / static_cast<double>(zefrin.changed);
      const double unlike = static_cast<double>(f.differing) / static_cast<double>(zefrin.changed);
      std::printf("  %-28s %9.1f   %14s   %10.2fx   %15s", tools[t]->name().c_str(), ms,
                  withThousands(f.changed).c_str(), pixelRatio, withThousands(f.differing).c_str());
      if (pixelRatio < kFairPixelsLow || pixelRatio > kFairPixelsHigh || unlike > kFairUnlike) {
        std::printf("   not like for like");
      }
      std::printf("\n");
      if (!tools[t]->isZefrin() && ms < bestPeer) {
        bestPeer = ms;
        bestName = tools[t]->name();
      }
    }
    const double ratio = median(zefrin.cpuMs) / bestPeer;
    std::printf("  Zefrin / best peer (%s): %.2fx   goal <= %.2fx: %s\n", bestName.c_str(), ratio, kDrawingGoal,
                ratio <= kDrawingGoal ? "met" : "NOT met");
    // Smooth beside smooth: Zefrin's second tool and cairo's anti-aliased one.
    for (size_t t = 0; t < tools.size(); ++t) {
      if (tools[t]->name() == "cairo, anti-aliased") {
        std::printf("  Zefrin, smooth / cairo, anti-aliased: %.2fx\n",
                    median(figures[w][1].cpuMs) / median(figures[w][t].cpuMs));
      }
    }
  }
}

struct PngFigures {
  std::vector<double> wallMs;
  std::vector<double> cpuMs;
  int64_t bytes = 0;
  std::string error;
  bool samePicture = false;
};

// Returns whether every file was written and reads back as the picture.
bool measurePng(const Scene& scene, int rounds) {
  std::vector<std::unique_ptr<PngWriter>> writers = makePngWriters(scene.result);
  std::vector<PngFigures> figures(writers.size());
  std::vector<std::string> paths;
  for (size_t t = 0; t < writers.size(); ++t) paths.push_back(outputPath(std::to_string(t)));

  for (int round = 0; round < rounds; ++round) {
    for (size_t k = 0; k < writers.size(); ++k) {
      const size_t t = (k + static_cast<size_t>(round)) % writers.size();
      const double wall = wallMs();
      const double cpu = processCpuMs();
      const std::string error = writers[t]->write(scene.result, paths[t]);
      figures[t].cpuMs.push_back(processCpuMs() - cpu);
      figures[t].wallMs.push_back(wallMs() - wall);
      if (!error.empty() && figures[t].error.empty()) figures[t].error = error;
    }
    progress("PNG writing", round + 1, rounds);
  }

  // Every file read back and compared with the picture it was written from.
  for (size_t t = 0; t < writers.size(); ++t) {
    std::error_code ec;
    figures[t].bytes = static_cast<int64_t>(std::filesystem::file_size(paths[t], ec));
    const ImageLoadResult loaded = loadImageFile(paths[t]);
    figures[t].samePicture = loaded.ok && loaded.image == scene.result;
    std::filesystem::remove(paths[t], ec);
  }

  std::printf(
      "\nPNG writing of the run's %d x %d picture   median wall ms   median CPU ms   file bytes   reads back the "
      "same\n",
      kSceneWidth, kSceneHeight);
  for (size_t t = 0; t < writers.size(); ++t) {
    std::printf("  %-38s %14.1f %15.1f %12s   %s%s%s\n", writers[t]->name().c_str(), median(figures[t].wallMs),
                median(figures[t].cpuMs), withThousands(figures[t].bytes).c_str(),
                figures[t].samePicture ? "yes" : "NO",
                figures[t].error.empty() ? "" : "   failed: ", figures[t].error.c_str());
  }
  const double zefrinWall = median(figures[0].wallMs);
  for (size_t t = 1; t < writers.size(); ++t) {
    std::printf("  Zefrin / %s: %.2fx the wall time, %.2fx the CPU time, %.2fx the size\n", writers[t]->name().c_str(),
                zefrinWall / median(figures[t].wallMs), median(figures[0].cpuMs) / median(figures[t].cpuMs),
                static_cast<double>(figures[0].bytes) / static_cast<double>(figures[t].bytes));
  }
  std::printf("  Zefrin's checked save: %.1f ms wall   goal <= %.0f ms: %s\n", zefrinWall, kPngGoalMs,
              zefrinWall <= kPngGoalMs ? "met" : "NOT met");
  return std::all_of(figures.begin(), figures.end(),
                     [](const PngFigures& f) { return f.error.empty() && f.samePicture; });
}

int usage(const char* program) {
  std::fprintf(stderr, "usage: %s [--rounds N] [--drawing-only | --png-only]\n", program);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  int rounds = 11;
  bool drawing = true;
  bool png = true;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--rounds") == 0 && i + 1 < argc) {
      rounds = std::atoi(argv[++i]);
      if (rounds < 1) return usage(argv[0]);
    } else if (std::strcmp(argv[i], "--drawing-only") == 0) {
      png = false;
    } else if (std::strcmp(argv[i], "--png-only") == 0) {
      drawing = false;
    } else {
      return usage(argv[0]);
    }
  }

  const Scene scene = buildScene();
  std::printf("Zefrin beside its peers: %s lines of the \"Random\" run (seed 2026) into %d x %d\n",
              withThousands(static_cast<int64_t>(scene.lines.size())).c_str(), kSceneWidth, kSceneHeight);
  std::printf("%s drawn segments, %s pixel steps long; %s one-colour polylines for the peers; %d interleaved rounds\n",
              withThousands(scene.segments).c_str(), withThousands(scene.segmentSteps).c_str(),
              withThousands(static_cast<int64_t>(scene.polylines.size())).c_str(), rounds);
  std::printf("Transparent huge pages: %s. Zefrin's pictures ask for them; the peers' canvases get them only\n",
              firstLine("/sys/kernel/mm/transparent_hugepage/enabled").c_str());
  const char* tunables = std::getenv("GLIBC_TUNABLES");
  std::printf("with GLIBC_TUNABLES=glibc.malloc.hugetlb=1 (now: %s)\n", tunables ? tunables : "not set");
  std::fflush(stdout);
  if (drawing) measureDrawing(scene, rounds);
  // A goal not met is a figure to read; a file written wrongly is a failure.
  if (png && !measurePng(scene, rounds)) return 1;
  return 0;
}
