// The view transform: the scene's vertices rotated once each into view space and prescaled, every
// plane's view normal and facing test, its outline clipped at the near plane and, in perspective, by
// the guard band, and the projection to pixels. Singles and doubles are used where the frame's
// arithmetic is defined in them; the guard band keeps edge x inside the 15-bit fixed point of the
// scan edges.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <span>
#include <vector>

#include "platform/numbers.h"
#include "threed/render/renderer.h"

namespace threed::render {

namespace {

// Sines and cosines of the view angle smaller than this are taken as exactly 0 in
// RecentreAndAngles.
constexpr double kSnap = 1e-6;

// A 32-bit difference as the frame takes it: wrapped, then a single.
float Difference(int32_t a, int32_t b) {
    // Subtracting as integers first keeps small differences between large coordinates: 20000001 -
    // 20000000 stays 1, where two singles would both hold 20000000 and give 0. The unsigned
    // subtraction wraps where a signed one would be undefined, so 2147483647 - (-1) gives
    // -2147483648.
    return static_cast<float>(static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b)));
}

template <typename T>
int16_t Between(int16_t a, int16_t b, T t) {
    // b - a is taken as an int, so two 16-bit values far apart do not overflow. With a = -100, b =
    // 200 and t = 0.25 the result is -25. T is float for the near plane and double for the guard
    // band, as each one's crossing factor is.
    const T v = static_cast<T>(a) + static_cast<T>(b - a) * t;
    return static_cast<int16_t>(platform::RoundHalfEven(static_cast<double>(v)));
}

template <typename T>
VertexNormal Between(const VertexNormal& a, const VertexNormal& b, T t) {
    // The three parts are interpolated separately and the result is not brought back to unit
    // length.
    return {Between(a.NX, b.NX, t), Between(a.NY, b.NY, t), Between(a.NZ, b.NZ, t)};
}

// One clip pass over an outline: a point is kept when `inside` holds; at a crossing `cross` appends
// the new vertex and gives the factor the normals are interpolated with. Returns the points emitted.
template <typename Inside, typename Cross>
int32_t ClipPass(std::span<const int32_t> points, std::span<const VertexNormal> normals, bool withNormals,
                 const std::vector<ProjVertex>& vertices, std::vector<int32_t>& outPoints,
                 std::vector<VertexNormal>& outNormals, Inside inside, Cross cross) {
    const size_t n = points.size();
    // Each step emits at most two entries, the previous point and a crossing, so 2n is enough. The
    // arrays keep that size on return; the caller cuts them down to the number of points returned.
    outPoints.resize(2 * n);
    if (withNormals) outNormals.resize(2 * n);
    int32_t emitted = 0;
    // The walk starts with the edge from the last point to the first, which closes the outline. n
    // must be at least 1, since n - 1 would wrap for an empty outline; both callers see to that.
    size_t prevAt = n - 1;
    for (size_t at = 0; at < n; ++at) {
        const int32_t prev = points[prevAt];
        const int32_t cur = points[at];
        const bool prevIn = inside(vertices[static_cast<size_t>(prev)]);
        const bool curIn = inside(vertices[static_cast<size_t>(cur)]);
        // Each edge emits its start point, not its end, so the output may begin at another corner
        // but keeps the same cyclic order. For a triangle A, B, C with only C outside, the result
        // is the crossing on CA, then A, B and the crossing on BC. A normal is stored before the
        // counter moves on, so that it shares the index of its point.
        if (prevIn) {
            if (withNormals) outNormals[static_cast<size_t>(emitted)] = normals[prevAt];
            outPoints[static_cast<size_t>(emitted++)] = prev;
        }
        if (prevIn != curIn) {
            int32_t made = 0;
            // `cross` adds its vertex to the very array `vertices` refers to, so room for it must
            // have been made before the pass.
            const auto t = cross(prev, cur, made);
            if (withNormals)
                outNormals[static_cast<size_t>(emitted)] = Between(normals[prevAt], normals[at], t);
            outPoints[static_cast<size_t>(emitted++)] = made;
        }
        prevAt = at;
    }
    return emitted;
}

}  // namespace

