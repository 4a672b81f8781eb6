/*
 * Checks the list of last entered elements and the flag that says something was recorded.
 * Recording adds to the list and sets the flag, and DeleteSelectedElements, which removes a
 * layer's picked elements from the plan, resets both.
 */
#include "model/last_input.h"

#include <gtest/gtest.h>

#include "model/pick_lists.h"
#include "model/plan.h"
#include "model/recording_sheet_rows.h"
#include "model/undo_plan_fixture.h"

namespace {

using namespace model;
using model_test::RecordingSheetRows;

TEST(LastInput, RecordingGrowsByThreeAndSetsTheFlagThatClearingLeaves) {
    LastInputList list;
    EXPECT_FALSE(IsLastInputRecorded(list));
    for (int16_t e = 10; e < 14; ++e) RecordLastInput(list, ElementIndex{e});
    EXPECT_TRUE(IsLastInputRecorded(list));
    EXPECT_EQ(list.Count, 4);
    // Room is added three at a time, so the fourth element raises the capacity from 3 to 6; the
    // vector again has one extra place.
    EXPECT_EQ(list.Capacity, 6);
    EXPECT_EQ(list.Elements.size(), 7u);
    EXPECT_EQ(
        std::vector<ElementIndex>(list.Elements.begin(), list.Elements.begin() + 4),
        (std::vector<ElementIndex>{ElementIndex{10}, ElementIndex{11}, ElementIndex{12}, ElementIndex{13}}));
    ClearLastInput(list);
    // ClearLastInput leaves both flag and count standing, so it cannot be used to forget the last
    // input.
    EXPECT_TRUE(IsLastInputRecorded(list));
    EXPECT_EQ(list.Count, 4);
}

TEST(LastInput, DeleteSelectedElementsDeletesThePickListAndClearsTheFlag) {
    Plan plan;
    RecordingSheetRows rows;
    LastInputList list;
    RecordLastInput(list, ElementIndex{0});
    std::vector<ElementIndex> rooms;
    for (int32_t x : {0, 1000, 2000, 3000}) rooms.push_back(undo_testing::AddRoom(plan, "室", x));
    EXPECT_TRUE(AddToPickList(plan, rooms[1]).ok());
    EXPECT_TRUE(AddToPickList(plan, rooms[3]).ok());
    EXPECT_TRUE(DeleteSelectedElements(plan, rows, list, LayerRoom1).ok());
    EXPECT_EQ(plan.elements.PickHeads[LayerRoom1].Head, kNoElement);
    EXPECT_EQ(plan.elements.PickHeads[LayerRoom1].Count, 0);
    EXPECT_EQ(plan.elements.LayerHeads[LayerRoom1].Count, 2);
    std::vector<ElementIndex> left;
    for (auto i = plan.elements.LayerHeads[LayerRoom1].Head; i != kNoElement;
         i = plan.elements.At(i).LayerNext)
        left.push_back(i);
    // New elements go to the front of the layer, giving 3, 2, 1, 0; without the picked 3 and 1
    // that leaves 2, 0.
    EXPECT_EQ(left, (std::vector<ElementIndex>{rooms[2], rooms[0]}));
    // Picked last, deleted first: the free list shows the order.
    EXPECT_EQ(plan.elements.LayerHeads[LayerFree].Head, rooms[1]);
    EXPECT_FALSE(IsLastInputRecorded(list));
    EXPECT_EQ(list.Count, 0);
    EXPECT_EQ(list.Capacity, 0);

    RecordLastInput(list, ElementIndex{5});
    platform::Discard(DeleteSelectedElements(plan, rows, list, LayerRoom2),
                      "only what it leaves is tested");  // an empty pick list
    // The flag is dropped even when nothing was picked and no element was deleted.
    EXPECT_FALSE(IsLastInputRecorded(list));
}

}  // namespace
