#include "summary/room_sekisan.h"

#include "model/element_chain.h"
#include "model/floor_levels.h"

namespace summary {
namespace {

constexpr int16_t kNoWalls = 0x80;
constexpr int16_t kNoCeiling = 0x100;
constexpr int16_t kNoFloor = 0x200;

}  // namespace

void UpdateRoomSekisan(model::Plan& plan, model::ElementIndex element) {
    if (!model::IsElementSlot(plan, element)) return;
    const model::PlanElement& e = model::ElementAt(plan, element);
    if (e.Kind() != model::KindRoom || !plan.records.RoomRecords.Holds(e.KindIndex)) return;
    model::RoomRecord& r = plan.records.RoomRecords[e.KindIndex];
    const int16_t floor = model::LayerToKai(e.Layer);
    // FIXME: the room's own estimation rows and the deductions come with the estimation sheets.
    r.TenjoM = (r.Flag & kNoCeiling) != 0 ? 0.0f : static_cast<float>(r.Menseki);
    // A room without floor on the ground floor still has the floor it stands on.
    r.YukaM = (r.Flag & kNoFloor) != 0 && floor > 1 ? 0.0f : static_cast<float>(r.Menseki);
    // The wall height is kept in the record's fifth 16-bit field.
    r.KabeM =
        (r.Flag & kNoWalls) != 0 ? 0.0f : static_cast<float>(static_cast<double>(r.KabeHeight) * r.SyuiL);
}

}  // namespace summary
