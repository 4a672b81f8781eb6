/*
 * Tests and carries out the drop of a room palette entry on the room under the pointer. Both
 * handlers find that room in the current floor's rooms layer and put it through CheckRoomDrag, so
 * the pointer shown while dragging and the drop itself follow one rule.
 */
#include "editor/input/room_drop.h"

#include "editor/input/room_maker.h"
#include "editor/palettes/room_palette.h"
#include "editor/selection/hit_tests.h"
#include "editor/selection/snapping.h"
#include "model/element_chain.h"
#include "model/floor_levels.h"
#include "model/records/kind_records.h"

namespace editor {
namespace {

constexpr int16_t kNoKabeBit = 0x80;

model::ElementIndex RoomUnder(const Editor& e, float x, float y) {
    return PickElementOfKind(e.plan, RoundedPoint(x, y), model::KaiToRoomLayer(e.CurKai), model::KindRoom);
}

}  // namespace

bool CheckRoomDrag(Editor& e, model::ElementIndex room) {
    const RoomInfo entry = RoomPaletteOf(e.windows).GetRoomInfo();
    // Only bit 0x80 counts: flags 0x81 match a subtype of 0x80, while flags 0x01 do not.
    return (entry.flags & kNoKabeBit) == (model::ElementAt(e.plan, room).SubType & kNoKabeBit);
}

DropPointer mainCanvas_DragOver(Editor& e, float x, float y, DragState state) {
    if (state == DragState::Leave) return DropPointer::Default;
    const model::ElementIndex room = RoomUnder(e, x, y);
    return room != model::kNoElement && CheckRoomDrag(e, room) ? DropPointer::Default : DropPointer::NoDrop;
}

void mainCanvas_DragDrop(Editor& e, float x, float y) {
    const model::ElementIndex room = RoomUnder(e, x, y);
    if (room == model::kNoElement || !CheckRoomDrag(e, room)) return;
    // The old record's estimation rows go with it; the record itself comes back with an undo.
    if (const model::RecordIndex old = model::ElementAt(e.plan, room).KindIndex; old != model::kNoRecord)
        (void)model::FreeRoomRecord(e.plan, e.rows, old);
    // Comes after the old record is freed, because the element's KindIndex is the only link to
    // that record used here and the room gets a new one.
    ApplyRoomInfo(e, room, RoomFixture::Leave);
    e.view.UndoPoint();
    DrawZumen(e);
}

}  // namespace editor
