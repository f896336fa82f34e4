/*
 * Tests PixelBuffer, a 24-bit raster stored as bottom-up rows of blue, green and red bytes with a
 * bitmap info header. It covers creation (stride, header, zeroed memory, size limits), release,
 * the byte layout, copying pixels in from a RasterImage and painting them back out with clipping,
 * copying to a clipboard sink, and filling with noise. The helpers read buffer bytes back in
 * picture coordinates by flipping rows, and check that row padding stays zero. The blit tests work
 * out each pixel's expected value on their own in 64-bit arithmetic, so offsets near the int32
 * limits cannot overflow in the check itself. Two fakes record what the buffer hands to a
 * clipboard and the order in which it draws random values.
 */
#include "imaging/pixel_buffer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "support/recording_messenger.h"

namespace zefrin {
namespace {

// The int32 extremes go into create and the blit offsets and sizes, where any sum of them would
// overflow 32 bits.
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
constexpr int32_t kMax = std::numeric_limits<int32_t>::max();

// Every pixel different, every channel busy.
Pixel patternPixel(int32_t x, int32_t y) {
  // Alpha is always 0xFF, so the value compares equal to what pixelAt reads back. Example (1, 2):
  // red (7 + 6) & 0xFF = 13, green (13 + 10 + 1) = 24, blue 1 ^ 22 = 23.
  return 0xFF000000u | (static_cast<uint32_t>((x * 7 + y * 3) & 0xFF) << 16) |
         (static_cast<uint32_t>((x * 13 + 5 * y + 1) & 0xFF) << 8) | static_cast<uint32_t>((x ^ (y * 11)) & 0xFF);
}

RasterImage patternPicture(int32_t width, int32_t height) {
  RasterImage picture(width, height);
  for (int32_t y = 0; y < height; ++y)
    for (int32_t x = 0; x < width; ++x) picture.set(x, y, patternPixel(x, y));
  return picture;
}

// The buffer's pixel at picture coordinates (x, y), read from its bytes.
Pixel pixelAt(const PixelBuffer& dib, int32_t x, int32_t y) {
  // Picture line y is stored in buffer row height - 1 - y, and its bytes run blue, green, red.
  // Untouched zero bytes read back as 0xFF000000 because alpha is forced on.
  const uint8_t* bytes = dib.bits() + static_cast<size_t>(dib.height() - 1 - y) * dib.rowStride() + 3 * x;
  return 0xFF000000u | (uint32_t{bytes[2]} << 16) | (uint32_t{bytes[1]} << 8) | bytes[0];
}

// Padding is bytes 3 * width up to rowStride in each row; a nonzero byte there means a write ran
// past the last pixel.
bool paddingIsZero(const PixelBuffer& dib) {
  for (int32_t r = 0; r < dib.height(); ++r) {
    const uint8_t* row = dib.bits() + static_cast<size_t>(r) * dib.rowStride();
    for (int32_t x = 3 * dib.width(); x < dib.rowStride(); ++x)
      if (row[x] != 0) return false;
  }
  return true;
}

// The stride is 3 * width rounded up to a multiple of 4: width 1 gives 3 and then 4, width 7 gives
// 21 and then 24, width 301 gives 903 and then 904. imageSize is stride * height, and every byte
// of it must start at zero.
TEST(PixelBufferCreate, StrideHeaderAndZeroedMemory) {
  struct Case {
    int32_t width;
    int32_t stride;
  };
  for (const Case c : {Case{1, 4}, Case{2, 8}, Case{3, 12}, Case{4, 12}, Case{5, 16}, Case{7, 24}, Case{8, 24},
                       Case{300, 900}, Case{301, 904}}) {
    SCOPED_TRACE(c.width);
    PixelBuffer dib;
    ASSERT_TRUE(dib.create(c.width, 3));
    EXPECT_EQ(dib.rowStride(), c.stride);
    const BitmapInfoHeader& h = dib.header();
    EXPECT_EQ(h.headerSize, 40u);
    EXPECT_EQ(h.width, c.width);
    EXPECT_EQ(h.height, 3);
    EXPECT_EQ(h.planes, 1);
    EXPECT_EQ(h.bitCount, 24);
    EXPECT_EQ(h.compression, 0u);
    EXPECT_EQ(h.imageSize, static_cast<uint32_t>(c.stride * 3));
    const uint8_t* bits = dib.bits();
    ASSERT_NE(bits, nullptr);
    EXPECT_EQ(std::vector<uint8_t>(bits, bits + h.imageSize), std::vector<uint8_t>(h.imageSize, 0));
  }
}

TEST(PixelBufferCreate, BadSizesFailAndLeaveTheBufferEmpty) {
  struct Case {
    int32_t width;
    int32_t height;
  };
  for (const Case c : {Case{0, 5}, Case{5, 0}, Case{-1, 5}, Case{5, -3}, Case{kMaxPixelBufferSide + 1, 1},
                       Case{1, kMaxPixelBufferSide + 1}, Case{kMax, kMax}, Case{kMin, 2}}) {
    SCOPED_TRACE(::testing::Message() << c.width << " x " << c.height);
    PixelBuffer dib;
    // Creating first makes each failure also prove that the earlier raster is dropped and that
    // width and height return to 0.
    ASSERT_TRUE(dib.create(4, 4));  // a raster held before is dropped
    EXPECT_FALSE(dib.create(c.width, c.height));
    EXPECT_FALSE(dib.hasRaster());
    EXPECT_EQ(dib.bits(), nullptr);
    EXPECT_EQ(dib.width(), 0);
    EXPECT_EQ(dib.height(), 0);
  }
  PixelBuffer widest;
  // The widest allowed row needs no padding, since its stride is exactly three bytes per pixel.
  EXPECT_TRUE(widest.create(kMaxPixelBufferSide, 1));
  EXPECT_EQ(widest.rowStride(), 3 * kMaxPixelBufferSide);
}

TEST(PixelBufferCreate, ReleaseDropsPixelsButKeepsTheSize) {
  PixelBuffer dib;
  dib.createFromPicture(patternPicture(5, 3));
  dib.release();
  EXPECT_FALSE(dib.hasRaster());
  EXPECT_EQ(dib.bits(), nullptr);
  EXPECT_EQ(dib.width(), 5);
  EXPECT_EQ(dib.height(), 3);
  RasterImage untouched(5, 3, 0xFF123456u);
  // With no bits held, paintOnto must leave the target exactly as it was.
  dib.paintOnto(untouched);  // nothing to paint
  EXPECT_EQ(untouched, RasterImage(5, 3, 0xFF123456u));
}

TEST(PixelBufferLayout, RowsBottomUpBytesBlueGreenRed) {
  RasterImage picture(3, 2);
  picture.set(0, 0, 0xFF010203u);  // top-left
  picture.set(2, 0, 0xFFA0B0C0u);  // top-right
  picture.set(1, 1, 0xFF0A0B0Cu);  // bottom-middle
  PixelBuffer dib;
  dib.createFromPicture(picture);
  ASSERT_TRUE(dib.hasRaster());
  // Three pixels take 9 bytes, and 3 bytes of padding bring the row to 12.
  ASSERT_EQ(dib.rowStride(), 12);
  const uint8_t* bits = dib.bits();
  // Picture line 0 (top) is row 1; line 1 is row 0.
  const std::vector<uint8_t> row0(bits, bits + 12);
  const std::vector<uint8_t> row1(bits + 12, bits + 24);
  // The bottom-middle pixel 0xFF0A0B0C sits at bytes 3 to 5 as 0C 0B 0A; the other pixels of the
  // bottom line were never set and stay zero.
  EXPECT_EQ(row0, (std::vector<uint8_t>{0, 0, 0, 0x0C, 0x0B, 0x0A, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(row1, (std::vector<uint8_t>{0x03, 0x02, 0x01, 0, 0, 0, 0xC0, 0xB0, 0xA0, 0, 0, 0}));
}

TEST(PixelBufferBlit, PictureRoundTripIsExact) {
  // A width of 300 gives a stride of 900, so no row has padding, and sizes of -1 ask for the whole
  // buffer.
  const RasterImage picture = patternPicture(300, 200);
  PixelBuffer dib;
  dib.createFromPicture(picture);
  ASSERT_EQ(dib.width(), 300);
  ASSERT_EQ(dib.height(), 200);
  RasterImage back(300, 200, 0xFF777777u);
  dib.paintOnto(back, 0, 0, -1, -1);
  EXPECT_EQ(back, picture);
}

TEST(PixelBufferBlit, EmptyPictureLeavesTheBufferEmpty) {
  PixelBuffer dib;
  ASSERT_TRUE(dib.create(2, 2));
  // An empty picture also drops the 2 x 2 raster made just before.
  dib.createFromPicture(RasterImage());
  EXPECT_FALSE(dib.hasRaster());
}

// Both blits against a per-pixel statement of the clipping: a pixel is
// copied when it lies inside the transfer and inside both rasters, and is
// left alone otherwise. White sources make any stray write to padding show.
struct BlitCase {
  int32_t destLeft, destTop, width, height, srcLeft, srcTop;
};

// A width or height of -1 stands for the buffer's own size. The cases cover negative and oversized
// offsets, a zero size, offsets that lie wholly outside, and int32 extremes whose sums overflow.
const BlitCase kBlitCases[] = {
    {0, 0, -1, -1, 0, 0},
    {0, 0, 2, 1, 0, 0},
    {0, 0, -1, -1, 2, 1},
    {0, 0, -1, -1, -2, -1},
    {0, 0, 100, 100, 1, 1},
    {2, 1, -1, -1, 0, 0},
    {-2, -1, -1, -1, 0, 0},
    {-1, 3, 9, 9, 1, -1},
    {4, 3, 5, 5, 3, 0},
    {0, 0, 0, 0, 0, 0},
    {7, 0, -1, -1, 0, 0},
    {0, 0, -1, -1, 5, 0},
    {kMin, kMin, kMax, kMax, 0, 0},
    {kMax, kMax, kMax, kMax, kMin, kMin},
    {0, 0, kMax, kMax, kMin, kMin},
};

TEST(PixelBufferBlit, LoadPictureBltClipsToBothRasters) {
  const RasterImage source = patternPicture(5, 4);
  for (const BlitCase& c : kBlitCases) {
    SCOPED_TRACE(::testing::Message() << c.srcLeft << "," << c.srcTop << " " << c.width << "x" << c.height);
    PixelBuffer dib;
    ASSERT_TRUE(dib.create(3, 3));
    // loadFrom puts source pixel (srcLeft + x, srcTop + y) at buffer (x, y) for x < w and y < h;
    // every other pixel keeps its zero bytes.
    dib.loadFrom(source, c.srcLeft, c.srcTop, c.width, c.height);
    const int64_t w = c.width < 0 ? 3 : c.width;
    const int64_t h = c.height < 0 ? 3 : c.height;
    for (int32_t y = 0; y < 3; ++y) {
      for (int32_t x = 0; x < 3; ++x) {
        const int64_t sx = int64_t{c.srcLeft} + x;
        const int64_t sy = int64_t{c.srcTop} + y;
        const bool copied = x < w && y < h && sx >= 0 && sy >= 0 && sx < 5 && sy < 4;
        const Pixel expected = copied ? patternPixel(static_cast<int32_t>(sx), static_cast<int32_t>(sy)) : 0xFF000000u;
        EXPECT_EQ(pixelAt(dib, x, y), expected) << "at " << x << "," << y;
      }
    }
  }
  PixelBuffer whiteWithPadding;
  // A one-pixel-wide buffer has a stride of 4, so each row ends in one padding byte. The 9 x 9
  // request is clipped to 1 x 3, and with white pixels a stray write would show up as 0xFF in that
  // byte.
  ASSERT_TRUE(whiteWithPadding.create(1, 3));
  whiteWithPadding.loadFrom(RasterImage(4, 4, 0xFFFFFFFFu), 0, 0, 9, 9);
  EXPECT_EQ(pixelAt(whiteWithPadding, 0, 2), 0xFFFFFFFFu);
  EXPECT_TRUE(paddingIsZero(whiteWithPadding));
}

TEST(PixelBufferBlit, PaintPictureClipsToBothRasters) {
  PixelBuffer dib;
  dib.createFromPicture(patternPicture(4, 3));
  constexpr Pixel kSentinel = 0xFF5A5A5Au;
  for (const BlitCase& c : kBlitCases) {
    SCOPED_TRACE(::testing::Message() << c.destLeft << "," << c.destTop << " " << c.width << "x" << c.height << " from "
                                      << c.srcLeft << "," << c.srcTop);
    RasterImage target(6, 5, kSentinel);
    // paintOnto puts buffer pixel (srcLeft + i, srcTop + j) at target (destLeft + i, destTop + j);
    // the sentinel marks every target pixel that must stay untouched.
    dib.paintOnto(target, c.destLeft, c.destTop, c.width, c.height, c.srcLeft, c.srcTop);
    const int64_t w = c.width < 0 ? 4 : c.width;
    const int64_t h = c.height < 0 ? 3 : c.height;
    for (int32_t y = 0; y < 5; ++y) {
      for (int32_t x = 0; x < 6; ++x) {
        const int64_t i = x - int64_t{c.destLeft};
        const int64_t j = y - int64_t{c.destTop};
        const int64_t sx = int64_t{c.srcLeft} + i;
        const int64_t sy = int64_t{c.srcTop} + j;
        const bool copied = i >= 0 && j >= 0 && i < w && j < h && sx >= 0 && sy >= 0 && sx < 4 && sy < 3;
        const Pixel expected = copied ? patternPixel(static_cast<int32_t>(sx), static_cast<int32_t>(sy)) : kSentinel;
        EXPECT_EQ(target.at(x, y), expected) << "at " << x << "," << y;
      }
    }
  }
}

// Records every picture it receives and returns the acceptance flag it was built with, so the
// tests can make a put fail.
class RecordingClipboard final : public ClipboardSink {
 public:
  explicit RecordingClipboard(bool accepts = true) : accepts_(accepts) {}
  bool putBitmap(const RasterImage& picture) override {
    puts.push_back(picture);
    return accepts_;
  }
  std::vector<RasterImage> puts;

 private:
  bool accepts_;
};

TEST(PixelBufferClipboard, AsDibSaysSoAndPutsNothing) {
  PixelBuffer dib;
  dib.createFromPicture(patternPicture(3, 2));
  RecordingClipboard clipboard;
  testing::RecordingMessenger messenger;
  // When the DIB form is asked for, the call fails, shows one message and never touches the sink.
  EXPECT_FALSE(dib.copyToClipboard(true, clipboard, messenger));
  EXPECT_TRUE(clipboard.puts.empty());
  EXPECT_EQ(messenger.texts(),
            std::vector<std::string>{"I don't know how to put a DIB on the clipboard! Copy as bitmap instead!!!"});
}

TEST(PixelBufferClipboard, AsBitmapPutsThePicture) {
  const RasterImage picture = patternPicture(7, 5);
  PixelBuffer dib;
  dib.createFromPicture(picture);
  testing::RecordingMessenger messenger;

  RecordingClipboard clipboard;
  // The sink must receive exactly one picture, equal to the source.
  EXPECT_TRUE(dib.copyToClipboard(false, clipboard, messenger));
  ASSERT_EQ(clipboard.puts.size(), 1u);
  EXPECT_EQ(clipboard.puts[0], picture);

  RecordingClipboard refusing(false);
  // A sink that refuses the picture makes copyToClipboard return false.
  EXPECT_FALSE(dib.copyToClipboard(false, refusing, messenger));

  RecordingClipboard untouched;
  dib.release();
  // After release there is nothing to copy, so the sink is never called; across all three calls no
  // message is shown.
  EXPECT_FALSE(dib.copyToClipboard(false, untouched, messenger));
  EXPECT_TRUE(untouched.puts.empty());
  EXPECT_TRUE(messenger.messages.empty());
}

// Draws 1/255, 2/255, ... so each drawn byte tells its place in the order;
// reseeding starts the count again.
class CountingRandom final : public RandomSource {
 public:
  // Pre-incrementing the count makes the first draw after a reseed 1/255.
  float uniform() override { return static_cast<float>(++drawn) / 255.0f; }
  void reseedFromClock() override {
    drawn = 0;
    ++reseeds;
  }
  int32_t drawn = 0;
  int32_t reseeds = 0;
};

// The stale draw moves the count to 1, so a first pixel of 1 proves that the buffer reseeds once
// before it draws. Each pixel takes one draw for all three bytes, starting at the bottom row: row
// r, pixel p gets 1 + 3r + p, so row 3, pixel 2 gets 12.
TEST(PixelBufferRandomise, GreyFillsRowByRowWithEqualChannels) {
  PixelBuffer dib;
  ASSERT_TRUE(dib.create(3, 4));
  CountingRandom random;
  random.uniform();  // a stale draw that the reseed must discard
  dib.fillWithNoise(true, random);
  EXPECT_EQ(random.reseeds, 1);
  const uint8_t* bits = dib.bits();
  for (int32_t r = 0; r < 4; ++r) {
    for (int32_t p = 0; p < 3; ++p) {
      const uint8_t* px = bits + r * dib.rowStride() + 3 * p;
      const uint8_t expected = static_cast<uint8_t>(1 + r * 3 + p);
      EXPECT_EQ(px[0], expected);
      EXPECT_EQ(px[1], expected);
      EXPECT_EQ(px[2], expected);
    }
  }
  EXPECT_TRUE(paddingIsZero(dib));
}

// Each pixel takes two draws, green first and then red, and blue is set to 0. Pixels are filled
// column by column: column 2, row 3 is draw pair 11, so green is 23 and red is 24. A white start
// shows that blue really is cleared.
TEST(PixelBufferRandomise, ColourFillsColumnByColumnWithoutBlue) {
  PixelBuffer dib;
  dib.createFromPicture(RasterImage(3, 4, 0xFFFFFFFFu));  // blue must be cleared
  ASSERT_TRUE(dib.hasRaster());
  CountingRandom random;
  random.uniform();
  dib.fillWithNoise(false, random);
  const uint8_t* bits = dib.bits();
  for (int32_t p = 0; p < 3; ++p) {
    for (int32_t r = 0; r < 4; ++r) {
      const uint8_t* px = bits + r * dib.rowStride() + 3 * p;
      const int32_t order = p * 4 + r;
      EXPECT_EQ(px[0], 0);
      EXPECT_EQ(px[1], 1 + 2 * order);
      EXPECT_EQ(px[2], 2 + 2 * order);
    }
  }
  EXPECT_TRUE(paddingIsZero(dib));
}

}  // namespace
}  // namespace zefrin
