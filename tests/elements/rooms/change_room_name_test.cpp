// The room palette's entry given to the selected rooms by a double click in its list: only in the two
// room select states and only to selected rooms, and always one undo point.
#include <gtest/gtest.h>

#include "editor/editor_fixture.h"
#include "editor/selection/selection_lists.h"
#include "elements/rooms/plan_room_services.h"
#include "elements/rooms/room_plan_fixture.h"
#include "elements/rooms/room_start_palette.h"
#include "elements/rooms/rooms_plugin.h"
#include "model/element_builders.h"
#include "model/records/kind_records.h"

namespace {

using editor::EditorState;
using rooms_testing::Box;

// The members are built in the order they are declared: refresh takes references to the plan, env
// and the two fakes, and services takes refresh, so moving one above what it uses would hand over
// an unbuilt object.
struct RoomNameEditor : editor_testing::EditorFixture {
    rooms::RoomEnvSettings env;
    rooms_testing::FakeMetrics metrics;
    rooms_testing::FakeQuantities quantities;
    rooms::RoomRefresh refresh{plan, env, metrics, quantities};
    rooms::PlanRoomServices services{refresh, rows};

    RoomNameEditor() {
        editor.roomServices = &services;
        // The entry differs from what Room() writes in both checked fields, id 7 against 2 and 和室
        // against 洋室, so a rename that carried over only one of them would show.
        rooms_testing::RoomOf(windows).roomInfo = rooms::RoomInfo{7, "和室", 2400, 0, 0, 0, 0, 0, 0, -1};
    }
    // KindIndex ties the element to its record, and Record() follows that link back. Rooms made
    // here share one outline, which does not matter because the test selects by element index.
    model::ElementIndex Room(const char* name) {
        const model::ElementIndex room =
            model_testing::AddElement(plan, model::LayerRoom1, model::KindRoom, Box(0, 0, 3640, 2730));
        const model::RecordIndex r = model::NewRoomRecord(plan, room);
        plan.records.RoomRecords[r].Name = name;
        plan.records.RoomRecords[r].HeyaID = 2;
        plan.elements.At(room).KindIndex = r;
        return room;
    }
    const model::RoomRecord& Record(model::ElementIndex room) {
        return plan.records.RoomRecords[plan.elements.At(room).KindIndex];
    }
};

TEST(ChangeRoomName, OnlySelectedRoomsInTheRoomSelectStatesTakeTheEntryAndOneUndoPointIsTaken) {
    struct Case {
        const char* name;
        EditorState state;
        bool selected;
        bool renamed;
    } cases[] = {
        {"selected in the select state", EditorState::StateSelect, true, true},
        {"selected in the room select state", EditorState::StateRoomSelect, true, true},
        {"no room selected", EditorState::StateSelect, false, false},
        {"in the room input", EditorState::StateRoomBox, true, false},
    };
    // A new editor for each case keeps the undo and redraw counts from adding up across cases.
    for (const Case& c : cases) {
        RoomNameEditor f;
        f.editor.CurState = c.state;
        const model::ElementIndex room = f.Room("洋室");
        const model::ElementIndex other = f.Room("洋室");
        if (c.selected) editor::ToggleSelect(f.plan, room);
        rooms::ChangeRoomName(f.editor);
        EXPECT_EQ(f.Record(room).Name, c.renamed ? "和室" : "洋室") << c.name;
        EXPECT_EQ(f.Record(room).HeyaID, c.renamed ? 7 : 2) << c.name;
        // The second room starts with the same name and is not selected in any case, so a rename
        // that matched by name would be caught here.
        EXPECT_EQ(f.Record(other).Name, "洋室") << c.name;
        EXPECT_EQ(f.view.undoPoints, 1) << c.name;
        // Only the room input case expects no redraw. With nothing selected in StateSelect the
        // plan is still redrawn, although no name changes.
        EXPECT_EQ(f.view.redraws >= 1, c.renamed || c.state == EditorState::StateSelect) << c.name;
    }
}

}  // namespace
