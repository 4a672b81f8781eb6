/*
 * Moves elements to the head or the tail of their layer's linked list and checks the links in both
 * directions, the layer's count and the plan's modified state. The tests on three rooms start from
 * a plan already stamped as saved, so IsPlanModified answers for the moves alone. A move that
 * alters the order must mark the plan, and one that finds the element already in place must not.
 */
#include "editor/redraw/draw_order.h"

#include <gtest/gtest.h>

#include "editor/selection_fixture.h"
#include "model/change_stamps.h"

namespace {

using namespace model;
using editor_testing::AddElement;
using editor_testing::Box;
using editor_testing::LayerOrder;
using Order = std::vector<model::ElementIndex>;

// A, B, C with A at the head: made C first.
class ThreeRooms : public ::testing::Test {
  protected:
    ThreeRooms() {
        c = AddElement(plan, LayerRoom2, KindRoom, Box(0, 0, 100, 100));
        b = AddElement(plan, LayerRoom2, KindRoom, Box(0, 0, 100, 100));
        a = AddElement(plan, LayerRoom2, KindRoom, Box(0, 0, 100, 100));
        MarkPlanSaved(plan);
    }
    // Both directions of the list agree with the order.
    ::testing::AssertionResult Linked(const Order& order) {
        if (LayerOrder(plan, LayerRoom2) != order) return ::testing::AssertionFailure() << "forward order";
        model::ElementIndex previous = model::kNoElement;
        for (model::ElementIndex e : order) {
            if (plan.elements.At(e).LayerPrev != previous)
                return ::testing::AssertionFailure() << e << " links back wrongly";
            previous = e;
        }
        // A move only relinks, so the count kept beside the layer's head must still be three
        // afterwards.
        if (plan.elements.LayerHeads[LayerRoom2].Count != 3) return ::testing::AssertionFailure() << "count";
        return ::testing::AssertionSuccess();
    }
    Plan plan;
    model::ElementIndex a, b, c;
};

TEST_F(ThreeRooms, MovesRelinkBothWaysAndMarkThePlanChanged) {
    ASSERT_TRUE(Linked({a, b, c}));
    editor::MoveBottom(plan, a);
    EXPECT_TRUE(Linked({b, c, a}));
    EXPECT_TRUE(IsPlanModified(plan));
    // Stamped again, so that the next check shows MoveTop marking the plan by itself and not the
    // mark left by MoveBottom.
    MarkPlanSaved(plan);
    editor::MoveTop(plan, a);
    EXPECT_TRUE(Linked({a, b, c}));
    EXPECT_TRUE(IsPlanModified(plan));
    editor::MoveTop(plan, c);
    EXPECT_TRUE(Linked({c, a, b}));
    // Here a stands between c and b, so both neighbours have to be joined to each other before it
    // becomes the tail.
    editor::MoveBottom(plan, a);
    EXPECT_TRUE(Linked({c, b, a}));
}

TEST_F(ThreeRooms, TheHeadToTheFrontOrTheTailToTheBackChangesNothing) {
    editor::MoveTop(plan, a);
    editor::MoveBottom(plan, c);
    EXPECT_TRUE(Linked({a, b, c}));
    EXPECT_FALSE(IsPlanModified(plan));
    // The only element of a layer is head and tail at once, so both moves have to leave it alone.
    Plan single;
    const auto only = AddElement(single, LayerGaikou, KindGaikouArea, Box(0, 0, 1, 1));
    MarkPlanSaved(single);
    editor::MoveTop(single, only);
    editor::MoveBottom(single, only);
    EXPECT_EQ(LayerOrder(single, LayerGaikou), (Order{only}));
    EXPECT_FALSE(IsPlanModified(single));
}

}  // namespace
