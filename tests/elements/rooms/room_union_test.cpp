/*
 * Checks that a union of selected rooms is all or nothing: when the element store cannot supply
 * the slots, the call returns no value, and the room list, the selection and the outline stay as
 * they were.
 */
#include "elements/rooms/room_union.h"

#include <gtest/gtest.h>

#include "editor/selection/selection_lists.h"
#include "model/element_chain.h"
#include "model/element_store.h"
#include "room_plan_fixture.h"

namespace {

using rooms_testing::Box;
using rooms_testing::RoomPlan;

// Copies the layer's elements in chain order, so comparing two results also catches a changed
// order.
std::vector<model::ElementIndex> RoomsInPlan(const model::Plan& plan) {
    std::vector<model::ElementIndex> out;
    for (model::ElementIndex e : model::LayerElements(plan, model::LayerRoom1)) out.push_back(e);
    return out;
}

// Two rooms apart make two merged rooms; with room for one only, nothing changes.
TEST(UniteSelectedRooms, AFullPoolLeavesThePlanAsItWas) {
    RoomPlan t;
    const model::ElementIndex a = t.AddRoom(Box(0, 0, 3640, 2730));
    const model::ElementIndex b = t.AddRoom(Box(5000, 0, 1820, 2730));
    for (model::ElementIndex e : {a, b}) editor::ToggleSelect(t.plan, e);
    // One free slot, and a pool that may not grow.
    const model::ElementIndex spare = model::NewElement(t.plan, model::LayerRoom1);
    ASSERT_TRUE(model::DeleteElement(t.plan, t.rows, spare));
    model::ElementStore& s = t.plan.elements;
    s.ElementCapacity = model::kElementCapacityLimit + 1;
    s.LayerHeads[model::LayerFree].Count = s.ElementCapacity;
    // Taken after the spare element is deleted, so the list holds just the two rooms.
    const std::vector<model::ElementIndex> before = RoomsInPlan(t.plan);

    rooms::RoomUnion u{t.refresh, t.rows, nullptr};
    EXPECT_FALSE(rooms::UniteSelectedRooms(u, model::kFloor1, {3, "洋室", {}, {}}).has_value());
    EXPECT_EQ(RoomsInPlan(t.plan), before);
    // The selection has to survive too, or the user would have to pick the rooms again before
    // another try.
    EXPECT_TRUE(editor::IsSelected(t.element(a)) && editor::IsSelected(t.element(b)));
    EXPECT_EQ(t.outline(a), Box(0, 0, 3640, 2730));
}

}  // namespace
