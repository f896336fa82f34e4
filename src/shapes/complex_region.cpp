#include "shapes/complex_region.h"

namespace zefrin {

namespace {

bool untransformed(const GenSet& s) { return s.prospect == 50 && s.destort == 50 && s.alpha == 180; }

}  // namespace

RegionKind regionKind(const GenSet& s) {
  if (s.shapes == 0 && s.shapes1 == 0 && s.shpparam3 == 0 && s.shpar3 == 0 && untransformed(s)) {
    return RegionKind::Rectangle;
  }
  constexpr int32_t kOval = 3;
  const bool ovalAlone = (s.shapes == kOval && s.shapes1 == 0) || (s.shapes == 0 && s.shapes1 == kOval);
  const bool noParameters =
      s.shpparam1 == 0 && s.shpparam2 == 0 && s.shpparam3 == 0 && s.shpar1 == 0 && s.shpar2 == 0 && s.shpar3 == 0;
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
  if (points.size() >= 2 && points.front() == points.back()) {
    return PaintPath::polygon(std::vector<PointI>(points.begin(), points.end() - 1));
  }
  return forStroke ? PaintPath::polyline(points) : PaintPath::polygon(points);
}

}  // namespace zefrin
