/*
 * Adds the steps of the 3-D build that turn outdoor floor rooms into slabs. The porch step and the
 * balcony steps all end in BuildSlabs, which walks one floor's room layer and makes a slab from
 * each matching room's corners. They differ only in the base level, the texture slot and the
 * smallOffset switch. Nothing is built at registration; the functions handed over do the work when
 * the scene build calls them.
 */
#include "elements/rooms/room_scene_rows.h"

#include <span>
#include <string>
#include <vector>

#include "editor/editor.h"
#include "elements/rooms/room_slab_3d.h"
#include "model/element_chain.h"
#include "model/floor_levels.h"
#include "model/records/kind_records.h"
#include "model/scene_builder.h"
#include "threed/model/part_builders.h"
#include "threed/model/scene_build_context.h"

namespace rooms {
namespace {

constexpr int16_t kOutdoorFloorBit = 0x80;

// Exactly a room with no flag bit set, on an outdoor floor.
bool IsOutdoorFloorRoom(const model::PlanElement& e) {
    // Flags must match as a whole, while SubType needs just the one bit: 0x80 and 0x83 both pass.
    return e.Flags == 1 && (e.SubType & kOutdoorFloorBit) != 0;
}

int16_t YukaHeightOf(const model::Plan& plan, const model::PlanElement& e) {
    const auto& records = plan.records.RoomRecords;
    // A room without a record still gets its slab, with a floor height of 0.
    return records.Holds(e.KindIndex) ? records[e.KindIndex].YukaHeight : int16_t{0};
}

void BuildSlabs(const editor::Editor& e, threed::SceneBuildContext& c, model::FloorIndex floor, int32_t base,
                int16_t slot, bool smallOffset) {
    const model::Plan& plan = e.plan;
    const threed::PartBuildEnv env{c.builds, e.app.heimen.KabeHalfWidth, e.app.aboSwitch};
    // Looked up once, as all slabs of a call share the slot.
    const std::string texture = c.builds.SurfaceTextureFile(slot);
    for (const model::ElementIndex i : model::LayerElements(plan, model::KaiToRoomLayer(floor))) {
        const model::PlanElement& el = plan.elements.At(i);
        if (!IsOutdoorFloorRoom(el)) continue;
        static_cast<void>(c.builds.SetPartSource(i));
        const std::span<const model::Point> corners = model::ElementVertices(el);
        const std::vector<model::Point> points(corners.begin(), corners.end());
        MakeRoomSlab3D(plan, env, points, base, YukaHeightOf(plan, el), texture, smallOffset);
    }
}

void BuildBalconies(const editor::Editor& e, threed::SceneBuildContext& c, model::FloorIndex floor) {
    const model::Plan& plan = e.plan;
    // The base is the level of the storey below the balcony's own, so this must not be called for
    // the lowest floor.
    const int32_t base = model::GetKaiLevel(plan, model::FloorIndex{static_cast<int16_t>(floor.value() - 1)});
    int16_t slot = kVerandaTextureSlot;
    // By band, the slab follows the outer wall at its base: with DouHeight 2800, a base of 2799
    // takes the first slot and 2800 the second.
    if (c.variant.balcony == threed::BalconyTexture::ByBand)
        slot = base < plan.BukkenData.DouHeight ? threed::kGaiheki1Slot : threed::kGaiheki2Slot;
    BuildSlabs(e, c, floor, base, slot, true);
}

}  // namespace

void AddRoomSceneBuilds(editor::Plugins& plugins) {
    plugins.AddSceneBuild(
        {model::SceneStage::Porches, "porches", [](editor::Editor& e, model::SceneBuilder& s) {
             return threed::WithBuildContext(s, [&](threed::SceneBuildContext& c) {
                 BuildSlabs(e, c, model::kFloor1, 0, kPorchTextureSlot, false);
             });
         }});
    const std::pair<model::SceneStage, model::FloorIndex> floors[] = {
        {model::SceneStage::Floor2Balconies, model::kFloor2},
        {model::SceneStage::Floor3Balconies, model::kFloor3}};
    for (const auto& row : floors) {
        // Copied so that the lambda holds its own value; the array and the loop variable may be
        // gone when it runs.
        const model::FloorIndex floor = row.second;
        plugins.AddSceneBuild({row.first, "balconies", [floor](editor::Editor& e, model::SceneBuilder& s) {
                                   return threed::WithBuildContext(
                                       s, [&](threed::SceneBuildContext& c) { BuildBalconies(e, c, floor); });
                               }});
    }
}

}  // namespace rooms
