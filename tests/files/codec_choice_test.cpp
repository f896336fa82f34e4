/*
 * Tests the helpers that build save-dialog filter text from a list of image codecs, pick an
 * encoder from the chosen filter index and the file name, choose the filter shown first, and
 * append an extension. The encoder list BMP, JPEG, PNG gives filter indices 0 to 2, with index 3
 * as the trailing All Files entry.
 */
#include "files/codec_choice.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zefrin {
namespace {

const ImageCodec kBmp{"BMP", "*.BMP;*.DIB", "image/bmp", "bmp"};
const ImageCodec kJpeg{"JPEG", "*.JPG;*.JPEG", "image/jpeg", "jpeg"};
const ImageCodec kPng{"PNG", "*.PNG", "image/png", "png"};
const std::vector<ImageCodec> kEncoders = {kBmp, kJpeg, kPng};
constexpr int32_t kAllFiles = 3;  // the filter after the codecs

TEST(CodecFilterText, ListsEachCodecTwiceThenAllFiles) {
  // Each codec adds a "name(patterns)" caption followed by its patterns, all fields joined by "|";
  // an empty list leaves only All Files.
  EXPECT_EQ(codecFilterText({kJpeg, kPng}), "JPEG(*.JPG;*.JPEG)|*.JPG;*.JPEG|PNG(*.PNG)|*.PNG|All Files (*.*)|*.*");
  EXPECT_EQ(codecFilterText({}), "All Files (*.*)|*.*");
}

TEST(ChooseEncoder, TheNamesExtensionThenTheFilterThenTheFirstCodec) {
  struct Case {
    int32_t filter;
    std::string name;
    std::string expected;  // format
  };
  // Order of choice: an extension matched without regard to case against whole pattern entries,
  // then a codec's filter index, then the first codec; a dot inside a directory name or a trailing
  // dot gives no extension.
  const std::vector<Case> cases = {
      {1, "picture", "jpeg"},
      {0, "zoomed.png", "png"},  // the name's extension wins over the chosen filter
      {1, "photo.Jpeg", "jpeg"},
      {2, "x.bmp", "bmp"},
      {2, "x.gif", "png"},  // no encoder owns .gif: the filter decides
      {kAllFiles, "picture.PNG", "png"},
      {kAllFiles, "c:\\a.JPG\\picture", "bmp"},  // "JPG\picture" is no extension
      {kAllFiles, "/home/a.jpg/picture", "bmp"},
      {kAllFiles, "picture.PE", "bmp"},  // whole entries only, not a part of "*.JPEG"
      {kAllFiles, "picture.", "bmp"},
      {-1, "picture.PNG", "png"},  // out of range counts as "All Files"
      {99, "picture", "bmp"},
  };
  for (const Case& c : cases) {
    std::optional<ImageCodec> chosen = chooseEncoder(kEncoders, c.filter, c.name);
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(chosen->format, c.expected) << c.filter << " " << c.name;
  }
  EXPECT_FALSE(chooseEncoder({}, 0, "picture.png").has_value());
}

TEST(InitialSaveFilter, TheCurrentFilesTypeElsePng) {
  // The current file's extension selects its codec's filter; otherwise PNG's index 2 is used, or 0
  // when no PNG encoder is listed.
  EXPECT_EQ(initialSaveFilter(kEncoders, "/pictures/photo.jpeg"), 1);
  EXPECT_EQ(initialSaveFilter(kEncoders, "/pictures/old.DIB"), 0);
  EXPECT_EQ(initialSaveFilter(kEncoders, "Image 10"), 2);
  EXPECT_EQ(initialSaveFilter(kEncoders, "/pictures/anim.gif"), 2);
  EXPECT_EQ(initialSaveFilter({kBmp, kJpeg}, "Image 1"), 0);
}

TEST(NameWithExtension, AppendsTheEncodersExtensionUnlessTheNameHasIt) {
  struct Case {
    std::string name;
    ImageCodec encoder;
    std::string expected;
  };
  // The appended extension is the codec's first pattern in lower case ("jpg" for JPEG); a name
  // ending in a dot gains the extension after that dot, and a codec with no patterns leaves the
  // name alone.
  const std::vector<Case> cases = {
      {"picture", kJpeg, "picture.jpg"},
      {"picture.jpeg", kJpeg, "picture.jpeg"},
      {"x.gif", kPng, "x.gif.png"},  // never PNG data under a GIF name
      {"c:\\a.b\\picture", kBmp, "c:\\a.b\\picture.bmp"},
      {"/home/a.b/picture", kPng, "/home/a.b/picture.png"},
      {"/home/ab/picture.", kPng, "/home/ab/picture.png"},
      {"picture", ImageCodec{"None", "", "", "none"}, "picture"},
  };
  for (const Case& c : cases) EXPECT_EQ(nameWithExtension(c.name, c.encoder), c.expected) << c.name;
}

}  // namespace
}  // namespace zefrin
