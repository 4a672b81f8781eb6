// The editor's delete and vertex move over the real room services: the fittings a deleted room takes
// along, and the refresh of rooms whose shared corner moved.
#include <gtest/gtest.h>

#include <set>

#include "editor/commands/delete_selected.h"
#include "editor/editor_fixture.h"
#include "editor/handles/point_move.h"
#include "editor/selection/selection.h"
#include "elements/rooms/plan_room_services.h"
#include "elements/rooms/room_plan_fixture.h"
#include "model/element_builders.h"
#include "model/element_chain.h"
#include "model/records/kind_records.h"

namespace {

using rooms_testing::Box;
using rooms_testing::Point;

// An editor wired to the real room services, with fakes only for text metrics and quantities. The
// services are built from env, metrics and quantities, and members are initialised in declaration
// order, so those three must stay above them.
struct RoomEditor : editor_testing::EditorFixture {
    rooms::RoomEnvSettings env;
    rooms_testing::FakeMetrics metrics;
    rooms_testing::FakeQuantities quantities;
    rooms::PlanRoomServices services{rooms::RoomRefresh{plan, env, metrics, quantities}, rows};

    RoomEditor() {
        plan.grid.GridModule = 910;
        editor.roomServices = &services;
        editor.CurState = editor::EditorState::StateSelect;
    }
    // The record has to be linked through KindIndex before the refresh, which fills in the area
    // that Area reads later; the tests never write that area themselves.
    model::ElementIndex AddRoom(std::vector<Point> outline) {
        const model::ElementIndex e =
            model_testing::AddElement(plan, model::LayerRoom1, model::KindRoom, std::move(outline));
        plan.elements.At(e).KindIndex = model::NewRoomRecord(plan, e);
        editor.roomServices->UpdateRoomInfo(e);
        return e;
    }
    model::ElementIndex AddFitting(Point a, Point b) {
        const model::ElementIndex e =
            model_testing::AddElement(plan, model::LayerTategu1, model::KindTategu, {a, b});
        plan.elements.At(e).KindIndex = model::NewTateguRecord(plan);
        return e;
    }
    // An element counts as live while it is still chained in one of the layers from LayerRoom1 to
    // LayerKiso.
    bool Live(model::ElementIndex e) {
        for (model::LayerIndex layer = model::LayerRoom1; layer <= model::LayerKiso; ++layer)
            for (model::ElementIndex i : model::LayerElements(plan, layer))
                if (i == e) return true;
        return false;
    }
    double Area(model::ElementIndex room) {
        return plan.records.RoomRecords[plan.elements.At(room).KindIndex].Menseki;
    }
};

TEST(DeleteSelectedRooms, FittingsOnlyOnTheDeletedRoomGoWithIt) {
    RoomEditor t;
    const model::ElementIndex left = t.AddRoom(Box(0, 0, 3640, 2730));
    const model::ElementIndex right = t.AddRoom(Box(3640, 0, 1820, 2730));
    const model::ElementIndex shared = t.AddFitting({3640, 910}, {3640, 1820});
    const model::ElementIndex outer = t.AddFitting({910, 0}, {1820, 0});
    const model::ElementIndex rightOuter = t.AddFitting({5460, 910}, {5460, 1820});
    // Only the left room is selected, so the fitting on its wall y = 0 goes because of the room.
    // The one at x = 3640 also lies on the right room and stays.
    editor::SetSelect(t.editor, left);

    editor::CmdDeleteSelected(t.editor);

    EXPECT_FALSE(t.Live(left));
    EXPECT_FALSE(t.Live(outer));
    EXPECT_TRUE(t.Live(right));
    EXPECT_TRUE(t.Live(shared));
    EXPECT_TRUE(t.Live(rightOuter));
}

TEST(DeleteSelectedRooms, RoomSelectStateDeletesOnlyTheRooms) {
    RoomEditor t;
    const model::ElementIndex room = t.AddRoom(Box(0, 0, 3640, 2730));
    const model::ElementIndex outer = t.AddFitting({910, 0}, {1820, 0});
    editor::SetSelect(t.editor, room);
    editor::SetSelect(t.editor, outer);
    // In this state the fitting survives although it is selected as well and lies on the deleted
    // room's wall.
    t.editor.CurState = editor::EditorState::StateRoomSelect;
    editor::CmdDeleteSelected(t.editor);
    EXPECT_FALSE(t.Live(room));
    EXPECT_TRUE(t.Live(outer));
}

TEST(MoveSharedCorner, BothRoomsAreRefreshed) {
    RoomEditor t;
    const model::ElementIndex left = t.AddRoom(Box(0, 0, 3640, 2730));
    const model::ElementIndex right = t.AddRoom(Box(3640, 0, 1820, 2730));
    editor::CmdPointMove(t.editor);
    // The rectangle encloses only the point (3640, 0), a corner of both rooms, so a single move
    // has to change two outlines.
    editor::SelectMoveVertices(t.editor, {3600, -100}, {3700, 100}, false);
    EXPECT_TRUE(editor::MovePoints(t.editor, 300, 0).ok());
    // Moving one end of the shared wall by 300 shifts a triangle of 300 x 2730 / 2 = 409,500 from
    // the right room to the left: 9,937,200 becomes 10,346,700 and 4,968,600 becomes 4,559,100. If
    // only one room were refreshed, the other would keep its old area.
    EXPECT_DOUBLE_EQ(t.Area(left), 3640.0 * 2730 + 150.0 * 2730);
    EXPECT_DOUBLE_EQ(t.Area(right), 1820.0 * 2730 - 150.0 * 2730);
}

}  // namespace
