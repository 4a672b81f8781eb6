/*
 * Connects the room items of the popup to their commands. Each handler fetches the window work,
 * and where needed a dialog maker, from the plugins when it runs, and does nothing if one is
 * absent. The room to rename comes from NamedRoom; the size display commands act on the selected
 * room instead.
 */
#include "elements/rooms/room_popup_commands.h"

#include <cstdlib>
#include <vector>

#include "editor/editor.h"
#include "editor/selection/hit_tests.h"
#include "elements/rooms/room_menu_commands.h"
#include "elements/rooms/room_palette_data.h"
#include "elements/rooms/room_window_work.h"
#include "elements/rooms/rooms_log.h"
#include "model/floor_levels.h"
#include "platform/log.h"
#include "summary/engine_db.h"

namespace rooms {
namespace {

void RoomConnectItem(editor::Editor& e) {
    RoomWindowWork* work = RoomWorkOf(*e.plugins);
    const RoomDialogMakers& makers = e.plugins->Keep<RoomDialogMakers>();
    summary::EngineDatabase* engine = e.plugins->Lent<summary::EngineDatabase>();
    if (work == nullptr || !makers.connect || engine == nullptr) return;
    // The empty category asks for every entry of the room list.
    const platform::Result<std::vector<RoomListItem>> all = FillRoomList(*engine, "");
    if (!all) {
        platform::LogRefusal(LogCategory(), "room merge: the room list", all.error());
        static_cast<void>(e.app.prompt.Message(all.error().message, platform::PromptIcon::Warning));
        return;
    }
    // Made only once the list has loaded, so a failed read shows the warning and no dialog.
    std::unique_ptr<RoomConnectDialog> dialog = makers.connect(e);
    RoomConnectRun run{e.plan, e.rows, e.CurKai, work->steps};
    CmdRoomConnect(run, *dialog, all.value());
}

void EditRoomNameItem(editor::Editor& e) {
    RoomWindowWork* work = RoomWorkOf(*e.plugins);
    const RoomDialogMakers& makers = e.plugins->Keep<RoomDialogMakers>();
    if (work == nullptr || !makers.name) return;
    std::unique_ptr<RoomNameDialog> dialog = makers.name(e);
    // NamedRoom may return kNoElement or an index from an old label; EditRoomName checks the index
    // before using it.
    EditRoomName(e.plan, work->steps, NamedRoom(e), *dialog);
}

}  // namespace

// The room under a visible name label wins over the selection; without one, the selected room of
// the current floor is taken.
model::ElementIndex NamedRoom(editor::Editor& e) {
    const std::string& tag = e.view.Overlay().NameLabel.Tag;
    // atoi turns text without a leading number into 0, which would pass as a room index, so the
    // tag counts only while the label is visible. A tag of "-1" falls through to the selection.
    const model::ElementIndex labelled{static_cast<int16_t>(std::atoi(tag.c_str()))};
    if (e.view.Overlay().NameLabel.Visible && labelled.value() >= 0) return labelled;
    return editor::GetFirstSelectedOfKind(e.plan, model::KaiToRoomLayer(e.CurKai), model::KindRoom);
}

void RegisterRoomPopupCommands(editor::Plugins& plugins) {
    plugins.AddCommand(std::string(kCmdRoomConnect), RoomConnectItem);
    plugins.AddCommand(std::string(kEditRoomName), EditRoomNameItem);
    // Registers four commands whose names end in 0 to 3. The mode is captured by value because the
    // loop variable is gone when a command runs.
    for (int16_t mode = 0; mode <= 3; ++mode)
        plugins.AddCommand(std::string(kSetRoomSizeDisp) + std::to_string(mode), [mode](editor::Editor& e) {
            if (RoomWindowWork* work = RoomWorkOf(*e.plugins))
                static_cast<void>(SetSelectedRoomSizeDisp(work->refresh, work->steps, e.CurKai, mode));
        });
}

}  // namespace rooms
