// The border contour: the sum of two shape components, bent by perspective,
// then placed into a pixel rectangle with distortion, orientation and turn.
// buildProfiles builds the depth profiles once per generation; placeRails
// and outline place them as often as needed.
#pragma once

#include <cstdint>
#include <vector>

#include "shapes/route.h"
#include "settings/generation_settings.h"
#include "shapes/contour_rails.h"

namespace zefrin {

class ShapeContour {
 public:
  // Rebuilds the depth profiles from the shape fields of the clamped
  // settings, and keeps the placement fields for the calls below.
  void buildProfiles(const RunParameters& params);

  // Rewrites `rails` to columns 0..columnCount for the rectangle; column k holds
  // the two edge nodes of contour column k - 1, column 0 stays zero.
  void placeRails(int32_t areaWidth, int32_t areaHeight, int32_t areaLeft, int32_t areaTop, ContourRails& rails) const;

  // Rewrites `route` to the closed outline of 2 * columnCount + 1 points: edge A
  // in column order, edge B back again, then the first point repeated.
  // Colour and width stay 0. Reuses the route's capacity.
  void outline(int32_t areaWidth, int32_t areaHeight, int32_t areaLeft, int32_t areaTop, Route& route) const;

  // Depths in contour units for columns 0..N: U from the first side of the
  // frame, D from the opposite side.
  const std::vector<float>& upperProfile() const { return upper_; }
  const std::vector<float>& lowerProfile() const { return lower_; }

 private:
  struct Placement;
  Placement placement(int32_t areaWidth, int32_t areaHeight, int32_t areaLeft, int32_t areaTop) const;
  RailColumn nodesAt(const Placement& place, int32_t i) const;

  int32_t n_ = 0;  // contour columns; 0 until buildProfiles runs
  int32_t depth_ = 1;
  int32_t distortion_ = 50;
  int32_t orientation_ = 1;
  int32_t turn_ = 1;
  std::vector<float> upper_;
  std::vector<float> lower_;
  std::vector<float> scratchUpper_;  // the second component during buildProfiles
  std::vector<float> scratchLower_;
};

}  // namespace zefrin