void Renderer::ViewTransform() {
    Scene& s = scene_;
    if (Projection.ProjVertexCapacity < s.VertexCount) {
        Projection.ProjVertexCapacity = s.VertexCount;
        Projection.ProjVertices.resize(static_cast<size_t>(Projection.ProjVertexCapacity));
    }
    // Resetting the count drops the vertices that clipping added in the previous frame. This
    // frame's new ones are again numbered from VertexCount upward, after the scene's own.
    Projection.ProjVertexCount = s.VertexCount;
    RecentreAndAngles();
    ChooseScales();
    RotateVertices();

    const int32_t end = std::min<int32_t>(s.PlaneCount, static_cast<int32_t>(s.Planes.size()));
    for (int32_t i = Scene::PlaneBase; i < end; ++i) {
        Plane3& p = s.Planes[static_cast<size_t>(i)];
        // Set to 0 before any test, so a plane left by one of the `continue` statements below has
        // no outline this frame.
        p.Frame.ScreenPointCount = 0;
        if (p.CornerCount < 1) continue;
        // The same rotation that RotateVertices gives the points, without the prescale. t is the
        // part shared by the view y and z of the normal.
        const double t = Projection.ViewSin * p.NormalX - Projection.ViewCos * p.NormalZ;
        p.Frame.ViewNormalX = Projection.ViewCos * p.NormalX + Projection.ViewSin * p.NormalZ;
        p.Frame.ViewNormalY = Projection.ViewSinX * t + Projection.ViewCosX * p.NormalY;
        p.Frame.ViewNormalZ = Projection.ViewCosX * t - Projection.ViewSinX * p.NormalY;
        // A view-space point is the rotated offset from LookAt with EyeDistance added to z.
        // Putting that into the plane equation gives this constant, which is also the equation's
        // value at the eye, the origin of view space. Its sign therefore tells which side of the
        // plane the eye is on.
        p.Frame.ViewPlaneD = -p.Frame.ViewNormalZ * Camera.EyeDistance + Camera.LookAt.x * p.NormalX +
                             Camera.LookAt.y * p.NormalY + Camera.LookAt.z * p.NormalZ + p.PlaneD;
        if (Camera.PersProjection != 0) {
            // -ViewPlaneD / FocalWidth > 0, read without dividing by a width of 0.
            const double behind = Viewport.FocalWidth != 0 ? -p.Frame.ViewPlaneD / Viewport.FocalWidth : 0.0;
            if ((p.Flags & TwoSided) != 0) {
                // A two-sided plane seen almost edge on is left out: with a focal width of 500,
                // that means a ViewPlaneD within 0.05 of zero. The others are kept from both
                // sides, and BackFacing records which side is seen.
                if (Viewport.FocalWidth != 0 && std::fabs(p.Frame.ViewPlaneD / Viewport.FocalWidth) < 0.0001)
                    continue;
                if (behind > 0)
                    p.Flags |= BackFacing;
                else
                    p.Flags &= static_cast<uint16_t>(~BackFacing);
            } else {
                // The flag stays on the plane between frames, so it is cleared here as well. A
                // one-sided plane with the eye behind it is skipped.
                p.Flags &= static_cast<uint16_t>(~BackFacing);
                if (behind > 0) continue;
            }
        } else if (!(p.Frame.ViewNormalZ <= -0.0001)) {
            continue;
        }
        if (!ClipToNearPlane(p)) p.Frame.ScreenPointCount = 0;
    }
    // The guard band divides by this width.
    if (Viewport.ViewRight == Viewport.ViewLeft) return;
    // The guard band compares x and y with z in view space, so it must come before Project
    // replaces them with pixels.
    if (Camera.PersProjection != 0 && Viewport.FocalWidth != 0) ClipToGuardBand();
    Project();
}

