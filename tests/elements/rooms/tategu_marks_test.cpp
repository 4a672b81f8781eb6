#include "elements/rooms/tategu_marks.h"

#include <gtest/gtest.h>

#include "editor/selection/selection_lists.h"
#include "room_plan_fixture.h"

namespace {

using rooms_testing::Box;
using rooms_testing::RoomPlan;

constexpr int16_t kBoth = model::FlagMark | model::FlagDeleteMark;

// Two rooms side by side sharing the wall x = 3000: a door in that wall, a window in each room's outer
// walls, and a window of floor 2 above the door.
struct TwoRooms {
    RoomPlan t;
    model::ElementIndex left = t.AddRoom(Box(0, 0, 3000, 3000));
    model::ElementIndex right = t.AddRoom(Box(3000, 0, 3000, 3000));
    model::ElementIndex door = t.AddFitting({3000, 1000}, {3000, 2000});
    model::ElementIndex leftWindow = t.AddFitting({1000, 0}, {2000, 0});
    model::ElementIndex rightWindow = t.AddFitting({6000, 1000}, {6000, 2000});
    model::ElementIndex upstairs = t.AddFitting({3000, 1000}, {3000, 2000}, model::kFloor2);

    int16_t Marks(model::ElementIndex f) { return static_cast<int16_t>(t.element(f).Flags & kBoth); }
};

TEST(TateguMarks, MarkTheWallsThatGoAway) {
    struct Case {
        const char* name;
        bool merge;
        bool selectLeft, selectRight;
        int16_t door, leftWindow, rightWindow;
    };
    constexpr int16_t m = model::FlagMark, d = model::FlagDeleteMark;
    const std::vector<Case> cases = {
        // A merge deletes what lies between the merged rooms only.
        {"merge both", true, true, true, m | d, m, m},
        {"merge one", true, true, false, m, m, 0},
        {"merge none", true, false, false, 0, 0, 0},
        // A deletion keeps the door, which still lies on the room that stays.
        {"delete left", false, true, false, 0, m | d, 0},
        {"delete right", false, false, true, 0, 0, m | d},
        {"delete both", false, true, true, m | d, m | d, m | d},
        {"delete none", false, false, false, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TwoRooms p;
        // Marks of an earlier run never survive.
        for (model::ElementIndex f : {p.door, p.leftWindow, p.rightWindow, p.upstairs})
            p.t.element(f).Flags |= kBoth;
        if (c.selectLeft) editor::ToggleSelect(p.t.plan, p.left);
        if (c.selectRight) editor::ToggleSelect(p.t.plan, p.right);
        if (c.merge)
            rooms::MarkTateguBetweenRooms(p.t.plan, model::kFloor1);
        else
            rooms::MarkTateguOfDeletedRooms(p.t.plan, model::kFloor1);
        EXPECT_EQ(p.Marks(p.door), c.door);
        EXPECT_EQ(p.Marks(p.leftWindow), c.leftWindow);
        EXPECT_EQ(p.Marks(p.rightWindow), c.rightWindow);
        // Another floor's fittings are not looked at.
        EXPECT_EQ(p.Marks(p.upstairs), kBoth);
        EXPECT_EQ(p.t.element(p.door).Kind(), model::KindTategu);
    }
}

// The room is grown by five units for the test; a point exactly on the grown outline counts on its top
// and left sides and not on its bottom and right, as the region test has it.
TEST(TateguMarks, CountFittingsJustOutsideTheRoom) {
    struct Case {
        model::Point a, b;
        bool onRoom;
    };
    const std::vector<Case> cases = {
        {{1000, -5}, {2000, -5}, true},   {{1000, -6}, {2000, -6}, false},
        {{-5, 1000}, {-5, 2000}, true},   {{-6, 1000}, {-6, 2000}, false},
        {{3004, 500}, {3004, 900}, true}, {{3005, 500}, {3005, 900}, false},
        {{1000, -5}, {1000, -50}, false}, {{1000, 3004}, {2000, 3004}, true},
    };
    for (const Case& c : cases) {
        RoomPlan t;
        const auto room = t.AddRoom(Box(0, 0, 3000, 3000));
        const auto f = t.AddFitting(c.a, c.b);
        editor::ToggleSelect(t.plan, room);
        rooms::MarkTateguOfDeletedRooms(t.plan, model::kFloor1);
        EXPECT_EQ((t.element(f).Flags & model::FlagDeleteMark) != 0, c.onRoom) << c.a.x << "," << c.a.y;
    }
}

// A room of two points makes no region: nothing lies on it, so it keeps nothing either.
TEST(TateguMarks, DegenerateRoomsHoldNoFittings) {
    RoomPlan t;
    const auto room = t.AddRoom(Box(0, 0, 3000, 3000));
    t.AddRoom({{3000, 0}, {3000, 3000}});
    const auto door = t.AddFitting({3000, 1000}, {3000, 2000});
    editor::ToggleSelect(t.plan, room);
    rooms::MarkTateguOfDeletedRooms(t.plan, model::kFloor1);
    EXPECT_NE(t.element(door).Flags & model::FlagDeleteMark, 0);
}

}  // namespace
