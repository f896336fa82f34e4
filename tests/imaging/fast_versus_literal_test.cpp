// Every fast image operation against its literal version: identical bytes
// over a table of small pictures, processing rectangles, regions and kernels.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "imaging/buffer_filters.h"
#include "imaging/colour_operations.h"
#include "imaging/dithering.h"
#include "imaging/image_combination.h"
#include "imaging/pixel_buffer_resample.h"
#include "image_fixtures.h"
#include "support/fake_clock.h"
#include "support/literal_image_operations.h"
#include "support/recording_progress.h"

namespace zefrin {
namespace {

using testing::copyBuffer;
using testing::noisyBuffer;
using testing::sameBytes;

struct Picture {
  // Only a size; the pixels come from noisyBuffer.
  int32_t width, height;
};

struct Area {
  std::string name;
  // The polygon, when present, becomes a Region that limits the change further inside rect.
  ProcessingRect rect;  // inclusive, within the picture
  std::optional<std::vector<PointI>> polygon;
};

// The sizes run from one pixel to 23 x 17, mixing odd and even sides, so single-pixel and narrow
// edge cases are covered.
std::vector<Picture> pictures() { return {{1, 1}, {2, 3}, {5, 4}, {9, 7}, {16, 11}, {23, 17}}; }

// Areas that fit a picture of the given size.
std::vector<Area> areasFor(int32_t w, int32_t h) {
  std::vector<Area> areas;
  areas.push_back({"whole", {0, 0, w - 1, h - 1}, std::nullopt});
  // For a 9 x 7 picture this is {2, 2, 7, 5}: 9 / 4 = 2, 7 / 3 = 2, 9 - 1 - 1 = 7 and 7 - 1 - 1 =
  // 5.
  areas.push_back({"inner", {w / 4, h / 3, w - 1 - w / 5, h - 1 - h / 4}, std::nullopt});
  areas.push_back({"left column", {0, 0, 0, h - 1}, std::nullopt});
  // min(2, w - 1) keeps the right edge inside pictures 1 or 2 pixels wide.
  areas.push_back({"three wide", {0, 0, std::min(2, w - 1), h - 1}, std::nullopt});
  // Polygon corners may sit at w or h, one past the last pixel, so the triangle's edges reach the
  // picture's border.
  areas.push_back({"triangle", {0, 0, w - 1, h - 1}, std::vector<PointI>{{0, 0}, {w, h / 2}, {w / 3, h}}});
  areas.push_back(
      {"rectangle outline", {1, 1, w - 1, h - 1}, std::vector<PointI>{{1, 1}, {w, 1}, {w, h}, {1, h}, {1, 1}}});
  std::vector<Area> fitting;
  for (const Area& a : areas)
    if (!a.rect.empty()) fitting.push_back(a);
  return fitting;
}

std::vector<std::pair<std::string, FilterKernel>> customKernels() {
  std::vector<std::pair<std::string, FilterKernel>> kernels;
  FilterKernel edge(3, 0);  // entries summing to 0 with weight 0: divides by 1
  for (int32_t a = -1; a <= 1; ++a)
    for (int32_t b = -1; b <= 1; ++b) edge.set(a, b, -1);
  // Eight entries of -1 and a centre of 8 sum to 0, so flat areas come out black.
  edge.set(0, 0, 8);
  kernels.push_back({"edge, weight 0", edge});
  FilterKernel lopsided(5, -3);  // negative weight, asymmetric
  lopsided.set(-2, 1, 7);
  lopsided.set(1, -2, -4);
  // Entries at (-2, 1) and (1, -2) differ, so a swap of the two axes in either version would show
  // as different bytes.
  lopsided.set(0, 0, 2);
  kernels.push_back({"lopsided 5x5", lopsided});
  FilterKernel big(7, 1000);  // the largest entries the store keeps
  for (int32_t a = -3; a <= 3; ++a)
    for (int32_t b = -3; b <= 3; ++b) big.set(a, b, ((a * 31 + b * 17) % 511) - 255);
  kernels.push_back({"7x7 of +-255", big});
  FilterKernel huge(3, 7);  // beyond single precision: takes the exact wide path
  huge.set(0, 0, 100000);
  huge.set(1, 1, -99999);
  kernels.push_back({"huge entries", huge});
  return kernels;
}

// Each comparison runs the buffer operation against its literal counterpart from the test support
// on the same input.
class FastVersusLiteral : public ::testing::Test {
 protected:
  testing::RecordingProgress progress;
  testing::FakeClock clock;
  ProcessingContext context{progress, clock, nullptr, 1};

