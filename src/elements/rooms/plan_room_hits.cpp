/*
 * Passes the editor's room hits on to the plan window's merge or to the room palette.
 */
#include "elements/rooms/plan_room_hits.h"

#include <string>

#include "editor/command_keys.h"
#include "editor/editor.h"
#include "editor/plugins.h"
#include "elements/rooms/plan_window_steps.h"
#include "elements/rooms/room_palette.h"
#include "model/element_chain.h"

namespace rooms {

void PlanRoomHits::CmdRoomConnectSub(editor::Editor& e, int16_t listId, const std::string& name) {
    if (PlanWindowSteps* steps = e.plugins->Lent<PlanWindowSteps>()) steps->CmdRoomConnectSub(listId, name);
}

void PlanRoomHits::ShowSelectedRoom(editor::Editor& e, model::ElementIndex room) {
    RoomPalette& palette = RoomPaletteOf(e.windows);
    if (room == model::kNoElement) {
        palette.SetMode("");
        palette.Hide();
        return;
    }
    // Mode and docking are set only when the palette is hidden; one already on screen keeps its
    // mode and just takes the new type below.
    if (!palette.IsVisible()) {
        palette.SetMode(std::string(editor::keys::kSelectMode));
        e.windows.Dock(editor::SideWindow::RoomSelectForm);
        palette.Show();
    }
    const model::PlanElement& el = model::ElementAt(e.plan, room);
    // The record is looked up only after Holds confirms the index, so an element without a room
    // record leaves the palette's type unchanged.
    if (e.plan.records.RoomRecords.Holds(el.KindIndex))
        palette.SetRoomType(e.plan.records.RoomRecords[el.KindIndex].HeyaID);
}

}  // namespace rooms
