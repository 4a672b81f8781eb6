// Light, shading and texture planes: the light brought into view space once per frame, each visible
// plane's u and v as linear functions of view space (and their fixed-point copies), its flat
// intensity, and the intensity of one vertex normal. 1024 is full light.
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/numbers.h"
#include "platform/run_time_error.h"
#include "threed/render/renderer.h"

namespace threed::render {

namespace {

// Two units in the last place below 0.1: the dim side's slope as the frame computes it.
constexpr double kDimSlope = 0.09999999999999998;

// Both branches meet at 0.5 for v = 0. A unit light and normal give at most 1.2 (v = 1) and at
// least about 0.4 (v = -1), so a plane turned away from the light still keeps some brightness.
double Intensity(double v) {
    return v >= 0 ? 0.5 + 0.7 * v : 0.5 - kDimSlope * std::fabs(v);
}

// Scales to the 1024 range, so 1.2 becomes 1228.8 before conversion. A value that does not fit 16
// bits throws, and MakePlaneMapping turns that into an error status.
int16_t Shade16(double intensity) {
    const std::optional<int16_t> shade = platform::ToInt16(intensity * 1024);
    if (!shade) throw platform::RunTimeError(platform::RunTimeCode::Overflow, "plane intensity");
    return *shade;
}

// The negated range test also catches NaN, for which both comparisons are false. It must come
// before the cast, because converting an unrepresentable double to an integer is undefined.
inline int32_t Floor32(double v) {
    if (!(v >= -2147483648.0 && v < 2147483648.0))
        throw platform::RunTimeError(platform::RunTimeCode::Overflow, "texture plane fixed point");
    const auto t = static_cast<int64_t>(v);
    // The cast truncates towards zero, so negative fractions need one less: -1.5 gives t = -1,
    // which is above v, and the result is -2.
    return static_cast<int32_t>(static_cast<double>(t) > v ? t - 1 : t);
}

struct Axis {
    float x = 0;
    float y = 0;
    float z = 0;
};

}  // namespace

void Renderer::SetUpLight() {
    if (Effects.ShadingOn == 0) return;
    // Soft shading overwrites LightVector itself, so the earlier direction is not there to return
    // to when the mode is switched off.
    if (Effects.SoftShadeMode != 0) Effects.LightVector = {0, 1, 1};
    const double length = std::sqrt(Effects.LightVector[0] * Effects.LightVector[0] +
                                    Effects.LightVector[1] * Effects.LightVector[1] +
                                    Effects.LightVector[2] * Effects.LightVector[2]);
    // A light of no length has no direction: the last one stays.
    if (length == 0) return;
    // The z component changes sign on the way into view space. A vector of (-2, 3, 3) has length
    // 4.69 and becomes about (-0.43, 0.64, -0.64). The view angle plays no part, so the light
    // stays fixed relative to the viewer.
    Effects.RotatedLight = {Effects.LightVector[0] / length, Effects.LightVector[1] / length,
                            -Effects.LightVector[2] / length};
}

int16_t Renderer::TextureFlagsOf(const Plane3& plane) const {
    const std::vector<int16_t>& flags = scene_.plan().textures.TextureFlags;
    if (plane.TextureIndex < 0 || static_cast<size_t>(plane.TextureIndex) >= flags.size())
        throw platform::RunTimeError(platform::RunTimeCode::Subscript,
                                     "texture " + std::to_string(plane.TextureIndex) + " of a plane");
    return flags[static_cast<size_t>(plane.TextureIndex)];
}

// Turns the RunTimeError thrown by MapPlane and its helpers into a status. Frame fields written
// before the throw keep their new values, so a failed plane can be left partly updated.
platform::Status Renderer::MakePlaneMapping(int32_t plane) {
    try {
        MapPlane(plane);
    } catch (const platform::RunTimeError& e) {
        return platform::Error(e.what());
    }
    return {};
}

void Renderer::MapPlane(int32_t index) {
    if (index < 0 || static_cast<size_t>(index) >= scene_.Planes.size())
        throw platform::RunTimeError(platform::RunTimeCode::Subscript, "plane " + std::to_string(index));
    Plane3& p = scene_.Planes[static_cast<size_t>(index)];

    // The texture frame: h horizontal, w rising, both at right angles to the reference direction.
    const bool projected = (p.Flags & ProjectedTexture) != 0;
    const double px = projected ? p.ProjectX : p.NormalX;
    const double py = projected ? p.ProjectY : p.NormalY;
    const double pz = projected ? p.ProjectZ : p.NormalZ;
    // r is the horizontal length of the reference direction. For a nearly vertical one the
    // division would be unstable, so A = 1 and B = 0 stay and h is the x axis. A normal of (0, 0,
    // 1) gives h = (1, 0, 0) and w = (0, 1, 0).
    const double r = std::sqrt(px * px + pz * pz);
    double A = 1, B = 0;
    if (r > 0.0001) {
        A = pz / r;
        B = px / r;
    }
    const double b = py;
    const double hx = A, hz = -B;
    const double wx = -b * B, wy = r, wz = -b * A;

    const int32_t origin = p.AxisOrigin;
    const int32_t end = p.AxisEnd;
    if (origin < 0 || origin >= scene_.VertexCount || end < 0 || end >= scene_.VertexCount)
        throw platform::RunTimeError(platform::RunTimeCode::Subscript, "texture axis of a plane");
    const model::Vertex3& o = scene_.Vertices[static_cast<size_t>(origin)];
    const model::Vertex3& to = scene_.Vertices[static_cast<size_t>(end)];
    // Subtracting in 64 bits keeps the difference of far-apart coordinates from overflowing a
    // narrower type.
    const double ex = double(int64_t{to.x} - o.x);
    const double ey = double(int64_t{to.height} - o.height);
    const double ez = double(int64_t{to.z} - o.z);
    // Cosine and sine of the axis edge's angle within the h, w frame. Components t = 3 and q = 4
    // give m = 5, ca = 0.6 and sa = 0.8. An edge of no length, or one along the reference
    // direction, keeps the unrotated 1 and 0.
    double ca = 1, sa = 0;
    if (ex != 0 || ey != 0 || ez != 0) {
        const float t = static_cast<float>(ex * hx + ez * hz);
        const float q = static_cast<float>(ex * wx + ey * wy + ez * wz);
        const float m = static_cast<float>(std::sqrt(double(t) * t + double(q) * q));
        if (m > 0) {
            ca = double(t) / m;
            sa = double(q) / m;
        }
    }
    const float caA = static_cast<float>(ca * A), saA = static_cast<float>(sa * A);
    const float caB = static_cast<float>(ca * B), saB = static_cast<float>(sa * B);
    const float sar = static_cast<float>(sa * r), car = static_cast<float>(ca * r);
    // U = ca·h + sa·w along the axis edge; V = sa·h − ca·w at right angles to it, downwards.
    const Axis U{static_cast<float>(caA - saB * b), sar, static_cast<float>(-caB - saA * b)};
    const Axis V{static_cast<float>(saA + caB * b), -car, static_cast<float>(-saB + caA * b)};

    if ((p.Flags & (TwoSided | NoTextureGrad)) == 0) {
        const auto planeOf = [&](const Axis& T, int16_t offset) {
            // a, bb and c are the texture direction after the turn about the vertical axis and
            // then the tilt, the same rotation CalcVertexShade applies to a normal.
            const double a = T.x * Projection.ViewCos + T.z * Projection.ViewSin;
            const double g = T.x * Projection.ViewSin - T.z * Projection.ViewCos;
            const double bb = Projection.ViewSinX * g + Projection.ViewCosX * T.y;
            const double c = Projection.ViewCosX * g - Projection.ViewSinX * T.y;
            // The constant term cancels the axis start's position relative to LookAt and the eye
            // distance along z, which leaves the texture offset as the value at the axis start.
            const double d =
                -(T.x * (double(o.x) - Camera.LookAt.x) + T.y * (double(o.height) - Camera.LookAt.y) +
                  T.z * (double(o.z) - Camera.LookAt.z)) -
                c * Camera.EyeDistance + offset;
            std::array<float, 4> plane{static_cast<float>(a), static_cast<float>(bb), static_cast<float>(c),
                                       static_cast<float>(d)};
            // Only the first two coefficients are divided by the focal width; c and d stay as they
            // are. A focal width of 0 yields infinity or NaN, which Floor32 then refuses.
            if (Camera.PersProjection != 0) {
                plane[0] = plane[0] / static_cast<float>(Viewport.FocalWidth);
                plane[1] = plane[1] / static_cast<float>(Viewport.FocalWidth);
            }
            return plane;
        };
        p.Frame.TexUPlane = planeOf(U, p.TextureOffsetU);
        p.Frame.TexVPlane = planeOf(V, p.TextureOffsetV);
        // Steps are scaled by 2^25 and origins by 2^15, so a step must lie in [-64, 64) and an
        // origin in [-65536, 65536), or Floor32 throws. A step of 0.5 is stored as 16777216, an
        // origin of -1.5 as -49152.
        p.Frame.TexStepU = Floor32(double(p.Frame.TexUPlane[0]) * 33554432.0);
        p.Frame.TexStepUZ = Floor32(double(p.Frame.TexUPlane[2]) * 33554432.0);
        p.Frame.TexOriginU = Floor32(double(p.Frame.TexUPlane[3]) * 32768.0);
        p.Frame.TexStepV = Floor32(double(p.Frame.TexVPlane[0]) * 33554432.0);
        p.Frame.TexOriginV = Floor32(double(p.Frame.TexVPlane[3]) * 32768.0);
    } else {
        // Shadow volumes and planes without gradients keep b of u and the fixed-point fields.
        p.Frame.TexUPlane[0] = 0;
        p.Frame.TexUPlane[2] = 0;
        p.Frame.TexUPlane[3] = 0;
        p.Frame.TexVPlane = {0, 0, 0, 0};
    }

    // With shading off, and for records at or above PlaneCount, FlatShade keeps its previous
    // value.
    if (Effects.ShadingOn == 0 || index >= scene_.PlaneCount) return;
    const double nx = p.Frame.ViewNormalX, ny = p.Frame.ViewNormalY, nz = p.Frame.ViewNormalZ;
    const std::array<double, 3>& L = Effects.RotatedLight;
    double v = 0;
    // The 60th power leaves a highlight only where normal and light nearly line up: 0.99 gives
    // about 0.55, 0.9 only about 0.002. The even exponent also drops the sign, so both sides light
    // alike.
    if ((TextureFlagsOf(p) & kTranslucentTexture) != 0)
        v = std::pow(nx * L[0] + ny * L[1] + nz * L[2], 60);
    else if (Effects.SoftShadeMode != 0)
        v = nx * L[0] + ny * L[1] + std::fabs(nz) * L[2];
    else
        v = nx * L[0] + ny * L[1] + nz * L[2];
    // Soft shading stays between 0.85 and 1 for unit vectors, so faces differ only slightly there,
    // while Intensity spans about 0.4 to 1.2.
    p.Frame.FlatShade = Shade16(Effects.SoftShadeMode != 0 ? 0.85 + 0.15 * std::fabs(v) : Intensity(v));
}

// Needs the view sines and cosines and RotatedLight set beforehand. Unlike Shade16 it does not
// throw: an intensity beyond 16 bits comes back empty, and the caller has to decide.
std::optional<int16_t> Renderer::CalcVertexShade(const VertexNormal& normal, int16_t textureFlags) const {
    const double x = normal.NX, y = normal.NY, z = normal.NZ;
    const double rx = Projection.ViewSin * z + Projection.ViewCos * x;
    const double ry = Projection.ViewSin * x * Projection.ViewSinX + Projection.ViewCosX * y -
                      Projection.ViewCos * z * Projection.ViewSinX;
    const double rz = Projection.ViewSin * x * Projection.ViewCosX - Projection.ViewSinX * y -
                      Projection.ViewCos * z * Projection.ViewCosX;
    const std::array<double, 3>& L = Effects.RotatedLight;
    // The division brings a normal of length 1000 back to unit scale, so v runs from -1 to 1.
    double v = (rx * L[0] + ry * L[1] + rz * L[2]) / 1000;
    if ((textureFlags & kTranslucentTexture) != 0) v = std::pow(v, 60);
    const double intensity = Effects.SoftShadeMode != 0 ? 0.6 + 0.4 * std::fabs(v) : Intensity(v);
    return platform::ToInt16(intensity * 1024);
}

}  // namespace threed::render