  // Runs `fast` and `literal` on copies of the same picture and area and
  // expects identical image buffers. The work buffer starts with another
  // picture, so a result that leaks from it shows.
  template <typename Fast, typename Literal>
  void expectSame(const std::string& what, Fast fast, Literal literal) {
    for (const Picture& p : pictures()) {
      for (const Area& area : areasFor(p.width, p.height)) {
        SCOPED_TRACE(what + " on " + std::to_string(p.width) + "x" + std::to_string(p.height) + ", " + area.name);
        const std::optional<Region> region =
            area.polygon ? std::optional<Region>(Region::polygon(*area.polygon)) : std::nullopt;
        const Region* regionPointer = region ? &*region : nullptr;
        PixelBuffer image = noisyBuffer(p.width, p.height), work = noisyBuffer(p.width, p.height, 2);
        PixelBuffer literalImage, literalWork;
        copyBuffer(image, literalImage);
        copyBuffer(work, literalWork);
        const SelectionMask mask(regionPointer, area.rect);
        fast(image, work, mask);
        literal(literalImage, literalWork, area.rect, regionPointer);
        // Only the image buffers are compared; the work buffers may differ.
        EXPECT_TRUE(sameBytes(image, literalImage));
      }
    }
  }
};

TEST_F(FastVersusLiteral, PresetFiltersAndRankFilters) {
  for (int32_t t = 1; t <= 12; ++t) {
    // Types 1 to 12 are taken by number, so every preset and rank filter in that range is run.
    const auto type = static_cast<FilterType>(t);
    expectSame(
        "type " + std::to_string(t),
        [&](PixelBuffer& image, PixelBuffer& work, const SelectionMask& mask) {
          if (t >= 9 && t <= 11) copyBuffer(image, work);
          runBufferFilter(type, nullptr, image, work, mask, context);
        },
        [&](PixelBuffer& image, PixelBuffer& work, const ProcessingRect& rect, const Region* region) {
          // The rank filters expect both buffers to hold the picture.
          if (t >= 9 && t <= 11) copyBuffer(image, work);
          testing::literalProcessImage(type, nullptr, image, work, rect, region);
        });
  }
}

TEST_F(FastVersusLiteral, CustomKernels) {
  for (const auto& [name, kernel] : customKernels()) {
    expectSame(
        name,
        [&](PixelBuffer& image, PixelBuffer& work, const SelectionMask& mask) {
          // The custom type gets the kernel through a pointer; the preset types above pass null.
          runBufferFilter(FilterType::Custom, &kernel, image, work, mask, context);
        },
        [&](PixelBuffer& image, PixelBuffer& work, const ProcessingRect& rect, const Region* region) {
          testing::literalProcessImage(FilterType::Custom, &kernel, image, work, rect, region);
        });
  }
}

TEST_F(FastVersusLiteral, ColourOperations) {
  using Op = testing::LiteralColourOperation;
  struct Case {
    std::string name;
    Op literal;
    std::function<void(PixelBuffer&, const SelectionMask&, const ProcessingContext&)> fast;
  };
  const std::vector<Case> cases = {
      {"grey", Op::Grey,
       [](PixelBuffer& b, const SelectionMask& m, const ProcessingContext& c) { greyScale(b, m, c); }},
      {"negative", Op::Negative,
       [](PixelBuffer& b, const SelectionMask& m, const ProcessingContext& c) { negative(b, m, c); }},
      {"fade", Op::Fade220,
       [](PixelBuffer& b, const SelectionMask& m, const ProcessingContext& c) { fade(b, 220, m, c); }},
      {"strip", Op::Strip,
       [](PixelBuffer& b, const SelectionMask& m, const ProcessingContext& c) { stripChannels(b, 37, 200, 0, m, c); }},
  };
  for (const Case& c : cases) {
    expectSame(
        c.name, [&](PixelBuffer& image, PixelBuffer&, const SelectionMask& mask) { c.fast(image, mask, context); },
        [&](PixelBuffer& image, PixelBuffer&, const ProcessingRect& rect, const Region* region) {
          // The same 37, 200, 0 are passed for every case. They are the strip case's percentages,
          // matching its fast call.
          testing::literalColourOperation(image, c.literal, rect, region, 37, 200, 0);
        });
  }
}

TEST_F(FastVersusLiteral, BlackAndWhiteAndPalette) {
  expectSame(
      "black and white",
      [&](PixelBuffer& image, PixelBuffer& work, const SelectionMask& mask) {
        copyBuffer(image, work);
        // Both buffers hold the picture before dithering, the same way on each side, so both
        // versions start from equal state.
        blackAndWhite(image, work, mask, context);
      },
      [&](PixelBuffer& image, PixelBuffer& work, const ProcessingRect& rect, const Region* region) {
        copyBuffer(image, work);
        testing::literalBlackAndWhite(image, work, rect, region);
      });
  const Palette palette({{0, 0, 0}, {255, 255, 255}, {200, 40, 40}, {30, 160, 60}, {90, 90, 220}});
  expectSame(
      "palette",
      [&](PixelBuffer& image, PixelBuffer& work, const SelectionMask& mask) {
        copyBuffer(image, work);
        // Only the selection's rectangle is passed, and the literal side ignores the region, so
        // polygons do not limit the palette mapping in either version.
        applyPalette(image, work, palette, mask.rect(), context);
      },
      [&](PixelBuffer& image, PixelBuffer& work, const ProcessingRect& rect, const Region*) {
        copyBuffer(image, work);
        testing::literalApplyPalette(image, work, palette, rect);
      });
}

// Pictures that the error diffusion's 16 x 16 blocks cover several times,
// with rims left over at the right and top, whole and from an inner
// rectangle.
TEST_F(FastVersusLiteral, BlackAndWhiteOnLargerPictures) {
  for (const auto& [w, h] : {std::pair{16, 16}, {50, 37}, {64, 48}, {33, 70}}) {
    // The second rectangle is inset 3 from the left, 5 from the top, 1 from the right and 3 from
    // the bottom, so the diffusion starts off the picture's edges.
    for (const ProcessingRect& rect : {ProcessingRect{0, 0, w - 1, h - 1}, ProcessingRect{3, 5, w - 2, h - 4}}) {
      SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h) + " from " + std::to_string(rect.left));
      PixelBuffer image = noisyBuffer(w, h, 4), work, literalImage, literalWork;
      copyBuffer(image, work);
      copyBuffer(image, literalImage);
      copyBuffer(image, literalWork);
      blackAndWhite(image, work, SelectionMask(nullptr, rect), context);
      testing::literalBlackAndWhite(literalImage, literalWork, rect, nullptr);
      EXPECT_TRUE(sameBytes(image, literalImage));
      // Unlike expectSame, the work buffers are compared too, since the diffusion writes results
      // into both.
      EXPECT_TRUE(sameBytes(work, literalWork));
    }
  }
}

