/*
 * Turns points in the plan directions, leaving their heights unchanged.
 */
#include "model/geometry/rotate_points_3d.h"

#include "platform/numbers.h"

namespace model {

void RotatePoints3D(std::span<ScenePoint> points, double s, double c) {
    for (ScenePoint& p : points) {
        // Both old coordinates are read first, because p.x is overwritten before p.y is computed.
        const double x = p.x, y = p.y;
        p.x = platform::Round32(x * c + y * s);
        p.y = platform::Round32(y * c - x * s);
    }
}

}  // namespace model
