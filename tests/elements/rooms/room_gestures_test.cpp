// The room gestures of the plan canvas run against the real room operations: the divide press and the
// room with an arc side, whose merge is the room merge of the plan window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/pointer_fixture.h"
#include "editor/selection/selection.h"
#include "editor/selection/selection_lists.h"
#include "editor/undo_fixture.h"
#include "elements/rooms/plan_room_services.h"
#include "elements/rooms/room_presses.h"
#include "elements/rooms/room_start_palette.h"
#include "elements/rooms/room_union.h"
#include "model/element_chain.h"
#include "model/records/kind_records.h"
#include "room_plan_fixture.h"

namespace {

using editor::MouseButton;
using enum editor::EditorState;
using rooms_testing::Box;
using Points = std::vector<model::Point>;

// The plan window's merge of the selected rooms, as the program wires it.
class MergingServices : public editor_testing::RecordingServices {
  public:
    explicit MergingServices(rooms::RoomUnion u) : u_(u) {}
    // Merges whatever rooms are selected on the editor's current floor, so the gesture has to
    // leave just the intended ones selected before it calls this. A failed ASSERT_TRUE returns
    // from this method only; the test that caused the call runs on.
    void CmdRoomConnectSub(editor::Editor& e, int16_t listId, const std::string& name) override {
        ASSERT_TRUE(rooms::UniteSelectedRooms(u_, e.CurKai, {listId, name, {}, {}}).has_value());
    }

  private:
    rooms::RoomUnion u_;
};

struct RoomGestures : editor_testing::PointerFixture {
    // The body runs after the members below are built, so the services handed to the editor
    // already exist. The palette entry gets the name that AddRoom gives by default, which makes a
    // room drawn by gesture a match for its neighbour.
    RoomGestures() {
        editor.roomServices = &roomServices;
        rooms::AddRoomPresses(plugins);
        editor.services = merging.All();
        rooms_testing::RoomOf(windows).roomInfo.listId = 3;
        rooms_testing::RoomOf(windows).roomInfo.name = "洋室";
    }

    // The record is linked and named before UpdateRoomInfo runs, so the update works on a complete
    // room.
    model::ElementIndex AddRoom(Points outline, std::string name = "洋室") {
        const model::ElementIndex e = Add(model::LayerRoom1, model::KindRoom, std::move(outline));
        El(e).KindIndex = model::NewRoomRecord(plan, e);
        plan.records.RoomRecords[El(e).KindIndex].Name = std::move(name);
        rooms::UpdateRoomInfo(refresh, e);
        return e;
    }
    // Outlines in layer order, newest room first: front() is the room added last, back() the one
    // added first. Only the first Count entries of Points belong to an outline, so the rest is cut
    // off before comparing.
    std::vector<Points> Rooms() {
        std::vector<Points> out;
        for (model::ElementIndex e : model::LayerElements(plan, model::LayerRoom1))
            if (El(e).Kind() == model::KindRoom)
                out.emplace_back(El(e).Points.begin(), El(e).Points.begin() + El(e).Count);
        return out;
    }

    // Members are built in the order they are declared: refresh takes the three before it, and
    // roomServices and merging take refresh. Keep that order.
    rooms::RoomEnvSettings env;
    rooms_testing::FakeMetrics metrics;
    rooms_testing::FakeQuantities quantities;
    rooms::RoomRefresh refresh{plan, env, metrics, quantities};
    rooms::PlanRoomServices roomServices{refresh, rows};
    MergingServices merging{rooms::RoomUnion{refresh, rows, nullptr}};
    editor_testing::UndoFixture undo{view, plan};
};

// ---- Room divide ----

struct DivideCase {
    std::string name;
    // Selects both rooms before the cut, to show that the gesture acts on the room under the line
    // and not on the selection.
    bool selectedWithAnother;
    std::vector<model::Point> clicks;  // left presses, each after a move there; right presses below
    int rightPressesAfter;
    size_t roomsAfter;
    int beeps;
    int16_t stepAfter;
};

TEST(RoomDividePress, CutsTheRoomUnderTheFirstSegmentAndDeletesOnlyIt) {
    // The plan starts with two rooms; a cut replaces one by its halves, giving 3. The step counts
    // the points taken so far and returns to 0 once the line reaches the outline again. In the
    // crossing case the segment from (2730,910) to (910,910) meets the first one at (1820,910), so
    // the fourth point is refused and the step stays 3.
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
        // Added first, so it stays at the back of Rooms(); it starts at x = 5000, clear of the
        // room being cut, which ends at 3640.
        const model::ElementIndex other = f.AddRoom(Box(5000, 0, 1820, 2730));
        const model::ElementIndex room = f.AddRoom(Box(0, 0, 3640, 2730));
        f.Enter(StateRoomDivide);
        if (c.selectedWithAnother) {
            editor::SetSelect(f.editor, other);
            editor::SetSelect(f.editor, room);
        }
        // Follows the setup and comes before the first click, so one undo leads back to the two
        // whole rooms.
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
            // DivideRoom leaves the cut room in place for its caller; here the gesture is that
            // caller and must delete it.
            for (const Points& r : f.Rooms()) EXPECT_NE(r, Box(0, 0, 3640, 2730)) << "the cut room is gone";
            f.undo.Undo();
            EXPECT_EQ(f.Rooms().size(), 2u);
            EXPECT_EQ(f.Rooms().back(), Box(5000, 0, 1820, 2730));
            EXPECT_EQ(f.Rooms().front(), Box(0, 0, 3640, 2730));
        }
    }
}

