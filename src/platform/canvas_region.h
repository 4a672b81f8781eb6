#pragma once
// A region of device pixels for clipping and region fills on a canvas.
#include <QPainterPath>
#include <QRect>
#include <cstdint>
#include <vector>

#include "platform/canvas_types.h"

namespace platform {

class CanvasRegion {
  public:
    CanvasRegion() = default;
    explicit CanvasRegion(QPainterPath path) : path_(std::move(path)) {}

    static CanvasRegion FromRect(int32_t left, int32_t top, int32_t right, int32_t bottom);
    template <PointRange R>
    static CanvasRegion FromPolygon(const R& points, PolyFillMode mode) {
        std::vector<DevicePoint> pts;
        for (const auto& p : points)
            pts.push_back(DevicePoint{static_cast<int32_t>(p.x), static_cast<int32_t>(p.y)});
        return FromDevicePolygon(pts, mode);
    }
    static CanvasRegion FromDevicePolygon(const std::vector<DevicePoint>& points, PolyFillMode mode);

    // The combination of this region with another, as the region combine codes define it.
    CanvasRegion Combined(const CanvasRegion& other, RegionCombine mode) const;

    // Pixel (x, y) lies in the region: left and top edges inside, right and bottom outside.
    bool Contains(int32_t x, int32_t y) const;
    QRect BoundingRect() const;

    const QPainterPath& Path() const { return path_; }

  private:
    QPainterPath path_;
};

}  // namespace platform
