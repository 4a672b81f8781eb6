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
    for (int16_t e = 10; e < 14; ++e) RecordLastInput(list, e);
    EXPECT_TRUE(IsLastInputRecorded(list));
    EXPECT_EQ(list.Count, 4);
    EXPECT_EQ(list.Capacity, 6);
    EXPECT_EQ(list.Elements.size(), 7u);
    EXPECT_EQ(std::vector<int16_t>(list.Elements.begin(), list.Elements.begin() + 4),
              (std::vector<int16_t>{10, 11, 12, 13}));
    ClearLastInput(list);
    EXPECT_TRUE(IsLastInputRecorded(list));
    EXPECT_EQ(list.Count, 4);
}

TEST(LastInput, DeleteSelectedElementsDeletesThePickListAndClearsTheFlag) {
    Plan plan;
    RecordingSheetRows rows;
    LastInputList list;
    RecordLastInput(list, 0);
    std::vector<int16_t> rooms;
    for (int32_t x : {0, 1000, 2000, 3000}) rooms.push_back(undo_testing::AddRoom(plan, "室", x));
    AddToPickList(plan, rooms[1]);
    AddToPickList(plan, rooms[3]);
    DeleteSelectedElements(plan, rows, list, LayerRoom1);
    EXPECT_EQ(plan.elements.PickHeads[LayerRoom1].Head, -1);
    EXPECT_EQ(plan.elements.PickHeads[LayerRoom1].Count, 0);
    EXPECT_EQ(plan.elements.LayerHeads[LayerRoom1].Count, 2);
    std::vector<int16_t> left;
    for (int16_t i = plan.elements.LayerHeads[LayerRoom1].Head; i != -1;
         i = plan.elements.ElementPool[i].LayerNext)
        left.push_back(i);
    EXPECT_EQ(left, (std::vector<int16_t>{rooms[2], rooms[0]}));
    // Picked last, deleted first: the free list shows the order.
    EXPECT_EQ(plan.elements.LayerHeads[LayerFree].Head, rooms[1]);
    EXPECT_FALSE(IsLastInputRecorded(list));
    EXPECT_EQ(list.Count, 0);
    EXPECT_EQ(list.Capacity, 0);

    RecordLastInput(list, 5);
    DeleteSelectedElements(plan, rows, list, LayerRoom2);  // an empty pick list
    EXPECT_FALSE(IsLastInputRecorded(list));
}

}  // namespace
