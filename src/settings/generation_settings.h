// The generation settings: every choice that shapes a generated picture, in
// one record filled with defaults at start-up. Settings files, recipes and
// --set know each field by its stored key (cli/setting_fields).
#pragma once

#include <cstdint>

#include "platform/colour.h"

namespace zefrin {

// What Go makes. Settings files store the number; a number outside 0..3
// may be stored and runs as Automatic.
enum class GenerationMode : int32_t {
  Automatic = 0,     // the pattern's lines in the shape
  MultiOutline = 1,  // nested outlines of the shape
  Manual = 2,        // the connections drawn in the manual window
  Complex = 3,       // the shape filled with a brush instead of lines
};

struct GenerationSettings {
  int32_t columnCount = 41;            // contour columns, at least 2
  int32_t rowCount = 12;               // positions along the left and right sides
  int32_t outlineCount = 20;           // MultiOutline: nested outlines
  float segmentPauseSeconds = 0;       // seconds after each drawn segment
  float linePauseSeconds = 0;          // seconds after each drawn line
  int32_t lineWidth = 2;               // pen width of the lines, at least 1
  int32_t rasterMode = 13;             // raster mode 1..16, 13 = plain copy
  int32_t colourPieceLength = 50;      // pixels of one colour piece (multicolour lines)
  int32_t penStyle = 0;                // 0..6: solid, dash, dot, dash-dot, dash-dot-dot, null, inside-frame
  int32_t clearBeforeRun = 1;          // clear the picture before each run
  int32_t coloursAlongLine = 0;        // 1: colours change along each line
  int32_t multicolourVariant = 0;      // multicolour variant 0..3
  Colour backgroundColour = 0x800000;  // background of new image windows
  int32_t colourCount = 8;             // size of the colour set as the Colours dialog left it
  Colour leftSideColour = 0x0000FF;    // outline colour of the left side
  Colour rightSideColour = 0x00FF00;
  Colour topSideColour = 0x00FFFF;
  Colour bottomSideColour = 0xFFFF00;
  int32_t typedBorderWidth = 2;      // pen width typed for the border
  int32_t borderWidthConfirmed = 0;  // 1 once the Pattern dialog's OK has run
  int32_t borderChecked = 0;         // the "Border" checkbox
  int32_t drawLeftSide = 1;          // sides of an outline that are drawn
  int32_t drawRightSide = 1;
  int32_t drawTopSide = 1;
  int32_t drawBottomSide = 1;
  int32_t innermostOutlinePercent = 20;  // MultiOutline: size of the innermost outline, %
  int32_t outlinesUseColourSet = 1;      // MultiOutline: 1 colour set, 0 the side colours
  int32_t equalOutlineSteps = 1;         // MultiOutline: equal shrink steps
  int32_t innermostFirst = 0;            // MultiOutline: 1 draws innermost first
  int32_t imageWidth = 400;
  int32_t imageHeight = 300;
  int32_t patternWidth = 8000;  // the area that receives the pattern
  int32_t patternHeight = 5000;
  int32_t patternLeft = 0;
  int32_t patternTop = 0;
  int32_t distortion = 50;  // distortion 0..100
  GenerationMode mode = GenerationMode::Automatic;
  int32_t pattern = 2;      // pattern 0..25
  int32_t patternParameter1 = 55;
  int32_t patternParameter2 = 0;
  int32_t columnsLeftToRight = 1;  // 1: columns run left to right, 0: top to bottom
  int32_t turn = 1;                // turn 1..4
  int32_t firstShape = 2;          // first shape component and its parameters
  int32_t secondShape = 0;         // second shape component and its parameters
  int32_t firstShapeParameter1 = 20;
  int32_t firstShapeParameter2 = 30;
  int32_t firstShapeParameter3 = 0;
  int32_t secondShapeParameter1 = 0;
  int32_t secondShapeParameter2 = 0;
  int32_t secondShapeParameter3 = 0;
  int32_t rotationDegrees = 180;  // rotation of the lines in degrees, 180 = none
  int32_t perspective = 50;       // perspective 0..100
  int32_t drawLines = 1;          // draw the pattern lines at all
  int32_t drawBorder = 0;         // draw the border after the lines
  int32_t borderWidth = 2;
  int16_t simpleBorder = 0;  // non-zero: border drawn as one generated outline

  bool operator==(const GenerationSettings&) const = default;
};

// The generator's clamped working copy of the settings, under the same names.
struct RunParameters {
  int32_t columnCount = 0, rowCount = 0, outlineCount = 0;
  int32_t patternWidth = 0, patternHeight = 0, patternLeft = 0, patternTop = 0;
  GenerationMode mode = GenerationMode::Automatic;
  int32_t pattern = 0, patternParameter1 = 0, patternParameter2 = 0;
  int32_t firstShape = 0, secondShape = 0;
  int32_t firstShapeParameter1 = 0, firstShapeParameter2 = 0, firstShapeParameter3 = 0;
  int32_t secondShapeParameter1 = 0, secondShapeParameter2 = 0, secondShapeParameter3 = 0;
  int32_t columnsLeftToRight = 0, turn = 0, rotationDegrees = 0, perspective = 0, distortion = 0;
  int32_t innermostOutlinePercent = 0, equalOutlineSteps = 0;
  Colour leftSideColour = 0, rightSideColour = 0, topSideColour = 0, bottomSideColour = 0;
  int32_t drawLeftSide = 0, drawRightSide = 0, drawTopSide = 0, drawBottomSide = 0;
  int32_t outlinesUseColourSet = 0, coloursAlongLine = 0, colourPieceLength = 0, multicolourVariant = 0;

  bool operator==(const RunParameters&) const = default;
};

// Every default of the record. The stored outline that goes with it is reset
// by the application state (see generator/application_state.h).
void applyDefaults(GenerationSettings& settings);

// The values prepareRun receives, field for field from settings, unclamped.
RunParameters runParametersFrom(const GenerationSettings& settings);

// The most contour columns and side positions a run works with. A route
// runs through every column and an outline round all of them twice, and both
// must fit one line of 20,001 points; more would also make the layout tables
// and the patterns' loops grow without bound.
inline constexpr int32_t kMaxContourColumns = 10000;

// The longest pause after a segment or a line, in seconds
// (segmentPauseSeconds, linePauseSeconds). Longer ones are cut to it.
inline constexpr double kMaxPauseSeconds = 60.0;

// prepareRun's clamping: columnCount 2..kMaxContourColumns, rowCount
// 0..kMaxContourColumns, outlineCount >= 1, columnsLeftToRight 0..1 (else 0),
// turn 1..4 (else 1), mode 0..3 (else 0, Automatic), distortion and
// perspective 0..100 (else 50). Everything else passes unchanged.
RunParameters clampRunParameters(RunParameters params);

// The selection of an image window, as fitToSelection reads it.
struct SelectionArea {
  int32_t width = 0;
  int32_t height = 0;
  int32_t left = 0;
  int32_t top = 0;
};

// Fits the pattern area (patternWidth/Height, patternLeft/Top) into a
// selection so a pen of penWidth drawn along the area's edge stays inside it.
void fitToSelection(GenerationSettings& settings, const SelectionArea& selection, int32_t penWidth, bool ignoreWidth);
// The same on a copy: the recipe a run draws, fitted to its selection.
GenerationSettings fittedToSelection(GenerationSettings settings, const SelectionArea& selection, int32_t penWidth,
                                     bool ignoreWidth);

// The pen width the complex fills use for the border.
int32_t complexBorderPenWidth(const GenerationSettings& settings);

}  // namespace zefrin
