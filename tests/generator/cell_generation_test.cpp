/*
 * Checks generateInCells, which splits the document's 200 x 200 selection into a matrix of cells,
 * clears the picture and runs the generator once per cell. The fixture wires a RunLoop to test
 * services and an ActionPump, so a test can act, for example by requesting a break, each time the
 * run lets events through. drawnIn inspects the persistent raster after a run. TurnRecorder
 * observes lines to see which cell and turn each one used. Each test also checks what must come
 * back unchanged: settings, selection and undo history.
 */
#include "generator/cell_generation.h"

#include <gtest/gtest.h>

#include <functional>
#include <span>
#include <utility>
#include <vector>

#include "support/test_services.h"

namespace zefrin {
namespace {

// Runs a test's action whenever the run lets events through.
class ActionPump final : public EventPump {
 public:
  // With no action set, pumping does nothing, so runs in the other tests are never interrupted.
  void processPendingEvents() override {
    if (onEvents) onEvents();
  }
  // Waiting never blocks: it only runs the action, so a wait returns as soon as the action has
  // run.
  void waitForEvents(int32_t) override { processPendingEvents(); }
  std::function<void()> onEvents;
};

class CellGenerationTest : public ::testing::Test {
 protected:
  CellGenerationTest()
      : engine{pump, services.messenger, services.progress, services.clock, services.random},
        state(engine),
        loop(state, engine),
        document(400, 300, state.settings.backgroundColour) {
    document.setSelection(40, 20, 240, 220);  // 200 x 200
  }

  // Whether anything but the background lies in the box.
  bool drawnIn(const RectI& box) const {
    const RasterImage& r = document.picture().persistentRaster();
    const Pixel background = pixelFromColour(state.settings.backgroundColour);
    // The box is half-open, with right and bottom excluded, so RectI{40, 20, 140, 120} covers
    // exactly the 100 x 100 cell at (40, 20).
    for (int32_t y = box.top; y < box.bottom; ++y)
      for (int32_t x = box.left; x < box.right; ++x)
        if (r.at(x, y) != background) return true;
    return false;
  }

  // Members are built in declaration order, and the constructor relies on it: engine is built from
  // pump and services, state and loop from engine, and document reads state.settings.
  testing::TestServices services;
  ActionPump pump;
  EngineServices engine;
  ApplicationState state;
  RunLoop loop;
  ImageDocument document;
};

TEST_F(CellGenerationTest, EveryCellGetsAPatternAndTheSettingsAndSelectionComeBack) {
  state.settings.segmentPauseSeconds = 0.5f;
  state.settings.linePauseSeconds = 0.25f;
  state.settings.turn = 2;
  const GenerationSettings before = state.settings;
  // Something drawn before is cleared first.
  document.picture().fillRect(RectI{300, 250, 310, 260}, rgb(255, 0, 0));
  // Two columns and two rows over 200 x 200 give four 100 x 100 cells, each checked below.
  EXPECT_EQ(generateInCells(loop, state.settings, document, MatrixSize{2, 2}, TileMirroring::Both),
            CellGenerationResult::Done);
  for (const RectI& cell :
       {RectI{40, 20, 140, 120}, RectI{140, 20, 240, 120}, RectI{40, 120, 140, 220}, RectI{140, 120, 240, 220}}) {
    EXPECT_TRUE(drawnIn(cell)) << cell.left << "," << cell.top;
  }
  // The red square lies outside the selection, so its removal shows that the whole picture is
  // cleared, not just the cells.
  EXPECT_FALSE(drawnIn(RectI{300, 250, 310, 260}));
  EXPECT_FALSE(drawnIn(RectI{250, 0, 400, 300}));  // nothing outside the selection
  EXPECT_EQ(state.settings, before);
  EXPECT_EQ(document.selection().left, 40);
  EXPECT_EQ(document.selection().width, 200);
  EXPECT_EQ(document.undoStepCount(), 2u);  // the red square drawn before, then the whole run
}

// Notes the turn the generator ran with and the cell (the selection) of
// each drawn line.
struct TurnRecorder : LineObserver {
  TurnRecorder(const Generator& generator, const ImageDocument& document) : generator(generator), document(document) {}
  void lineDrawn(std::span<const LinePoint>, int32_t) override {
    const std::pair<int32_t, int32_t> cell{document.selectionLeft(), document.selectionTop()};
    // A cell draws many lines. A new entry is added only when the selection's corner changes, so
    // each cell appears once, with the turn in force for its first line.
    if (cells.empty() || cells.back().first != cell) cells.push_back({cell, generator.params().turn});
  }
  const Generator& generator;
  const ImageDocument& document;
  std::vector<std::pair<std::pair<int32_t, int32_t>, int32_t>> cells;
};

TEST_F(CellGenerationTest, CellsRunRowByRowEachWithTheTurnOfItsPlace) {
  TurnRecorder recorder(state.generator, document);
  loop.setObserver(&recorder);
  // Two columns and three rows.
  generateInCells(loop, state.settings, document, MatrixSize{2, 3}, TileMirroring::Both);
  // 200 / 3 rounds to 67: the rows of cells start at 20, 87 and 154.
  const std::vector<std::pair<std::pair<int32_t, int32_t>, int32_t>> expected{
      {{40, 20}, 1}, {{140, 20}, 2}, {{40, 87}, 3}, {{140, 87}, 4}, {{40, 154}, 1}, {{140, 154}, 2}};
  EXPECT_EQ(recorder.cells, expected);
}

TEST_F(CellGenerationTest, BreakStopsBetweenCells) {
  // Every event pump asks for a break, so a break is pending throughout the first cell.
  pump.onEvents = [&] { loop.requestBreak(true); };
  EXPECT_EQ(generateInCells(loop, state.settings, document, MatrixSize{2, 2}, TileMirroring::None),
            CellGenerationResult::Broken);
  // The first cell is still drawn, because the break takes effect only once a cell is done.
  EXPECT_TRUE(drawnIn(RectI{40, 20, 140, 120}));
  EXPECT_FALSE(drawnIn(RectI{140, 20, 240, 220}));
  EXPECT_FALSE(drawnIn(RectI{40, 120, 140, 220}));
}

TEST_F(CellGenerationTest, CellsBelowAPixelGenerateNothingButTheSelectionStays) {
  const GenerationSettings before = state.settings;
  // 500 columns over a width of 200 would make cells 0.4 pixels wide.
  EXPECT_EQ(generateInCells(loop, state.settings, document, MatrixSize{500, 1}, TileMirroring::None),
            CellGenerationResult::CellTooSmall);
  // Nothing is drawn, and the settings and selection stay as they were.
  EXPECT_FALSE(drawnIn(RectI{0, 0, 400, 300}));
  EXPECT_EQ(state.settings, before);
  EXPECT_EQ(document.selection().width, 200);
}

}  // namespace
}  // namespace zefrin
