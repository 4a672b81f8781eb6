/*
 * Lets builders outside the 3-D code add and adjust faces without handling the scene's tables.
 * Points are turned into scene axes and passed to the plane builders, whose errors become the
 * index -1. The caller hands the index on to the setters, which check it with Holds and do nothing
 * for a face that was not made. The object also numbers the parts of the current source and
 * carries the context of the running build, which BuildContextOf recovers from the plain
 * interface.
 */
#include "threed/model/scene_builds.h"

#include <array>
#include <cmath>
#include <limits>
#include <span>
#include <vector>

#include "threed/model/plane_builders.h"
#include "threed/model/scene_build_context.h"
#include "threed/model/texture_mark_apply.h"

namespace threed {

namespace {

// Plan y becomes scene z, with the height in the middle: x 1000, y 2000 and height 2400 give
// {1000, 2400, 2000}.
template <size_t N>
std::array<model::Vertex3, N> Vertices(const std::array<model::ScenePoint, N>& points) {
    std::array<model::Vertex3, N> v{};
    for (size_t k = 0; k < N; ++k) v[k] = model::Vertex3{points[k].x, points[k].height, points[k].y};
    return v;
}

// The error text is dropped here; -1 lies below Scene::PlaneBase, so Holds rejects it later.
int32_t IndexOr(const platform::Result<int32_t>& r) {
    return r.ok() ? r.value() : -1;
}

// An extent in whole mm; a real beyond 32 bits is refused like an overflowing product.
bool Millimetres(double v, int32_t& out) {
    const double r = std::nearbyint(v);
    // Written as a negated range test so that NaN, which fails both comparisons, is refused too;
    // casting it would be undefined.
    if (!(r >= std::numeric_limits<int32_t>::min() && r <= std::numeric_limits<int32_t>::max())) return false;
    out = static_cast<int32_t>(r);
    return true;
}

}  // namespace

// A slot that is negative or past the table gives an empty name instead of an error.
std::string SceneBuilds::SurfaceTextureFile(int16_t slot) {
    const auto& names = scene_.plan().exteriorTextures.SurfaceTextures;
    return slot >= 0 && static_cast<size_t>(slot) < names.size() ? names[static_cast<size_t>(slot)]
                                                                 : std::string();
}

int32_t SceneBuilds::LoadTexture(std::string_view file, std::string_view folder) {
    std::string f(folder);
    return textures_.LoadTexture(file, f);
}

int32_t SceneBuilds::AddTrianglePlane(const std::array<model::ScenePoint, 3>& points, int32_t texture) {
    const auto v = Vertices(points);
    // The threed:: prefix is needed here and in the other forwarding methods: without it the name
    // would resolve to the member itself, not the free function.
    return IndexOr(threed::AddTrianglePlane(scene_, v, 0, 1, 2, texture));
}

int32_t SceneBuilds::AddQuadPlane(const std::array<model::ScenePoint, 4>& points, int32_t texture,
                                  bool hashed) {
    const auto v = Vertices(points);
    return IndexOr(threed::AddQuadPlane(scene_, v, 0, 1, 2, 3, texture, hashed));
}

int32_t SceneBuilds::AddPentagonPlane(const std::array<model::ScenePoint, 5>& points, int32_t texture) {
    const auto v = Vertices(points);
    return IndexOr(threed::AddPentagonPlane(scene_, v, 0, 1, 2, 3, 4, texture));
}

int32_t SceneBuilds::AddPolygonFace(std::span<const model::ScenePoint> corners, int32_t texture) {
    std::vector<model::Vertex3> v;
    v.reserve(corners.size());
    // The same axis swap as in Vertices, into a vector because the number of corners is known only
    // at run time.
    for (const model::ScenePoint& p : corners) v.push_back({p.x, p.height, p.y});
    return IndexOr(threed::AddCornerFace(scene_, v, texture));
}

std::optional<model::SceneBox> SceneBuilds::SceneBounds() const {
    // After a reset each minimum lies above its maximum, which marks an empty scene. Testing x and
    // z is enough for points added through WidenSceneBounds, since it moves all three axes
    // together.
    if (scene_.ModelMaxX < scene_.ModelMinX || scene_.ModelMaxZ < scene_.ModelMinZ) return std::nullopt;
    return model::SceneBox{{scene_.ModelMinX, scene_.ModelMinY, scene_.ModelMinZ},
                           {scene_.ModelMaxX, scene_.ModelMaxY, scene_.ModelMaxZ}};
}

bool SceneBuilds::Holds(int32_t plane) const {
    // Indices below PlaneBase head the renderer's lists, and those from PlaneCount on may be
    // reserved but not yet filled; neither is a face to change.
    return plane >= Scene::PlaneBase && plane < scene_.PlaneCount;
}

void SceneBuilds::AddPlaneHole(int32_t parent, int32_t child) {
    if (Holds(parent) && Holds(child)) threed::AddPlaneHole(scene_, parent, child);
}

bool SceneBuilds::TextureHasSize(int32_t texture) const {
    const auto& entries = scene_.plan().textures.TextureEntries;
    return texture >= 0 && static_cast<size_t>(texture) < entries.size() &&
           entries[static_cast<size_t>(texture)].SizeGiven != 0;
}

void SceneBuilds::SetPlaneTextureScale(int32_t plane, double u, double v) {
    if (!Holds(plane)) return;
    platform::Discard(
        threed::SetPlaneTextureScale(scene_, plane, static_cast<float>(u), static_cast<float>(v)),
        "a scale beyond 32 bits leaves the face's texels as they were");
}

void SceneBuilds::FitPlaneTextureV(int32_t plane, double v) {
    int32_t ev = 0;
    if (!Holds(plane) || !Millimetres(v, ev)) return;
    platform::Discard(threed::FitPlaneTextureV(scene_, plane, ev), "a failed fit leaves the face as it was");
}

void SceneBuilds::FitPlaneTextureUV(int32_t plane, double u, double v) {
    int32_t eu = 0;
    int32_t ev = 0;
    // Both extents are converted before the fit starts, so one that is out of range leaves both
    // directions untouched.
    if (!Holds(plane) || !Millimetres(u, eu) || !Millimetres(v, ev)) return;
    platform::Discard(threed::FitPlaneTextureUV(scene_, plane, eu, ev),
                      "a failed fit leaves the face as it was");
}

void SceneBuilds::SetPlaneTexelSize(int32_t plane, int32_t u, int32_t v, bool textureSizeWins) {
    if (!Holds(plane)) return;
    // Without textureSizeWins the given sizes are stored as they are, in mm per texel with 15
    // fraction bits; otherwise the free function decides and may fail.
    if (!textureSizeWins) {
        scene_.PlaneAt(plane).TexelSizeU = u;
        scene_.PlaneAt(plane).TexelSizeV = v;
        return;
    }
    platform::Discard(threed::SetPlaneTexelSize(scene_, plane, u, v),
                      "a texture size beyond 32 bits leaves the face's texels as they were");
}

void SceneBuilds::SetPlaneTextureOffset(int32_t plane, int16_t u, int16_t v) {
    if (!Holds(plane)) return;
    scene_.PlaneAt(plane).TextureOffsetU = u;
    scene_.PlaneAt(plane).TextureOffsetV = v;
}

void SceneBuilds::SetPlaneFlag(int32_t plane, int32_t bits) {
    // Bits are only added, so a flag cannot be cleared this way, and bits above the low 16 are
    // dropped by the cast.
    if (Holds(plane)) scene_.PlaneAt(plane).Flags |= static_cast<uint16_t>(bits);
}

model::PartSourceState SceneBuilds::SetPartSource(model::ElementIndex source) {
    // Saved before the change, so the caller learns which source it replaced and how far its
    // numbering had come.
    const model::PartSourceState before{source_, serial_};
    source_ = source;
    serial_ = 0;
    return before;
}

int32_t SceneBuilds::NextPartSerial() {
    // Incremented first, so the first part after SetPartSource gets serial 1.
    return ++serial_;
}

int32_t SceneBuilds::ApplyTextureMark(model::ElementIndex source, int16_t partKind, int32_t serial,
                                      int32_t plane) {
    // Unlike in the setters, -1 is let through to the mark code. Any other index that is not a
    // face returns -1 before the marks are reached.
    if (plane != -1 && !Holds(plane)) return -1;
    return threed::ApplyTextureMark(scene_, textures_, source.value(), partKind, static_cast<int16_t>(serial),
                                    plane);
}

platform::Result<SceneBuildContext*> BuildContextOf(model::SceneBuilder& builder) {
    auto* builds = dynamic_cast<SceneBuilds*>(&builder);
    // The cast gives null for a different builder, and the context is null between builds. Both
    // become errors, so WithBuildContext can dereference a successful value without a further
    // test.
    if (builds == nullptr || builds->Context() == nullptr)
        return platform::Error("the row builds only inside a 3-D build of the scene");
    return builds->Context();
}

}  // namespace threed