void Renderer::RecentreAndAngles() {
    const Scene& s = scene_;
    if (Effects.SoftShadeMode == 0) {
        // The sum is taken in double because two large 32-bit bounds could overflow an int. Only x
        // and z are centred; the look-at height stays as it was set.
        Camera.LookAt.x = static_cast<int32_t>(std::trunc((double(s.ModelMinX) + s.ModelMaxX) / 2));
        Camera.LookAt.z = static_cast<int32_t>(std::trunc((double(s.ModelMinZ) + s.ModelMaxZ) / 2));
    }
    Projection.ViewCos = std::cos(Camera.ViewAngle);
    Projection.ViewSin = std::sin(Camera.ViewAngle);
    Projection.ViewCosX = std::cos(Camera.ViewAngleX);
    Projection.ViewSinX = std::sin(Camera.ViewAngleX);
    // A quarter turn gives a cosine of about 6e-17 instead of 0. Clearing it and setting the sine
    // to exactly 1 or -1 keeps axis-aligned walls exactly aligned after the rotation.
    if (std::fabs(Projection.ViewCos) < kSnap) {
        Projection.ViewCos = 0;
        Projection.ViewSin = Projection.ViewSin < 0 ? -1 : 1;
    } else if (std::fabs(Projection.ViewSin) < kSnap) {
        Projection.ViewSin = 0;
        Projection.ViewCos = Projection.ViewCos < 0 ? -1 : 1;
    }
}

void Renderer::ChooseScales() {
    const double halfBottom = Viewport.ViewBottom / 2.0;
    Projection.DepthScale = 512;
    // Halves the scale until the scaled focal width plus half the view height fits 15 bits. With a
    // focal width of 800 and ViewBottom 600, 64 gives 51500, which is too much, and 32 gives
    // 25900, so 32 is kept and InvDepthScale becomes 1048576.
    while (Projection.DepthScale > 0 &&
           std::fabs(double(Projection.DepthScale) * Viewport.FocalWidth + halfBottom) > 32767)
        Projection.DepthScale = static_cast<int32_t>(platform::RoundHalfEven(Projection.DepthScale / 2.0));
    // A focal width too large even for a scale of 1 can bring the loop down to 0, which would wipe
    // out every depth term.
    if (Projection.DepthScale == 0) Projection.DepthScale = 1;
    Projection.InvDepthScale = static_cast<float>(Projection.DepthScale * 32768.0);

    // The prescale shrinks as the eye moves away: a distance of 1000 has a base-2 logarithm of
    // about 9.97, half of it truncates to 4, and the scale is 2^4 = 16. Beyond 32767 it is one
    // over the truncated logarithm, so 100000 gives 1/16. A distance of 0 is handled apart because
    // it has no logarithm.
    const double e = std::fabs(double(Camera.EyeDistance));
    double s = 0;
    if (e == 0)
        s = 256;
    else if (e <= 32767)
        s = std::exp2(8 - std::trunc(std::log(e) / std::log(2.0) / 2));
    else
        s = 1 / std::trunc(std::log(e) / std::log(2.0));
    float prescale = static_cast<float>(s);
    if (prescale <= 0) prescale = 1;
    if (Viewport.FocalWidth > 1024) prescale = 1;
    Projection.ViewPrescale = prescale;
}

