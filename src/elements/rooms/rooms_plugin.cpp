/*
 * Joins the room code to the editor: Register gives the plugins the commands, presses, drop
 * target, hit service and window step, and the handlers above it do the work when called. They
 * reach the database and the window's room work through what the registry lends, and leave out the
 * part that needs a loan when it is absent. The room-attribute set is imported by the environment
 * step and again when the settings name another set.
 */
#include "elements/rooms/rooms_plugin.h"

#include <string>
#include <utility>
#include <vector>

#include "editor/commands/menseki_table.h"
#include "editor/services/plan_image_export.h"
#include "editor/services/room_hits.h"
#include "elements/rooms/heya_zokusei_sets.h"
#include "elements/rooms/plan_room_hits.h"
#include "elements/rooms/recording_room_palette.h"
#include "elements/rooms/room_drop.h"
#include "elements/rooms/room_input.h"
#include "elements/rooms/room_kind_rows.h"
#include "elements/rooms/room_maker.h"
#include "elements/rooms/room_popup_commands.h"
#include "elements/rooms/room_presses.h"
#include "elements/rooms/room_window_work.h"
#include "elements/rooms/rooms_log.h"
#include "model/app.h"
#include "model/element_chain.h"
#include "model/floor_levels.h"
#include "model/records/kind_records.h"
#include "platform/log.h"
#include "summary/engine_db.h"

namespace rooms {

using enum editor::EditorState;

// Acts only in the two selection states, on the picked rooms of the current floor.
void ChangeRoomName(editor::Editor& e) {
    if (e.CurState == StateSelect || e.CurState == StateRoomSelect) {
        // The rooms are listed before any is changed, so freeing records and applying the new
        // entry cannot affect the walk over the selection.
        std::vector<model::ElementIndex> picked;
        for (model::ElementIndex i : model::PickedElements(e.plan, model::KaiToRoomLayer(e.CurKai)))
            if (e.plan.elements.At(i).Kind() == model::KindRoom) picked.push_back(i);
        for (model::ElementIndex room : picked) {
            // The old record's estimation rows go with it; the record comes back with an undo.
            if (const model::RecordIndex old = e.plan.elements.At(room).KindIndex; old != model::kNoRecord)
                (void)model::FreeRoomRecord(e.plan, e.rows, old);
            ApplyRoomInfo(e, room, RoomFixture::Leave);
        }
        editor::DrawZumen(e);
    }
    // Set after the change, and in the other editor states too.
    e.view.UndoPoint();
}

void WriteMensekiTable(editor::Editor& e) {
    summary::EngineDatabase* engine = e.plugins->Lent<summary::EngineDatabase>();
    if (engine == nullptr) return;
    const platform::Result<platform::SqliteDb*> db = summary::MainConnectionOf(*engine);
    // A missing connection becomes the status itself, so both kinds of failure end in the one log
    // line below.
    const platform::Status written = db ? editor::WriteMensekiTable(e.plan, *db.value()) : db.error();
    if (!written) platform::LogRefusal(LogCategory(), "area table", written.error());
}

void ImportHeyaZokuseiSet(model::App& app, const editor::Plugins& plugins) {
    summary::EngineDatabase* engine = plugins.Lent<summary::EngineDatabase>();
    if (engine == nullptr) return;
    const platform::Result<platform::SqliteDb*> db = summary::MainConnectionOf(*engine);
    if (!db) return;
    // The result is dropped on purpose of the cast: a set that cannot be imported stops neither
    // the environment step nor FollowEnvironment.
    static_cast<void>(
        rooms::ImportHeyaZokuseiSet(*db.value(), app.programFolder, app.env.EnvHeyaZokuseiFile, app.prompt));
}

// Every room of floors 1 to 3 relabelled from the window's settings.
void RefreshAllRoomLabels(editor::Editor& e, RoomWindowWork& work) {
    // Gathered over all storeys first, so that one UpdateRoomsInfo call takes every room; rooms
    // without a record are left out.
    std::vector<model::ElementIndex> rooms;
    for (model::FloorIndex floor : model::kStoreys)
        for (model::ElementIndex i : model::LayerElements(e.plan, model::KaiToRoomLayer(floor)))
            if (e.plan.elements.At(i).Kind() == model::KindRoom &&
                e.plan.elements.At(i).KindIndex != model::kNoRecord)
                rooms.push_back(i);
    UpdateRoomsInfo(work.refresh, rooms);
    editor::DrawZumen(e);
}

// The settings read after the environment dialog's OK: a new set is imported, the window's room
// settings follow the run's, and labels are rebuilt when their unit word or size mode changed.
void FollowEnvironment(editor::Editor& e, const editor::EnvironmentBefore& before) {
    const model::EnvSettings& env = e.app.env;
    // Stands before the window test, because the import needs only the database and must happen
    // with no plan window open.
    if (env.EnvHeyaZokuseiFile != before.HeyaZokuseiFile) ImportHeyaZokuseiSet(e.app, *e.plugins);
    RoomWindowWork* work = RoomWorkOf(*e.plugins);
    if (work == nullptr) return;
    RoomEnvSettings next = RoomEnvOf(env);
    const editor::LinkSettings* link = e.plugins->Lent<editor::LinkSettings>();
    // RoomEnvOf does not fill this path, so without this line the assignment below would wipe it
    // and mat counts would lose their link-mode decimal.
    next.LinkOutputPath = link != nullptr ? link->LinkOutputPath : work->env.LinkOutputPath;
    // Comes before the relabelling, which works from the window's settings.
    work->env = std::move(next);
    // A change of label font or colour alone rebuilds no labels here.
    if (env.EnvJouUnit != before.JouUnit || env.EnvRoomNameSize != before.RoomNameSize)
        RefreshAllRoomLabels(e, *work);
}

void Register(editor::Plugins& plugins) {
    AddRoomKindRows(plugins);
    plugins.AddEnvironmentStep(
        [](model::App& app, const editor::Plugins& lent) { ImportHeyaZokuseiSet(app, lent); });
    plugins.AddSettingsStep(FollowEnvironment);
    plugins.AddCommand(std::string(kChangeRoomName), ChangeRoomName);
    plugins.AddCommand(editor::keys::kInputRoom, CmdInputRoom);
    plugins.AddCommand(std::string(kWriteMensekiTable), WriteMensekiTable);
    // The address of the kept object is stored, so the object must last as long as the services
    // are used; the drop target below is lent the same way.
    plugins.Services().rooms = &plugins.Keep<PlanRoomHits>();
    AddRoomPresses(plugins);
    plugins.Lend<editor::CanvasDrop>(&plugins.Keep<RoomEntryDrop>());
    AddRecordingRoomPalette(plugins);
    // Only registered here: the room work itself is made when the step runs on a window's editor.
    plugins.AddWindowStep(AttachRoomWindow);
    RegisterRoomPopupCommands(plugins);
}

}  // namespace rooms
