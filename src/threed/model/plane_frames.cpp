/*
 * Maps points between the scene and a face's own 2-D frame. The axes come from the normal alone,
 * and a point's coordinates are its dot products with them, rounded to 32 bits. The texture frame
 * starts from the same axes, but measures from the texture axis origin, adds the face's offsets
 * and may replace the normal or the horizontal axis.
 */
#include "threed/model/plane_frames.h"

#include <cmath>
#include <optional>

#include "platform/check.h"
#include "platform/numbers.h"
#include "platform/run_time_error.h"

namespace threed {

// A face's frame is 32-bit like its corners; corners far enough apart leave it.
int32_t FrameCoordinate(double v) {
    const std::optional<int32_t> n = platform::ToInt32(v);
    if (!n) throw platform::RunTimeError(platform::RunTimeCode::Overflow, "a face beyond its 32-bit frame");
    return *n;
}

namespace {

int32_t Round(double v) {
    return FrameCoordinate(v);
}

}  // namespace

PlaneAxes PlaneFrameAxes(double nx, double ny, double nz, double threshold) {
    // The horizontal length of the normal: 1 on a wall, 0 on a level face.
    const double r = std::sqrt(nx * nx + nz * nz);
    double hx = 1, hz = 0;
    if (r > threshold) {
        hx = nz / r;
        hz = nx / r;
    }
    // H carries hz negated. A wall with normal (1, 0, 0) gives H = (0, 0, -1) and S = (0, -1, 0),
    // straight down.
    return PlaneAxes{hx, 0, -hz, ny * hz, -r, ny * hx};
}

std::vector<PlanePoint> WorldToPlanePoints(const Scene& scene, int32_t framePlane, int32_t plane) {
    const Plane3& f = scene.PlaneAt(framePlane);
    const PlaneAxes a = PlaneFrameAxes(f.NormalX, f.NormalY, f.NormalZ, kFrameIntoThreshold);
    const Plane3& p = scene.PlaneAt(plane);
    std::vector<PlanePoint> out;
    out.reserve(static_cast<size_t>(p.CornerCount));
    for (int16_t k = 0; k < p.CornerCount; ++k) {
        const model::Vertex3& q = scene.VertexAt(p.VertexIndices[static_cast<size_t>(k)]);
        // The distance from the frame plane is dropped, so corners off that plane are flattened
        // onto it.
        out.push_back({Round(q.x * a.hx + q.height * a.hy + q.z * a.hz),
                       Round(q.x * a.sx + q.height * a.sy + q.z * a.sz)});
    }
    return out;
}

void PlaneToWorldPoints(const Scene& scene, int32_t plane, std::span<const PlanePoint> points,
                        std::span<model::Vertex3> out, int32_t count) {
    KEST_CHECK(count >= 0 && static_cast<size_t>(count) <= points.size() &&
               static_cast<size_t>(count) <= out.size());
    const Plane3& p = scene.PlaneAt(plane);
    const PlaneAxes a = PlaneFrameAxes(p.NormalX, p.NormalY, p.NormalZ, kFrameBackThreshold);
    for (int32_t k = 0; k < count; ++k) {
        const double u = points[static_cast<size_t>(k)].u, v = points[static_cast<size_t>(k)].v;
        // The axes alone reach only the parallel plane through the scene origin; subtracting
        // PlaneD times the normal moves the point onto the face.
        out[static_cast<size_t>(k)] = {Round(u * a.hx + v * a.sx - p.PlaneD * p.NormalX),
                                       Round(u * a.hy + v * a.sy - p.PlaneD * p.NormalY),
                                       Round(u * a.hz + v * a.sz - p.PlaneD * p.NormalZ)};
    }
}

PlanePoint TextureFrame::Of(const model::Vertex3& q) const {
    // Widened to double before subtracting, as the difference of two 32-bit coordinates can
    // overflow.
    const double x = double(q.x) - origin.x, y = double(q.height) - origin.height, z = double(q.z) - origin.z;
    return PlanePoint{Round(offsetU + x * axes.hx + y * axes.hy + z * axes.hz),
                      Round(offsetV + x * axes.sx + y * axes.sy + z * axes.sz)};
}

TextureFrame PlaneTextureFrame(const Scene& scene, int32_t plane) {
    const Plane3& p = scene.PlaneAt(plane);
    const bool projected = (p.Flags & ProjectedTexture) != 0;
    const double nx = projected ? p.ProjectX : p.NormalX;
    const double ny = projected ? p.ProjectY : p.NormalY;
    const double nz = projected ? p.ProjectZ : p.NormalZ;
    TextureFrame f{PlaneFrameAxes(nx, ny, nz, kFrameIntoThreshold), scene.VertexAt(p.AxisOrigin),
                   p.TextureOffsetU, p.TextureOffsetV};
    // A level face has no slope to orient it, so H follows the texture axis instead. The test uses
    // the projection direction when there is one.
    if (std::sqrt(nx * nx + nz * nz) <= kFrameIntoThreshold) {
        const model::Vertex3& e = scene.VertexAt(p.AxisEnd);
        const auto dx = static_cast<float>(double(e.x) - f.origin.x);
        const auto dz = static_cast<float>(double(e.z) - f.origin.z);
        const float l = std::sqrt(dx * dx + dz * dz);
        double hx = 1, hz = 0;
        // An axis with next to no length in plan would make the division meaningless; H then stays
        // (1, 0, 0).
        if (l >= 0.0001f) {
            hx = dx / l;
            // Negated here because H negates it again, which leaves H = (dx / l, 0, dz / l).
            hz = -dz / l;
        }
        f.axes = PlaneAxes{hx, 0, -hz, ny * hz, f.axes.sy, ny * hx};
    }
    return f;
}

TextureOutline GetPlaneTextureOutline(const Scene& scene, int32_t plane) {
    const Plane3& p = scene.PlaneAt(plane);
    const TextureFrame f = PlaneTextureFrame(scene, plane);
    TextureOutline t;
    t.points.reserve(static_cast<size_t>(p.CornerCount));
    for (int16_t k = 0; k < p.CornerCount; ++k)
        t.points.push_back(f.Of(scene.VertexAt(p.VertexIndices[static_cast<size_t>(k)])));
    const PlanePoint origin = f.Of(f.origin);
    t.originU = origin.u;
    t.originV = origin.v;
    return t;
}

}  // namespace threed
