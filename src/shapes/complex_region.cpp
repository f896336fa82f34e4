/*
 * Decides from the generation settings whether a complex fill can use the plain target rectangle
 * or its inscribed ellipse, or needs the polygon outline. It also builds the paint path for a
 * region of any of the three kinds.
 */
#include "shapes/complex_region.h"

namespace zefrin {

namespace {

// Perspective and distortion at 50 and rotation at 180 are the values under which the header
// treats the shape as having no transformation.
bool untransformed(const GenerationSettings& s) { return s.perspective == 50 && s.distortion == 50 && s.rotationDegrees == 180; }

}  // namespace

RegionKind regionKind(const GenerationSettings& s) {
  if (s.firstShape == 0 && s.secondShape == 0 && s.firstShapeParameter3 == 0 && s.secondShapeParameter3 == 0 && untransformed(s)) {
    return RegionKind::Rectangle;
  }
  constexpr int32_t kOval = 3;
  const bool ovalAlone = (s.firstShape == kOval && s.secondShape == 0) || (s.firstShape == 0 && s.secondShape == kOval);
  const bool noParameters =
      s.firstShapeParameter1 == 0 && s.firstShapeParameter2 == 0 && s.firstShapeParameter3 == 0 && s.secondShapeParameter1 == 0 && s.secondShapeParameter2 == 0 && s.secondShapeParameter3 == 0;
  if (ovalAlone && noParameters && untransformed(s)) return RegionKind::Ellipse;
  return RegionKind::Outline;
}

PaintPath regionPath(const ComplexRegion& region, bool forStroke) {
  switch (region.kind) {
    case RegionKind::Rectangle: return PaintPath::rectangle(region.rect);
    case RegionKind::Ellipse: return PaintPath::ellipse(region.rect);
    case RegionKind::Outline: break;
  }
  const std::vector<PointI>& points = region.outline;
  // Example: the outline (0,0),(10,0),(10,10),(0,0) becomes the triangle of its first three
  // points, closed for both fill and stroke.
  if (points.size() >= 2 && points.front() == points.back()) {
    return PaintPath::polygon(std::vector<PointI>(points.begin(), points.end() - 1));
  }
  return forStroke ? PaintPath::polyline(points) : PaintPath::polygon(points);
}

}  // namespace zefrin
