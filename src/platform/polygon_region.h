#pragma once
// A polygon region with the point test of the drawing system it replaces: a point names the pixel whose
// top-left corner it is, and it is inside when the pixel's centre is inside the polygon under the fill
// rule. So a point on a left or top boundary is inside and one on a right or bottom boundary outside.
#include <cstdint>
#include <span>
#include <vector>

namespace platform {

struct RegionPoint {
    int32_t x = 0;
    int32_t y = 0;
};

enum class FillRule { Alternate, Winding };

class PolygonRegion {
  public:
    // No region: contains nothing.
    PolygonRegion() = default;

    // A polygon of fewer than three points is refused (no region).
    static PolygonRegion FromPolygon(std::span<const RegionPoint> points, FillRule rule);

    bool Valid() const { return valid_; }
    bool Contains(int32_t x, int32_t y) const;

  private:
    std::vector<RegionPoint> points_;
    FillRule rule_ = FillRule::Winding;
    bool valid_ = false;
    int32_t minX_ = 0, minY_ = 0, maxX_ = 0, maxY_ = 0;
};

}  // namespace platform
