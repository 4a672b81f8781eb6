/*
 * Cuts rooms of a small plan along drawn lines and checks the halves, or that nothing changes when
 * the line or the element pool allows no cut. A test lays a room down in a RoomPlan, runs the
 * operation and reads outlines and records back from the same plan. Divide finds the halves by
 * their place in the layer, so it leans on new elements coming first in the walk. The cut room
 * stays in the plan, which lets a test cut it again.
 */
#include "elements/rooms/room_divide.h"

#include <gtest/gtest.h>

#include <cmath>

#include "editor/selection/group_rings.h"
#include "editor/selection/selection_lists.h"
#include "model/element_chain.h"
#include "model/geometry/geometry.h"
#include "room_plan_fixture.h"

namespace {

using rooms_testing::Box;
using rooms_testing::Point;
using rooms_testing::RoomPlan;

std::vector<model::ElementIndex> RoomsOf(const model::Plan& plan) {
    std::vector<model::ElementIndex> out;
    for (model::ElementIndex e : model::LayerElements(plan, model::LayerRoom1)) out.push_back(e);
    return out;
}

// The rooms the split made: the newest elements of the layer, the second half first.
struct Split {
    model::ElementIndex first = model::kNoElement;
    model::ElementIndex second = model::kNoElement;
};

// A successful cut adds two elements and removes none, hence the size plus 2. The half made last
// comes first in the walk, so after[0] is the second half. A refused line gives two kNoElement,
// which a caller must check before reading a half.
Split Divide(RoomPlan& t, model::ElementIndex room, std::vector<Point> line) {
    const std::vector<model::ElementIndex> before = RoomsOf(t.plan);
    if (!rooms::DivideRoom(t.refresh, t.rows, room, line)) return {};
    const std::vector<model::ElementIndex> after = RoomsOf(t.plan);
    EXPECT_EQ(after.size(), before.size() + 2);
    return {after[1], after[0]};
}

double Area(RoomPlan& t, model::ElementIndex e) {
    return model::TwicePolygonArea(t.outline(e)) / 2;
}

TEST(DivideRoom, CutsARectangleIntoTwoThatShareTheCut) {
    RoomPlan t;
    const auto room = t.AddRoom(Box(0, 0, 4000, 3000), "洋室", model::kFloor1, model::SizeDispJyousuWithUnit);
    rooms::UpdateRoomInfo(t.refresh, room);
    const Split s = Divide(t, room, {{1000, 0}, {1000, 3000}});
    ASSERT_NE(s.first, model::kNoElement);
    // The first half is the line as drawn, then the outline from the edge where it ends round to
    // the edge where it starts. The second is the line backwards, then the outline from the
    // starting edge on: (4000,0) and (4000,3000).
    EXPECT_EQ(t.outline(s.first), (std::vector<Point>{{1000, 0}, {1000, 3000}, {0, 3000}, {0, 0}}));
    EXPECT_EQ(t.outline(s.second), (std::vector<Point>{{1000, 3000}, {1000, 0}, {4000, 0}, {4000, 3000}}));
    EXPECT_DOUBLE_EQ(t.room(s.first).Menseki + t.room(s.second).Menseki, 12e6);
    for (model::ElementIndex half : {s.first, s.second}) {
        EXPECT_EQ(t.room(half).Name, "洋室");
        EXPECT_EQ(t.room(half).SizeDisp, model::SizeDispJyousuWithUnit);
        EXPECT_DOUBLE_EQ(t.room(half).Menseki, Area(t, half));
        EXPECT_FALSE(editor::IsSelected(t.element(half)));
    }
    // Labels sit in the middle of their half: x runs from 0 to 1000 and from 1000 to 4000, giving
    // 500 and 2500.
    EXPECT_EQ(t.room(s.first).LabelPos, (Point{500, 1500}));
    EXPECT_EQ(t.room(s.second).LabelPos, (Point{2500, 1500}));
    // The room itself is left for the caller.
    EXPECT_EQ(t.outline(room), Box(0, 0, 4000, 3000));

    // Ends within 3 units of an edge lie on it; the halves keep them where they were drawn.
    const Split near = Divide(t, room, {{3000, 2}, {3000, 2998}});
    ASSERT_NE(near.first, model::kNoElement);
    EXPECT_EQ(t.outline(near.first), (std::vector<Point>{{3000, 2}, {3000, 2998}, {0, 3000}, {0, 0}}));
}

TEST(DivideRoom, CutsANotchOffOneEdge) {
    RoomPlan t;
    const auto room = t.AddRoom(Box(0, 0, 4000, 3000));
    // Drawn from its far end toward vertex 0 and the other way: the halves are the same.
    for (const bool reversed : {false, true}) {
        // Both ends lie on the edge y = 0, so the line closes off a 1000 by 1000 square. The first
        // half is the rest, 12e6 - 1e6 = 11e6, listed from vertex 0 whichever way the line was
        // drawn.
        std::vector<Point> line{{1000, 0}, {1000, 1000}, {2000, 1000}, {2000, 0}};
        if (reversed) std::reverse(line.begin(), line.end());
        const Split s = Divide(t, room, line);
        ASSERT_NE(s.first, model::kNoElement);
        EXPECT_EQ(t.outline(s.first), (std::vector<Point>{{0, 0},
                                                          {1000, 0},
                                                          {1000, 1000},
                                                          {2000, 1000},
                                                          {2000, 0},
                                                          {4000, 0},
                                                          {4000, 3000},
                                                          {0, 3000}}));
        EXPECT_DOUBLE_EQ(t.room(s.first).Menseki, 11e6);
        EXPECT_DOUBLE_EQ(t.room(s.second).Menseki, 1e6);
        // The notch's vertex order is not pinned, only its size and that its polygon area comes
        // out positive.
        EXPECT_GT(Area(t, s.second), 0);
    }
}

// A start on a vertex belongs to the lower of its two edges; here the cut runs corner to corner.
TEST(DivideRoom, TakesTheLowerEdgeForAStartOnAVertex) {
    RoomPlan t;
    const auto room = t.AddRoom(Box(0, 0, 4000, 3000));
    const Split s = Divide(t, room, {{4000, 3000}, {0, 0}});
    ASSERT_NE(s.first, model::kNoElement);
    // (4000,3000) ends edge 1 and begins edge 2; taking edge 1 leaves only (4000,0) between the
    // line's end and its start. A corner that is also an end of the line appears once in each
    // half.
    EXPECT_EQ(t.outline(s.first), (std::vector<Point>{{4000, 3000}, {0, 0}, {4000, 0}}));
    EXPECT_EQ(t.outline(s.second), (std::vector<Point>{{0, 0}, {4000, 3000}, {0, 3000}}));
    EXPECT_DOUBLE_EQ(t.room(s.first).Menseki, 6e6);
    EXPECT_DOUBLE_EQ(t.room(s.second).Menseki, 6e6);
}

// A line that does not cut the room into two rooms changes nothing: no copy, no rows, no refresh.
TEST(DivideRoom, RefusesLinesThatDoNotSplitTheRoom) {
    // The first two lines and the last enclose no area. (1000,1500) lies well inside the room, and
    // (1000,10) is 10 units from the edge y = 0, past the 3 units that still count as on it.
    const std::vector<std::pair<const char*, std::vector<Point>>> lines = {
        {"along the outline", {{0, 0}, {4000, 0}}},
        {"along two sides", {{1000, 0}, {4000, 0}, {4000, 1000}}},
        {"end on no edge", {{1000, 0}, {1000, 1500}}},
        {"start on no edge", {{1000, 10}, {1000, 3000}}},
        {"one point", {{1000, 0}}},
        {"back along itself", {{1000, 0}, {1000, 1000}, {1000, 0}}},
    };
    for (const auto& [name, line] : lines) {
        SCOPED_TRACE(name);
        RoomPlan t;
        const auto room = t.AddRoom(Box(0, 0, 4000, 3000));
        // HalvesCopyTheRowsButNotTheGroup sets the same value and sees rows copied, so the empty
        // call log below comes from the refusal.
        t.room(room).HasSheet = -1;
        EXPECT_FALSE(rooms::DivideRoom(t.refresh, t.rows, room, line));
        EXPECT_EQ(RoomsOf(t.plan), std::vector<model::ElementIndex>{room});
        EXPECT_TRUE(t.rows.calls.empty());
        EXPECT_TRUE(t.quantities.sekisan.empty());
        EXPECT_EQ(t.outline(room), Box(0, 0, 4000, 3000));
    }
}

// A half copies the room's estimation rows and leaves the room's group.
TEST(DivideRoom, HalvesCopyTheRowsButNotTheGroup) {
    RoomPlan t;
    const auto room = t.AddRoom(Box(0, 0, 4000, 3000));
    const auto other = t.AddRoom(Box(5000, 0, 1000, 1000));
    t.room(room).HasSheet = -1;
    editor::ToggleSelect(t.plan, room);
    editor::ToggleSelect(t.plan, other);
    ASSERT_NE(editor::MakeGroup(t.plan, model::LayerRoom1), model::kNoElement);
    const model::ElementIndex groupHead = t.element(room).GroupParent;
    const Split s = Divide(t, room, {{1000, 0}, {1000, 3000}});
    ASSERT_NE(s.first, model::kNoElement);
    EXPECT_EQ(t.rows.calls,
              (model_test::Calls{
                  "copy 2 " + std::to_string(room.value()) + ">" + std::to_string(s.first.value()),
                  "copy 2 " + std::to_string(room.value()) + ">" + std::to_string(s.second.value())}));
    for (model::ElementIndex half : {s.first, s.second})
        EXPECT_EQ(t.element(half).GroupNext, model::kNoElement);
    std::vector<model::ElementIndex> ring;
    for (model::ElementIndex m : model::GroupRing(t.plan, groupHead)) ring.push_back(m);
    // The head and its two rooms make three; a half that had joined the group would raise the
    // count.
    EXPECT_EQ(ring.size(), 3u);
}

TEST(DivideRoom, LeavesNothingBehindWhenThePoolIsFull) {
    // A cut needs two new elements. With one slot free the first can still be made, and must be
    // given back when the second fails.
    for (const int freeSlots : {0, 1}) {
        SCOPED_TRACE(freeSlots);
        RoomPlan t;
        const auto room = t.AddRoom(Box(0, 0, 4000, 3000));
        std::vector<model::ElementIndex> fillers;
        // Fillers go to another layer so that RoomsOf still lists just the room.
        for (model::ElementIndex e; (e = model::NewElement(t.plan, model::LayerRoom2)) != model::kNoElement;)
            fillers.push_back(e);
        for (int i = 0; i < freeSlots; ++i) {
            EXPECT_TRUE(model::DeleteElement(t.plan, t.rows, fillers.back()).ok());
            fillers.pop_back();
        }
        EXPECT_FALSE(rooms::DivideRoom(t.refresh, t.rows, room, {{{1000, 0}, {1000, 3000}}}));
        EXPECT_EQ(RoomsOf(t.plan), std::vector<model::ElementIndex>{room});
        // One more element fits if a slot was free before the refusal, none if the pool was full.
        EXPECT_EQ(model::NewElement(t.plan, model::LayerRoom2) != model::kNoElement, freeSlots == 1);
    }
}

}  // namespace