void Renderer::RotateVertices() {
    const Scene& s = scene_;
    const float sxs = static_cast<float>(Projection.ViewSinX * Projection.ViewSin);
    const float sxc = static_cast<float>(Projection.ViewSinX * Projection.ViewCos);
    const float cxs = static_cast<float>(Projection.ViewCosX * Projection.ViewSin);
    const float cxc = static_cast<float>(Projection.ViewCosX * Projection.ViewCos);
    const float scale = Projection.ViewPrescale;
    const int32_t n = std::min<int32_t>(s.VertexCount, static_cast<int32_t>(s.Vertices.size()));
    for (int32_t i = 0; i < n; ++i) {
        const model::Vertex3& v = s.Vertices[static_cast<size_t>(i)];
        const float dx = Difference(v.x, Camera.LookAt.x);
        const float dy = Difference(v.height, Camera.LookAt.y);
        const float dz = Difference(v.z, Camera.LookAt.z);
        const float x = static_cast<float>(dx * Projection.ViewCos + dz * Projection.ViewSin);
        const float y = static_cast<float>(double(dx) * sxs + dy * Projection.ViewCosX - double(dz) * sxc);
        const float z = static_cast<float>(double(dx) * cxs - dy * Projection.ViewSinX - double(dz) * cxc +
                                           Camera.EyeDistance);
        // x, y and z carry the same prescale, so it cancels in the perspective division, while the
        // parallel projection divides it out again. The near plane at z = 1 is measured after
        // scaling: with a prescale of 16 it lies 1/16 of a model unit from the eye.
        Projection.ProjVertices[static_cast<size_t>(i)] = {x * scale, y * scale, z * scale};
    }
}

// Makes room for at least `room` more vertices without changing ProjVertexCount. Growing can move
// the storage, so no pointer or reference to a single vertex may be held across this call; a
// reference to the vector itself stays good.
void FrameProjection::EnsureFree(int32_t room) {
    if (ProjVertexCapacity - ProjVertexCount < room) {
        KEST_CHECK(ProjVertexCapacity <= std::numeric_limits<int32_t>::max() - room);
        ProjVertexCapacity += room;
        ProjVertices.resize(static_cast<size_t>(ProjVertexCapacity));
    }
}

// False when the outline names a vertex the frame does not have, or comes out past 16 bits.
bool Renderer::ClipToNearPlane(Plane3& p) {
    const int32_t n = p.CornerCount;
    if (static_cast<size_t>(n) > p.VertexIndices.size()) return false;
    const bool withNormals = p.HasVertexNormals != 0;
    if (withNormals && static_cast<size_t>(n) > p.VertexNormals.size()) return false;
    const std::span<const int32_t> points(p.VertexIndices.data(), static_cast<size_t>(n));
    for (const int32_t v : points)
        if (v < 0 || v >= scene_.VertexCount) return false;
    // An outline of n edges crosses the plane at most n times, so 2n covers every vertex the pass
    // can add.
    Projection.EnsureFree(2 * n);
    const std::span<const VertexNormal> normals =
        withNormals ? std::span<const VertexNormal>(p.VertexNormals.data(), static_cast<size_t>(n))
                    : std::span<const VertexNormal>();
    std::vector<ProjVertex>& pv = Projection.ProjVertices;
    const int32_t emitted = ClipPass(
        points, normals, withNormals, pv, p.Frame.ScreenPoints, p.Frame.ScreenNormals,
        [](const ProjVertex& v) { return v.z >= 1; },
        [this, &pv](int32_t prev, int32_t cur, int32_t& made) {
            // One end has z below 1 and the other does not, so the divisor is never 0. From z = 0
            // to z = 4 the factor is 0.25. The new z is stored as exactly 1 rather than
            // interpolated, so that rounding cannot put the point outside again.
            const ProjVertex a = pv[static_cast<size_t>(prev)];
            const ProjVertex b = pv[static_cast<size_t>(cur)];
            const float t = (1 - a.z) / (b.z - a.z);
            made = Projection.ProjVertexCount++;
            pv[static_cast<size_t>(made)] = {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, 1.0f};
            return t;
        });
    // The count is stored in 16 bits. An outline wholly in front of the near plane is no failure:
    // it comes out with 0 points and the result is true.
    if (emitted > std::numeric_limits<int16_t>::max()) return false;
    p.Frame.ScreenPoints.resize(static_cast<size_t>(emitted));
    if (withNormals) p.Frame.ScreenNormals.resize(static_cast<size_t>(emitted));
    p.Frame.ScreenPointCount = static_cast<int16_t>(emitted);
    return true;
}

