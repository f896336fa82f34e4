// Every image operation described once: the name zefrin-image knows it by,
// the caption of its menu item or window control, how its argument is
// written, a line of help, and each parameter with its kind, range, default
// and unit. zefrin-image's options and --help, the dialogs' checks and their
// bars' and boxes' limits all read from here, so a range is written in one
// place only.
#pragma once

#include <cstdint>
#include <limits>
#include <span>
#include <string>
#include <string_view>

#include "imaging/filter_kernel.h"
#include "imaging/picture_transforms.h"
#include "imaging/pixel_buffer.h"
#include "imaging/tiling.h"

namespace zefrin {

enum class ParameterKind {
  WholeNumber,
  Number,  // with a fraction
  Choice,  // one of a few names
  File,
  Text,
  Colour,
};

struct OperationParameter {
  std::string_view name;  // as the help text refers to it: "percent"
  ParameterKind kind = ParameterKind::WholeNumber;
  double minimum = 0;
  double maximum = 0;
  double initial = 0;     // what a dialog shows first, and the command line's default
  std::string_view unit = {};  // "%", "pixels", "degrees" or ""
  std::string_view help = {};
  // A bar's far end where the accepted range is wider than a bar can show.
  double barMaximum = 0;
  // A size whose box starts from the picture's own, so `initial` is unused.
  bool startsFromPicture = false;

