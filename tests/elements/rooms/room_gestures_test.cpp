// The room gestures of the plan canvas run against the real room operations: the divide press.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/pointer_fixture.h"
#include "editor/selection.h"
#include "editor/selection_lists.h"
#include "editor/undo_fixture.h"
#include "elements/rooms/plan_room_services.h"
#include "model/element_chain.h"
#include "model/records/kind_records.h"
#include "room_plan_fixture.h"

namespace {

using editor::MouseButton;
using enum editor::EditorState;
using rooms_testing::Box;
using Points = std::vector<model::Point>;

struct RoomGestures : editor_testing::PointerFixture {
    RoomGestures() { editor.roomServices = &roomServices; }

    int16_t AddRoom(Points outline, std::string name = "洋室") {
        const int16_t e = Add(model::LayerRoom1, model::KindRoom, std::move(outline));
        El(e).KindIndex = model::NewRoomRecord(plan, e);
        rooms::RoomName(plan.records.RoomRecords[El(e).KindIndex]) = std::move(name);
        rooms::UpdateRoomInfo(refresh, e);
        return e;
    }
    std::vector<Points> Rooms() {
        std::vector<Points> out;
        for (int16_t e : model::LayerElements(plan, model::LayerRoom1))
            if (El(e).Kind() == model::KindRoom)
                out.emplace_back(El(e).Points.begin(), El(e).Points.begin() + El(e).Count);
        return out;
    }

    rooms::RoomEnvSettings env;
    rooms_testing::FakeMetrics metrics;
    rooms_testing::FakeQuantities quantities;
    rooms::RoomRefresh refresh{plan, env, metrics, quantities};
    rooms::PlanRoomServices roomServices{refresh, rows};
    editor_testing::UndoFixture undo{view, plan};
};

// ---- Room divide ----

struct DivideCase {
    std::string name;
    bool selectedWithAnother;
    std::vector<model::Point> clicks;  // left presses, each after a move there; right presses below
    int rightPressesAfter;
    size_t roomsAfter;
    int beeps;
    int16_t stepAfter;
};

TEST(RoomDividePress, CutsTheRoomUnderTheFirstSegmentAndDeletesOnlyIt) {
    const std::vector<DivideCase> cases{
        {"a straight cut", false, {{1820, 0}, {1820, 2730}}, 0, 3, 0, 0},
        {"a straight cut of a room selected beside another", true, {{1820, 0}, {1820, 2730}}, 0, 3, 0, 0},
        {"a cut with a bend", false, {{1820, 0}, {1820, 1365}, {2730, 2730}}, 0, 3, 0, 0},
        {"a segment crossing an earlier one beeps",
         false,
         {{1820, 0}, {1820, 1820}, {2730, 910}, {910, 910}},
         0,
         2,
         1,
         3},
        {"a right press takes back the last bend", false, {{1820, 0}, {1820, 910}, {910, 1820}}, 1, 2, 0, 2},
        {"a right press at the first point abandons", false, {{1820, 0}}, 1, 2, 0, 0},
    };
    for (const DivideCase& c : cases) {
        SCOPED_TRACE(c.name);
        RoomGestures f;
        const int16_t other = f.AddRoom(Box(5000, 0, 1820, 2730));
        const int16_t room = f.AddRoom(Box(0, 0, 3640, 2730));
        f.Enter(StateRoomDivide);
        if (c.selectedWithAnother) {
            editor::SetSelect(f.editor, other);
            editor::SetSelect(f.editor, room);
        }
        f.undo.Snapshot();
        for (model::Point p : c.clicks) f.Click(float(p.x), float(p.y));
        for (int i = 0; i < c.rightPressesAfter; ++i) f.Click(1000, 1000, MouseButton::Right);
        EXPECT_EQ(f.Rooms().size(), c.roomsAfter);
        EXPECT_EQ(f.view.beeps, c.beeps);
        EXPECT_EQ(f.editor.CurStep, c.stepAfter);
        EXPECT_TRUE(model::IsElementSlot(f.plan, other) && f.El(other).Kind() == model::KindRoom);
        EXPECT_EQ(f.El(other).Flags & model::FlagSelected, c.selectedWithAnother ? model::FlagSelected : 0);
        const bool divided = c.roomsAfter == 3;
        EXPECT_EQ(f.view.undoPoints, divided ? 1 : 0);
        if (divided) {
            for (const Points& r : f.Rooms()) EXPECT_NE(r, Box(0, 0, 3640, 2730)) << "the cut room is gone";
            f.undo.Undo();
            EXPECT_EQ(f.Rooms().size(), 2u);
            EXPECT_EQ(f.Rooms().back(), Box(5000, 0, 1820, 2730));
            EXPECT_EQ(f.Rooms().front(), Box(0, 0, 3640, 2730));
        }
    }
}

}  // namespace