void Renderer::ClipToGuardBand() {
    // Scales and shifts view space so that the limits become |x| <= z and |y| <= z. Across, this
    // lets a point lie one full view width either side of ViewCentreX; down, the same distance
    // either side of the middle of the view height. With a width of 800 and a focal width of 400,
    // a is 0.5: a point at x = 300, z = 100 becomes x = 150 and lies outside, as its 1200 pixels
    // from the centre exceed 800.
    const float k = static_cast<float>(Viewport.ViewCentreY - Viewport.ViewBottom / 2) /
                    static_cast<float>(Viewport.FocalWidth);
    const float a =
        static_cast<float>(Viewport.FocalWidth) / static_cast<float>(Viewport.ViewRight - Viewport.ViewLeft);
    for (int32_t i = 0; i < Projection.ProjVertexCount; ++i) {
        ProjVertex& v = Projection.ProjVertices[static_cast<size_t>(i)];
        v.x = a * v.x;
        v.y = (v.y - k * v.z) * a;
    }
    std::vector<ProjVertex>& pv = Projection.ProjVertices;
    // The four sides y <= z, x >= -z, x <= z, y >= -z: s is the signed distance inside, and the
    // new vertex is put exactly on the side.
    enum Side { Top, Left, Right, Bottom };
    const auto distance = [](Side side, const ProjVertex& v) -> double {
        switch (side) {
            case Top:
                return double(v.z) - v.y;
            case Left:
                return double(v.z) + v.x;
            case Right:
                return double(v.z) - v.x;
            case Bottom:
                return double(v.z) + v.y;
        }
        return 0;
    };
    const int32_t end = std::min<int32_t>(scene_.PlaneCount, static_cast<int32_t>(scene_.Planes.size()));
    for (int32_t i = Scene::PlaneBase; i < end; ++i) {
        Plane3& p = scene_.Planes[static_cast<size_t>(i)];
        if (p.Frame.ScreenPointCount <= 0) continue;
        // An outline wholly inside the band passes all four sides as it is.
        bool inside = true;
        // The test covers the points only, which is enough because the band is convex: an edge
        // between two inside points cannot leave it.
        for (int32_t k = 0; k < p.Frame.ScreenPointCount && inside; ++k) {
            const ProjVertex& v = pv[static_cast<size_t>(p.Frame.ScreenPoints[static_cast<size_t>(k)])];
            inside = distance(Top, v) >= 0 && distance(Left, v) >= 0 && distance(Right, v) >= 0 &&
                     distance(Bottom, v) >= 0;
        }
        if (inside) continue;
        const bool withNormals = p.HasVertexNormals != 0;
        // Two buffers take turns: clipPoints_[cur] is the input of a side, and the other one
        // receives the output.
        int cur = 0;
        clipPoints_[0].assign(p.Frame.ScreenPoints.begin(),
                              p.Frame.ScreenPoints.begin() + p.Frame.ScreenPointCount);
        if (withNormals)
            clipNormals_[0].assign(p.Frame.ScreenNormals.begin(),
                                   p.Frame.ScreenNormals.begin() + p.Frame.ScreenPointCount);
        bool changed = false;
        for (const Side side : {Top, Left, Right, Bottom}) {
            const int32_t count = static_cast<int32_t>(clipPoints_[cur].size());
            // An earlier side has removed the whole outline, and ClipPass cannot take an empty
            // one.
            if (count == 0) break;
            // Room is made anew for each side, because the side before may have added points.
            Projection.EnsureFree(2 * count);
            const int32_t before = Projection.ProjVertexCount;
            const int32_t emitted = ClipPass(
                clipPoints_[cur], clipNormals_[cur], withNormals, pv, clipPoints_[1 - cur],
                clipNormals_[1 - cur], [&](const ProjVertex& v) { return distance(side, v) >= 0; },
                [&](int32_t prev, int32_t next, int32_t& made) {
                    const ProjVertex u = pv[static_cast<size_t>(prev)];
                    const ProjVertex w = pv[static_cast<size_t>(next)];
                    // The distances have opposite signs or one is 0 and the other negative, so the
                    // divisor is not 0. On the right side, from x = 150 to x = 50 at z = 100, they
                    // are -50 and 50, t is 0.5, and the new vertex gets x = 100 and z = 100.
                    const double s = distance(side, u);
                    const double t = s / (s - distance(side, w));
                    ProjVertex v{static_cast<float>(u.x + (double(w.x) - u.x) * t),
                                 static_cast<float>(u.y + (double(w.y) - u.y) * t), 0};
                    switch (side) {
                        case Top:
                            v.z = v.y;
                            break;
                        case Left:
                            v.z = -v.x;
                            break;
                        case Right:
                            v.z = v.x;
                            break;
                        case Bottom:
                            v.z = -v.y;
                            break;
                    }
                    made = Projection.ProjVertexCount++;
                    pv[static_cast<size_t>(made)] = v;
                    return t;
                });
            // Nothing was cut, so the output is dropped and the input goes on to the next side.
            // The point count alone would not show this: a triangle with one corner inside also
            // comes out with three points, two of them new.
            if (emitted == count && Projection.ProjVertexCount == before) {
                clipPoints_[1 - cur].resize(0);
                continue;
            }
            clipPoints_[1 - cur].resize(static_cast<size_t>(emitted));
            if (withNormals) clipNormals_[1 - cur].resize(static_cast<size_t>(emitted));
            cur = 1 - cur;
            changed = true;
        }
        if (!changed) continue;
        // Past 16 bits the outline is dropped whole, as in the near-plane clip.
        if (clipPoints_[cur].size() > static_cast<size_t>(std::numeric_limits<int16_t>::max())) {
            p.Frame.ScreenPointCount = 0;
            continue;
        }
        p.Frame.ScreenPoints.assign(clipPoints_[cur].begin(), clipPoints_[cur].end());
        if (withNormals) p.Frame.ScreenNormals.assign(clipNormals_[cur].begin(), clipNormals_[cur].end());
        p.Frame.ScreenPointCount = static_cast<int16_t>(clipPoints_[cur].size());
    }
    // Undoes the scaling for all vertices, the new ones included, since planes share them and
    // Project expects plain view space. z was never scaled.
    for (int32_t i = 0; i < Projection.ProjVertexCount; ++i) {
        ProjVertex& v = Projection.ProjVertices[static_cast<size_t>(i)];
        v.x = v.x / a;
        v.y = k * v.z + v.y / a;
    }
}

void Renderer::Project() {
    const float focal = Viewport.FocalWidth;
    const float cx = Viewport.ViewCentreX;
    const float cy = Viewport.ViewCentreY;
    const float scale = Projection.ViewPrescale;
    // Runs once over the vertices, not per plane, so a shared corner is projected a single time. A
    // vertex nearer than 1 keeps its view-space values; the near-plane clip has already replaced
    // it in the outlines.
    for (int32_t i = 0; i < Projection.ProjVertexCount; ++i) {
        ProjVertex& v = Projection.ProjVertices[static_cast<size_t>(i)];
        if (!(v.z >= 1)) continue;
        if (Camera.PersProjection != 0) {
            // Screen y grows downward, hence the minus sign. z is left as it is, still prescaled.
            v.x = focal * v.x / v.z + cx;
            v.y = -focal * v.y / v.z + cy;
        } else {
            v.x = static_cast<float>(double(v.x / scale) * Camera.ParallelScale + Viewport.ViewCentreX);
            v.y = static_cast<float>(Viewport.ViewCentreY - double(v.y / scale) * Camera.ParallelScale);
        }
    }
}

}  // namespace threed::render