  constexpr int32_t lowest() const { return static_cast<int32_t>(minimum); }
  constexpr int32_t highest() const { return static_cast<int32_t>(maximum); }
  constexpr int32_t initialWhole() const { return static_cast<int32_t>(initial); }
  constexpr int32_t barEnd() const { return static_cast<int32_t>(barMaximum != 0 ? barMaximum : maximum); }
  constexpr bool contains(double value) const { return value >= minimum && value <= maximum; }
  // "1..100"
  std::string rangeText() const;
};

inline constexpr double kAnyWholeNumberLowest = std::numeric_limits<int32_t>::min();
inline constexpr double kAnyWholeNumberHighest = std::numeric_limits<int32_t>::max();

// The parameters, each once. Whole numbers unless said otherwise.
inline constexpr OperationParameter kKernelEntry{
    .name = "entry", .minimum = -kMaxKernelEntry, .maximum = kMaxKernelEntry, .help = "a box of the kernel's grid"};
inline constexpr OperationParameter kKernelWeight{.name = "weight",
                                                  .minimum = kAnyWholeNumberLowest,
                                                  .maximum = kAnyWholeNumberHighest,
                                                  .initial = 1,
                                                  .help = "what the weighted sum is divided by"};
inline constexpr OperationParameter kColouriseHue{
    .name = "hue", .kind = ParameterKind::Number, .minimum = -1, .maximum = 5, .help = "0 red, 2 green, 4 blue"};
inline constexpr OperationParameter kChannelRed{
    .name = "red", .minimum = 0, .maximum = 200, .initial = 0, .unit = "%", .help = "red kept"};
inline constexpr OperationParameter kChannelGreen{
    .name = "green", .minimum = 0, .maximum = 200, .initial = 100, .unit = "%", .help = "green kept"};
inline constexpr OperationParameter kChannelBlue{
    .name = "blue", .minimum = 0, .maximum = 200, .initial = 100, .unit = "%", .help = "blue kept"};
inline constexpr OperationParameter kNoisePercent{
    .name = "percent", .minimum = 1, .maximum = 100, .initial = 20, .unit = "%", .help = "how strong the noise is"};
inline constexpr OperationParameter kNoiseSpread{.name = "spread",
                                                 .kind = ParameterKind::Choice,
                                                 .minimum = 0,
                                                 .maximum = 1,
                                                 .help = "uniform: every pixel; random: some pixels"};
inline constexpr OperationParameter kPaletteFile{.name = "file", .kind = ParameterKind::File, .help = "a .pal palette"};
inline constexpr OperationParameter kNewWidth{.name = "width",
                                              .minimum = 1,
                                              .maximum = kMaxPixelBufferSide,
                                              .unit = "pixels",
                                              .help = "the new width",
                                              .startsFromPicture = true};
inline constexpr OperationParameter kNewHeight{.name = "height",
                                               .minimum = 1,
                                               .maximum = kMaxPixelBufferSide,
                                               .unit = "pixels",
                                               .help = "the new height",
                                               .startsFromPicture = true};
inline constexpr OperationParameter kNewSizePercent{.name = "percent",
                                                    .minimum = 1,
                                                    .maximum = kAnyWholeNumberHighest,
                                                    .initial = 100,
                                                    .unit = "%",
                                                    .help = "of the current size"};
// The combination's boxes: values far beyond a byte's range make no sense
// and could overflow the sums.
inline constexpr OperationParameter kFirstMultiplier{
    .name = "m1", .minimum = -65535, .maximum = 65535, .initial = 1, .help = "the first picture's multiplier"};
inline constexpr OperationParameter kFirstOffset{
    .name = "o1", .minimum = -65535, .maximum = 65535, .initial = 0, .help = "the first picture's offset"};
inline constexpr OperationParameter kSecondMultiplier{
    .name = "m2", .minimum = -65535, .maximum = 65535, .initial = 1, .help = "the second picture's multiplier"};
inline constexpr OperationParameter kSecondOffset{
    .name = "o2", .minimum = -65535, .maximum = 65535, .initial = 0, .help = "the second picture's offset"};
inline constexpr OperationParameter kInclinePercent{
    .name = "percent", .minimum = 0, .maximum = 300, .unit = "%", .help = "how far the far edge moves"};
inline constexpr OperationParameter kRotationDegrees{
    .name = "degrees", .minimum = 0, .maximum = 360, .unit = "degrees", .help = "counter-clockwise"};
inline constexpr OperationParameter kScaleWidth{.name = "width",
                                                .minimum = 1,
                                                .maximum = kMaxTransformSide,
                                                .initial = 1,
                                                .unit = "pixels",
                                                .help = "the result's width"};
inline constexpr OperationParameter kScaleHeight{.name = "height",
                                                 .minimum = 1,
                                                 .maximum = kMaxTransformSide,
                                                 .initial = 1,
                                                 .unit = "pixels",
                                                 .help = "the result's height"};
inline constexpr OperationParameter kScaleOrientation{.name = "orientation",
                                                      .kind = ParameterKind::Choice,
                                                      .minimum = 0,
                                                      .maximum = 3,
                                                      .help = "initial, flip-h, flip-v or flip-hv"};
inline constexpr OperationParameter kTileColumns{
    .name = "columns", .minimum = 1, .maximum = kAnyWholeNumberHighest, .initial = 1, .help = "cells across"};
inline constexpr OperationParameter kTileRows{
    .name = "rows", .minimum = 1, .maximum = kAnyWholeNumberHighest, .initial = 1, .help = "cells down"};
inline constexpr OperationParameter kTileConfiguration{
    .name = "config", .minimum = 1, .maximum = 4, .initial = 1, .help = "which cells are mirrored"};
inline constexpr OperationParameter kTileWidth{.name = "width",
                                               .minimum = 1,
                                               .maximum = kDuplicateMaxWidth,
                                               .unit = "pixels",
                                               .help = "the new picture's width",
                                               .startsFromPicture = true};
inline constexpr OperationParameter kTileHeight{.name = "height",
                                                .minimum = 1,
                                                .maximum = kDuplicateMaxHeight,
                                                .unit = "pixels",
                                                .help = "the new picture's height",
                                                .startsFromPicture = true};
inline constexpr OperationParameter kTextureFile{
    .name = "texture", .kind = ParameterKind::File, .help = "the texture picture"};
inline constexpr OperationParameter kTextureIntensity{.name = "intensity",
                                                      .minimum = kAnyWholeNumberLowest,
                                                      .maximum = kAnyWholeNumberHighest,
                                                      .initial = 100,
                                                      .unit = "%",
                                                      .help = "how strongly lightness follows the texture",
                                                      .barMaximum = 1000};
inline constexpr OperationParameter kTextureMidValue{.name = "midvalue",
                                                     .minimum = 0,
                                                     .maximum = 255,
                                                     .initial = 64,
                                                     .help = "the texture grey that leaves the picture as it is"};
inline constexpr OperationParameter kTextureSaturation{.name = "saturation",
                                                       .minimum = kAnyWholeNumberLowest,
                                                       .maximum = kAnyWholeNumberHighest,
                                                       .initial = 100,
                                                       .unit = "%",
                                                       .help = "the picture's saturation scaled by",
                                                       .barMaximum = 500};
inline constexpr OperationParameter kText{.name = "text", .kind = ParameterKind::Text, .help = "the text drawn"};
inline constexpr OperationParameter kFontSize{
    .name = "size", .minimum = 1, .maximum = 1000, .initial = 8, .unit = "points", .help = "the font's size"};
inline constexpr OperationParameter kTextColour{
    .name = "colour", .kind = ParameterKind::Colour, .help = "the text's colour"};
inline constexpr OperationParameter kTextHorizontal{.name = "h",
                                                    .kind = ParameterKind::Number,
                                                    .minimum = 0,
                                                    .maximum = 100,
                                                    .initial = 50,
                                                    .unit = "%",
                                                    .help = "0 the left edge, 100 the right"};
inline constexpr OperationParameter kTextVertical{.name = "v",
                                                  .kind = ParameterKind::Number,
                                                  .minimum = 0,
                                                  .maximum = 100,
                                                  .initial = 50,
                                                  .unit = "%",
                                                  .help = "0 the top edge, 100 the bottom"};

struct ImageOperationDescription {
  std::string_view name;      // "noise": zefrin-image's --noise
  std::string_view caption;   // the menu item or window control: "Add &Noise..."
  std::string_view argument;  // how the argument is written, "" for none: "PERCENT[,random]"
  // One or more lines of help; "{percent}" stands for that parameter's
  // range ("1..100"), "{percent:min}", "{percent:max}" and
  // "{percent:default}" for one number of it.
  std::string_view help = {};
  std::span<const OperationParameter> parameters;

  // The help with its parameters' numbers filled in.
  std::string helpText() const;
};

// In the order zefrin-image's --help lists them.
std::span<const ImageOperationDescription> imageOperationDescriptions();
// The operation of that name, or nullptr.
const ImageOperationDescription* findImageOperationDescription(std::string_view name);
// The caption of a described operation; the name must be one of the table's.
std::string_view imageOperationCaption(std::string_view name);

// A number as the help and the messages write it: whole numbers without a
// fraction ("-1", "300"), others as printf's %g.
std::string numberText(double value);

}  // namespace zefrin