TEST_F(FastVersusLiteral, AddImagesWithOffsetRectangles) {
  PixelBuffer from = noisyBuffer(12, 9, 7), to = noisyBuffer(10, 8, 3), literalTo;
  copyBuffer(to, literalTo);
  // Both rectangles are 7 x 6 but sit at different offsets: 3..9 by 2..7 in a 12 x 9 picture, and
  // 1..7 by 1..6 in a 10 x 8 one.
  const ProcessingRect fromRect{3, 2, 9, 7}, toRect{1, 1, 7, 6};
  addImages(from, fromRect, -1, 5, to, toRect, 2, -3);
  testing::literalAddImages(from, fromRect, -1, 5, literalTo, toRect, 2, -3);
  EXPECT_TRUE(sameBytes(to, literalTo));
}

// Lines spread over threads give the same bytes as one thread: a picture
// large enough that the work is really shared.
TEST_F(FastVersusLiteral, ThreadsChangeNothing) {
  // A skewed quadrilateral over a 700 x 500 picture gives many lines of differing masked spans.
  const std::vector<PointI> outline{{10, 5}, {690, 40}, {500, 470}, {30, 300}};
  const Region region = Region::polygon(outline);
  const ProcessingRect rect{2, 3, 697, 496};
  const SelectionMask mask(&region, rect);
  for (const FilterType type :
       {FilterType::Soften, FilterType::SoftenMore, FilterType::Unsharp, FilterType::Median, FilterType::Maximum}) {
    SCOPED_TRACE(static_cast<int>(type));
    // Single and shared buffers come from the same noisyBuffer call, so they start equal.
    PixelBuffer single = noisyBuffer(700, 500), singleWork = noisyBuffer(700, 500);
    PixelBuffer shared = noisyBuffer(700, 500), sharedWork = noisyBuffer(700, 500);
    runBufferFilter(type, nullptr, single, singleWork, mask, context);
    // This context differs from the fixture's only in its last value, 2 instead of 1.
    const ProcessingContext both{progress, clock, nullptr, 2};
    runBufferFilter(type, nullptr, shared, sharedWork, mask, both);
    EXPECT_TRUE(sameBytes(single, shared));
    PixelBuffer literal = noisyBuffer(700, 500), literalWork = noisyBuffer(700, 500);
    testing::literalProcessImage(type, nullptr, literal, literalWork, rect, &region);
    // Matching the literal version too rules out two-thread and one-thread results that agree with
    // each other but are both wrong.
    EXPECT_TRUE(sameBytes(shared, literal));
  }
}

// Resampling spread over rows and threads gives the bytes of the plain one,
// enlarging and reducing.
TEST_F(FastVersusLiteral, ResampleOnThreadsMatchesThePlainOne) {
  const PixelBuffer source = noisyBuffer(640, 480, 5);
  // The targets cover reducing (333 x 211), enlarging (1200 x 900), a single row and a single
  // column.
  for (auto [w, h] : {std::pair{333, 211}, {1200, 900}, {640, 1}, {1, 480}}) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
    PixelBuffer plain, spread;
    ASSERT_TRUE(plain.create(w, h));
    ASSERT_TRUE(spread.create(w, h));
    resampleBilinear(source, plain);
    // The plain call takes no context; the other passes one with 2 as its last value, and both
    // must give the same bytes.
    resampleBilinear(source, spread, ProcessingContext{progress, clock, nullptr, 2});
    EXPECT_TRUE(sameBytes(plain, spread));
  }
}

}  // namespace
}  // namespace zefrin
