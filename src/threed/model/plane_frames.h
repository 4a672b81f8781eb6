#pragma once
// A face's own 2-D frame: the horizontal axis H and the slope axis S that points down the face (straight
// down on a wall); points mapped into and out of it, and a face's outline in its texture frame. A point
// whose frame coordinate passes 32 bits raises an overflow run-time error (platform/run_time_error.h).
#include <cstdint>
#include <span>
#include <vector>

#include "model/geometry/geometry_types.h"
#include "threed/model/scene_store.h"

namespace threed {

struct PlanePoint {
    int32_t u = 0;
    int32_t v = 0;
    friend bool operator==(const PlanePoint&, const PlanePoint&) = default;
};

struct PlaneAxes {
    double hx = 1, hy = 0, hz = 0;  // H
    double sx = 0, sy = 0, sz = 0;  // S
};

// The nearest 32-bit integer of a frame coordinate; an overflow run-time error beyond.
int32_t FrameCoordinate(double v);

// Below the threshold the face counts as horizontal and H is (1, 0, 0).
inline constexpr double kFrameIntoThreshold = 0.00001;
inline constexpr double kFrameBackThreshold = 1e-9;
PlaneAxes PlaneFrameAxes(double nx, double ny, double nz, double threshold);

// The vertices of plane as (u, v) of framePlane's frame, in vertex order.
std::vector<PlanePoint> WorldToPlanePoints(const Scene& scene, int32_t framePlane, int32_t plane);
// The first count points turned into points on the plane.
void PlaneToWorldPoints(const Scene& scene, int32_t plane, std::span<const PlanePoint> points,
                        std::span<model::Vertex3> out, int32_t count);

// The texture frame of a face: its axes and the texture axis origin, with the face's offsets.
struct TextureFrame {
    PlaneAxes axes;
    model::Vertex3 origin;
    int32_t offsetU = 0;
    int32_t offsetV = 0;
    PlanePoint Of(const model::Vertex3& q) const;
};
TextureFrame PlaneTextureFrame(const Scene& scene, int32_t plane);

struct TextureOutline {
    std::vector<PlanePoint> points;  // the vertices in the texture frame, in vertex order
    int32_t originU = 0;             // the texture axis origin in the frame: the texture offsets
    int32_t originV = 0;
};
// The texture frame: the projection direction stands for the normal of a projected texture, and a
// horizontal face takes its H from the texture axis.
TextureOutline GetPlaneTextureOutline(const Scene& scene, int32_t plane);

}  // namespace threed