// ---- Room with an arc side ----

struct ArcCase {
    std::string name;
    model::Point chordStart;
    bool otherSelectedBefore;
    size_t roomsAfter;
};

// The chord on the right edge of a room named as the palette's entry, or away from it; the bulge pulled
// out to the right; a room of the same name elsewhere, selected before the input or not.
TEST(RoomArcPress, MergesTheNewRoomWithItsNeighbourOnlyAndUndoesAsOne) {
    // The new room makes three; merging with the neighbour brings the count back to 2. A chord at
    // x = 9100 touches neither room, the farther of which ends at 7280, so all three remain.
    const std::vector<ArcCase> cases{
        {"from a corner of the room", {3640, 0}, false, 2},
        {"with another room selected before", {3640, 0}, true, 2},
        {"away from any room", {9100, 0}, false, 3},
    };
    for (const ArcCase& c : cases) {
        SCOPED_TRACE(c.name);
        RoomGestures f;
        // Has the same name as the new room, so only its distance keeps it out of the merge: the
        // bulge reaches x = 4095 and this room starts at 5460.
        const model::ElementIndex other = f.AddRoom(Box(5460, 0, 1820, 2730));
        f.AddRoom(Box(0, 0, 3640, 2730));
        f.Enter(StateRoomArc);
        // The merge takes the selected rooms, so a selection left from before the input would draw
        // this room in unless the gesture drops it.
        if (c.otherSelectedBefore) editor::SetSelect(f.editor, other);
        f.undo.Snapshot();
        const std::vector<Points> before = f.Rooms();
        f.Click(float(c.chordStart.x), float(c.chordStart.y));
        f.Click(float(c.chordStart.x), float(c.chordStart.y + 2730));
        EXPECT_EQ(f.editor.CurStep, 2);
        f.Click(float(c.chordStart.x + 455), float(c.chordStart.y + 1365));
        EXPECT_EQ(f.editor.CurStep, editor::StepIdle);
        EXPECT_EQ(f.Rooms().size(), c.roomsAfter);
        EXPECT_TRUE(model::IsElementSlot(f.plan, other) && f.El(other).Kind() == model::KindRoom &&
                    f.Rooms().back() == Box(5460, 0, 1820, 2730))
            << "the other room is not merged";
        EXPECT_EQ(f.view.undoPoints, 1);
        f.undo.Undo();
        // Input and merge share one undo point, so a single undo removes the arc and restores the
        // neighbour's outline.
        EXPECT_EQ(f.Rooms(), before);
    }
}

TEST(RoomArcPress, ABulgeOfNothingBeepsAndTheRightPressGoesBackAStep) {
    RoomGestures f;
    f.AddRoom(Box(0, 0, 3640, 2730));
    f.Enter(StateRoomArc);
    f.Click(3640, 0);
    // The same point again gives a chord of no length; the press is refused and the step stays at
    // 1, waiting for another end.
    f.Click(3640, 0);
    EXPECT_EQ(f.view.beeps, 1) << "a chord of no length";
    EXPECT_EQ(f.editor.CurStep, 1);
    f.Click(3640, 2730);
    // (3640,1365) is the middle of the chord itself, so there is no bulge to build a room from.
    f.Click(3640, 1365);
    EXPECT_EQ(f.view.beeps, 2) << "the pointer on the chord";
    EXPECT_EQ(f.editor.CurStep, 2);
    // A left press here would be a usable bulge of 455; the right press ignores that and gives up
    // the chord's end, keeping its start.
    f.Click(4095, 1365, MouseButton::Right);
    EXPECT_EQ(f.editor.CurStep, 1);
    EXPECT_EQ(f.Rooms().size(), 1u);
    EXPECT_EQ(f.view.undoPoints, 0);
}

}  // namespace
