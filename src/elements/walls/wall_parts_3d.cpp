/*
 * Emits the faces of two small parts through the shared part kit. Both rise from height 0 and
 * change or end at the foundation top, so a post's block stands level with the strips around it.
 * The strip's faces are marked under the scene's current part source, which the caller has to set
 * beforehand.
 */
#include "elements/walls/wall_parts_3d.h"

#include <array>
#include <vector>

#include "model/element_store.h"
#include "model/floor_levels.h"
#include "model/geometry/geometry.h"
#include "model/geometry/polygon_helpers.h"
#include "model/geometry/polygon_offset.h"
#include "model/yane_face_at.h"

namespace walls {

namespace {

constexpr int16_t kPostSide = 110;
constexpr int32_t kPostAboveRoof = 20;

}  // namespace

void MakePorchHasira3D(const model::Plan& plan, const threed::PartBuildEnv& env, model::Point point) {
    const model::ElementIndex face = model::FindLowestYaneFaceAt(plan, point, model::kFloor1);
    const int32_t h = face != model::kNoElement ? model::YaneFaceHeightAt(plan, point, face)
                                                : model::GetKaiLevel(plan, model::kFloor1);
    const int32_t f = model::GetKaiHeight(plan, model::kFoundation);
    threed::MakeBoxSides3D(env, point, kPostSide, kPostSide, 0, f, threed::kKisoSlot);
    threed::MakeBoxSides3D(env, point, kPostSide, kPostSide, f, h + kPostAboveRoof,
                           plan.BukkenData.DouHeight != 0 ? threed::kGaiheki1Slot : threed::kGaiheki2Slot);
}

void MakeKiso3D(const model::Plan& plan, const threed::PartBuildEnv& env,
                std::span<const model::Point> points) {
    // With AboSwitch off the strip is drawn in by 5 on each side: a half width of 60 gives 55.
    const auto w = static_cast<int16_t>(env.AboSwitch ? env.KabeHalfWidth : env.KabeHalfWidth - 5);
    std::vector<model::Point> outline;
    if (points.size() == 2) {
        std::array<model::Point, 4> rectangle{};
        if (!model::MakeWallRectangle(points[0], points[1], rectangle, w)) return;
        model::ReversePoints(rectangle);
        outline.assign(rectangle.begin(), rectangle.end());
    } else if (points.size() >= 3) {
        OffsetPolygon(points, outline, static_cast<int16_t>(-w));
        // The sides are built one per input point, so surplus points in the offset result are cut
        // off here.
        outline.resize(points.size());
    } else {
        return;
    }
    const int32_t f = model::GetKaiHeight(plan, model::kFoundation);
    const threed::PartRings r = threed::RingsBackwards(outline, 0, f);
    model::SceneBuilder& scene = env.scene;
    const int32_t texture = threed::SlotTexture(env, threed::kKisoSlot);
    for (size_t i = 0; i < r.bottom.size(); ++i) {
        const int32_t plane = scene.AddPolygonFace(threed::RingSide(r, i), texture);
        // A side that was not stored is passed over before a serial is drawn, so it uses up no
        // number.
        if (plane == -1) continue;
        scene.FitPlaneTextureV(plane, f);
        scene.ApplyTextureMark(scene.GetPartSource(), threed::PartKindKiso, scene.NextPartSerial(), plane);
    }
}

}  // namespace walls
