/*
 * Places a fixture on the first edge of a room. The room is checked before anything is made, then
 * an element on the floor's room layer and its placement record are created and linked to each
 * other, and the fixture's use count goes up last.
 */
#include "elements/placed_parts/room_bihin.h"

#include <string>

#include "model/element_chain.h"
#include "model/element_store.h"
#include "model/floor_levels.h"
#include "model/records/bihin_table.h"
#include "model/records/kind_record_types.h"
#include "model/records/kind_records.h"

namespace fixtures {
namespace {

constexpr int32_t kRoomBihinGeneralSize = 1000;

}  // namespace

model::ElementIndex AddRoomBihin(model::Plan& plan, model::FloorIndex kai, int16_t code,
                                 model::ElementIndex room, int16_t defaultSheet) {
    if (!model::IsElementSlot(plan, room)) return model::kNoElement;
    const std::span<const model::Point> edge = model::ElementVertices(model::ElementAt(plan, room));
    if (edge.size() < 2) return model::kNoElement;
    // The two corners are copied out before the new element is made, so nothing below relies on
    // the view into the element store.
    const model::Point a = edge[0];
    const model::Point b = edge[1];
    const model::ElementIndex made = model::NewElement(plan, model::KaiToRoomLayer(kai));
    if (made == model::kNoElement) return made;
    const model::RecordIndex record = model::NewBihinPlaceRecord(plan);
    model::PlanElement& el = model::ElementAt(plan, made);
    el.Flags = model::KindCode(model::KindBihin);
    el.SubType = code;
    plan.elements.WritePoints(made) = model::PointList{a, b};
    el.Count = 2;
    el.KindIndex = record;
    model::BihinPlaceRecord& r = plan.records.BihinPlaceRecords[record];
    r.Owner = made;
    r.SheetId = defaultSheet;
    // A fixture whose name begins with 汎用 gets a size of 1000 by 1000; other fixtures keep 0 for
    // both.
    const bool general = model::GetBihinName(plan, code).starts_with("汎用");
    r.Width = general ? kRoomBihinGeneralSize : 0;
    r.Depth = general ? kRoomBihinGeneralSize : 0;
    model::ChangeBihinUseCount(plan, code, model::BihinUse::Add);
    return made;
}

}  // namespace fixtures
