#include "threed/model/part_builders.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "model/element_store.h"
#include "model/floor_levels.h"
#include "model/geometry/geometry.h"
#include "model/geometry/polygon_helpers.h"
#include "model/geometry/polygon_offset.h"
#include "model/yane_face_at.h"

namespace threed {

namespace {

using model::ScenePoint;

constexpr int16_t kPostSide = 110;
constexpr int32_t kPostAboveRoof = 20;
constexpr int32_t kGroundMargin = 1500;
constexpr int16_t kGroundOffsetV = 10000;
constexpr int16_t kNoSlabBit = 0x200;

int32_t SlotTexture(model::SceneBuilder& scene, int16_t slot) {
    return scene.LoadTexture(scene.SurfaceTextureFile(slot), "");
}

// The face, its texels, and its mark under the current source.
void KeyedFace(model::SceneBuilder& scene, std::span<const ScenePoint> corners, int32_t texture, int16_t kind,
               int32_t texel) {
    const int32_t plane = scene.AddPolygonFace(corners, texture);
    if (plane == -1) return;
    if (texel != 0) scene.SetPlaneTexelSize(plane, texel, texel, false);
    scene.ApplyTextureMark(scene.GetPartSource(), kind, scene.NextPartSerial(), plane);
}

// Rings of the points walked backwards, at two heights.
struct Rings {
    std::vector<ScenePoint> bottom;
    std::vector<ScenePoint> top;
};

Rings RingsBackwards(std::span<const model::Point> points, int32_t low, int32_t high) {
    Rings r;
    for (size_t k = points.size(); k-- > 0;) {
        r.bottom.push_back({points[k].x, low, points[k].y});
        r.top.push_back({points[k].x, high, points[k].y});
    }
    return r;
}

std::array<ScenePoint, 4> Side(const Rings& r, size_t i) {
    const size_t j = (i + 1) % r.bottom.size();
    return {r.bottom[i], r.bottom[j], r.top[j], r.top[i]};
}

}  // namespace

void MakeGround3D(const PartBuildEnv& env) {
    const std::optional<model::SceneBox> box = env.scene.SceneBounds();
    if (!box) return;
    const int32_t x0 = box->min.x - kGroundMargin, x1 = box->max.x + kGroundMargin;
    const int32_t z0 = box->min.y - kGroundMargin, z1 = box->max.y + kGroundMargin;
    const std::array<ScenePoint, 4> corners{ScenePoint{x0, 0, z0}, ScenePoint{x0, 0, z1},
                                            ScenePoint{x1, 0, z1}, ScenePoint{x1, 0, z0}};
    const int32_t plane = env.scene.AddPolygonFace(corners, SlotTexture(env.scene, kJimenSlot));
    if (plane == -1) return;
    env.scene.SetPlaneTextureOffset(plane, 0, kGroundOffsetV);
    env.scene.SetPlaneTexelSize(plane, kSlabTexelSize, kSlabTexelSize, false);
    env.scene.ApplyTextureMark(model::kNoElement, PartKindGround, 0, plane);
}

void MakeBoxSides3D(const PartBuildEnv& env, model::Point centre, int16_t width, int16_t depth,
                    int32_t bottom, int32_t top, int16_t slot) {
    const int32_t c = width / 2, d = depth / 2;
    Rings r;
    for (const auto& [dx, dz] : {std::pair{-c, -d}, std::pair{-c, d}, std::pair{c, d}, std::pair{c, -d}}) {
        r.bottom.push_back({centre.x + dx, bottom, centre.y + dz});
        r.top.push_back({centre.x + dx, top, centre.y + dz});
    }
    const int32_t texture = SlotTexture(env.scene, slot);
    // 4 mm texels unless the texture gives its size: the face builder's own.
    for (size_t i = 0; i < 4; ++i) KeyedFace(env.scene, Side(r, i), texture, PartKindBoxSide, 0);
}

void MakePorchHasira3D(const model::Plan& plan, const PartBuildEnv& env, model::Point point) {
    const model::ElementIndex face = model::FindLowestYaneFaceAt(plan, point, model::kFloor1);
    const int32_t h = face != model::kNoElement ? model::YaneFaceHeightAt(plan, point, face)
                                                : model::GetKaiLevel(plan, model::kFloor1);
    const int32_t f = model::GetKaiHeight(plan, model::kFoundation);
    MakeBoxSides3D(env, point, kPostSide, kPostSide, 0, f, kKisoSlot);
    MakeBoxSides3D(env, point, kPostSide, kPostSide, f, h + kPostAboveRoof,
                   plan.BukkenData.DouHeight != 0 ? kGaiheki1Slot : kGaiheki2Slot);
}

void MakeRoomSlab3D(const model::Plan& plan, const PartBuildEnv& env, std::span<const model::Point> points,
                    int32_t base, int16_t thickness, std::string_view textureName, bool smallOffset) {
    model::SceneBuilder& scene = env.scene;
    const model::ElementIndex source = scene.GetPartSource();
    if (plan.elements.Holds(source) && (plan.elements.At(source).SubType & kNoSlabBit) != 0) return;
    if (env.AboSwitch) thickness = 0;
    std::vector<model::Point> outline(points.begin(), points.end());
    outline.resize(static_cast<size_t>(model::CleanupPolygon(outline)));
    if (outline.size() < 3) return;
    std::vector<model::Point> offset;
    OffsetPolygon(
        outline, offset,
        smallOffset ? static_cast<int16_t>(env.KabeHalfWidth / 2) : static_cast<int16_t>(-env.KabeHalfWidth));
    offset.resize(outline.size());
    const Rings r = RingsBackwards(offset, base, base + thickness);
    const int32_t texture = scene.LoadTexture(textureName, "");
    if (!env.AboSwitch)
        for (size_t i = 0; i < r.bottom.size(); ++i)
            KeyedFace(scene, Side(r, i), texture, PartKindSlabSide, kSlabTexelSize);
    KeyedFace(scene, r.top, texture, PartKindSlabTop, kSlabTexelSize);
    const std::vector<ScenePoint> under(r.bottom.rbegin(), r.bottom.rend());
    KeyedFace(scene, under, SlotTexture(scene, kGaiheki1Slot), PartKindSlabBottom, kSlabTexelSize);
}

void MakeKiso3D(const model::Plan& plan, const PartBuildEnv& env, std::span<const model::Point> points) {
    const auto w = static_cast<int16_t>(env.AboSwitch ? env.KabeHalfWidth : env.KabeHalfWidth - 5);
    std::vector<model::Point> outline;
    if (points.size() == 2) {
        std::array<model::Point, 4> rectangle{};
        if (!model::MakeWallRectangle(points[0], points[1], rectangle, w)) return;
        model::ReversePoints(rectangle);
        outline.assign(rectangle.begin(), rectangle.end());
    } else if (points.size() >= 3) {
        OffsetPolygon(points, outline, static_cast<int16_t>(-w));
        outline.resize(points.size());
    } else {
        return;
    }
    const int32_t f = model::GetKaiHeight(plan, model::kFoundation);
    const Rings r = RingsBackwards(outline, 0, f);
    model::SceneBuilder& scene = env.scene;
    const int32_t texture = SlotTexture(scene, kKisoSlot);
    for (size_t i = 0; i < r.bottom.size(); ++i) {
        const int32_t plane = scene.AddPolygonFace(Side(r, i), texture);
        if (plane == -1) continue;
        scene.FitPlaneTextureV(plane, f);
        scene.ApplyTextureMark(scene.GetPartSource(), PartKindKiso, scene.NextPartSerial(), plane);
    }
}

}  // namespace threed
