/*
 * Decides whether a dragged palette entry fits the room under the pointer and, on the drop,
 * replaces that room's data. Hovering and dropping share the same hit test and the same check, so
 * the pointer shown agrees with what a drop there does. The entry is read from the palette at each
 * call, not carried by the drag.
 */
#include "elements/rooms/room_drop.h"

#include <cstdint>

#include "editor/selection/hit_tests.h"
#include "editor/selection/snapping.h"
#include "elements/rooms/room_maker.h"
#include "elements/rooms/room_palette.h"
#include "model/element_chain.h"
#include "model/floor_levels.h"
#include "model/records/kind_records.h"

namespace rooms {
namespace {

constexpr int16_t kNoKabeBit = 0x80;

model::ElementIndex RoomUnder(const editor::Editor& e, float x, float y) {
    return editor::PickElementOfKind(e.plan, editor::RoundedPoint(x, y), model::KaiToRoomLayer(e.CurKai),
                                     model::KindRoom);
}

}  // namespace

bool CheckRoomDrag(editor::Editor& e, model::ElementIndex room) {
    const RoomInfo entry = RoomPaletteOf(e.windows).GetRoomInfo();
    // Just this bit is compared: flags 0x81 match subtype 0x80, while 0x01 does not.
    return (entry.flags & kNoKabeBit) == (model::ElementAt(e.plan, room).SubType & kNoKabeBit);
}

editor::DropPointer mainCanvas_DragOver(editor::Editor& e, float x, float y, editor::DragState state) {
    // Answered before the hit test, as the position no longer matters once the drag has left.
    if (state == editor::DragState::Leave) return editor::DropPointer::Default;
    const model::ElementIndex room = RoomUnder(e, x, y);
    return room != model::kNoElement && CheckRoomDrag(e, room) ? editor::DropPointer::Default
                                                               : editor::DropPointer::NoDrop;
}

void mainCanvas_DragDrop(editor::Editor& e, float x, float y) {
    const model::ElementIndex room = RoomUnder(e, x, y);
    // Returning here leaves the old record in place and adds no undo point.
    if (room == model::kNoElement || !CheckRoomDrag(e, room)) return;
    // The old record's estimation rows go with it; the record itself comes back with an undo.
    if (const model::RecordIndex old = model::ElementAt(e.plan, room).KindIndex; old != model::kNoRecord)
        (void)model::FreeRoomRecord(e.plan, e.rows, old);
    ApplyRoomInfo(e, room, RoomFixture::Leave);
    e.view.UndoPoint();
    editor::DrawZumen(e);
}

}  // namespace rooms
