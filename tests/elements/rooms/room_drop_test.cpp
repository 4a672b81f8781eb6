/*
 * Drags the palette's room kind over the plan canvas and drops it, checking the pointer shown and
 * the record of the room under it. A drop is taken only by a room that agrees with the entry on
 * having walls, so the floor holds one room of each class. A taken drop rewrites the room's kind,
 * keeps its shape and makes one undo point.
 */
#include "elements/rooms/room_drop.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/pointer_fixture.h"
#include "editor/selection_fixture.h"
#include "editor/undo_fixture.h"
#include "elements/rooms/room_start_palette.h"
#include "model/records/kind_record_types.h"
#include "model/records/kind_records.h"

namespace editor_testing {
namespace {

using editor::DragState;
using editor::DropPointer;

// The bit in an element's Flags that puts a room in the class without walls.
constexpr int16_t kNoKabe = 0x80;

// A room with walls, one without, and the palette's entry, a kind with walls.
struct DropFloor : PointerFixture {
    DropFloor() {
        open = AddRoom(Box(4000, 0, 1820, 1820), kNoKabe, "ポーチ");
        walled = AddRoom(Box(0, 0, 3640, 2730), 0, "洋室");
        rooms_testing::RoomOf(windows).roomInfo.listId = 5;
        rooms_testing::RoomOf(windows).roomInfo.name = "和室";
        rooms_testing::RoomOf(windows).roomInfo.flags = 0;
    }
    model::ElementIndex AddRoom(std::vector<model::Point> outline, int16_t flags, std::string name) {
        const model::ElementIndex e = Add(model::LayerRoom1, model::KindRoom, std::move(outline), flags);
        // The element holds outline and flags, the record holds the name; KindIndex ties the two,
        // and Record relies on it.
        El(e).KindIndex = model::NewRoomRecord(plan, e);
        Record(e).Name = std::move(name);
        return e;
    }
    model::RoomRecord& Record(model::ElementIndex e) { return plan.records.RoomRecords[El(e).KindIndex]; }

    model::ElementIndex walled = model::kNoElement;
    model::ElementIndex open = model::kNoElement;
};

TEST(RoomDrop, TheDragShowsWhereADropIsTaken) {
    struct Case {
        std::string name;
        float x, y;
        DragState state;
        DropPointer pointer;
    };
    // x = 1000 falls in the walled room (0 to 3640), 4500 in the open one (4000 to 5820), and 8000
    // is past both. Leaving gives the default pointer back even at a point where moving over shows
    // NoDrop.
    const std::vector<Case> cases{
        {"over a room of the entry's class", 1000, 1000, DragState::Enter, DropPointer::Default},
        {"moving over it", 1000, 1000, DragState::Over, DropPointer::Default},
        {"over a room of the other class", 4500, 500, DragState::Over, DropPointer::NoDrop},
        {"over empty canvas", 8000, 8000, DragState::Over, DropPointer::NoDrop},
        {"leaving the canvas", 8000, 8000, DragState::Leave, DropPointer::Default},
    };
    DropFloor f;
    for (const Case& c : cases)
        EXPECT_EQ(rooms::mainCanvas_DragOver(f.editor, c.x, c.y, c.state), c.pointer) << c.name;
}

TEST(RoomDrop, ADropGivesTheRoomTheEntryKeepsItsOutlineAndUndoes) {
    DropFloor f;
    UndoFixture undo(f.view, f.plan);
    // Taken before the first drop, so the undo at the end has the old name to return to.
    undo.Snapshot();
    rooms::mainCanvas_DragDrop(f.editor, 4500, 500);
    rooms::mainCanvas_DragDrop(f.editor, 8000, 8000);
    EXPECT_EQ(f.view.undoPoints, 0) << "the other class and empty canvas take nothing";
    EXPECT_EQ(f.Record(f.open).Name, "ポーチ");

    rooms::mainCanvas_DragDrop(f.editor, 1000, 1000);
    EXPECT_EQ(f.Record(f.walled).Name, "和室");
    EXPECT_EQ(f.Record(f.walled).HeyaID, 5);
    EXPECT_EQ(f.El(f.walled).Points, Box(0, 0, 3640, 2730));
    EXPECT_TRUE(f.services.roomFixtures.empty()) << "a dropped kind brings no fixture";
    EXPECT_EQ(f.view.undoPoints, 1);

    undo.Undo();
    EXPECT_EQ(f.Record(f.walled).Name, "洋室");
}

}  // namespace
}  // namespace editor_testing
