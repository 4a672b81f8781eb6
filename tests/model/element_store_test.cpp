#include "model/element_store.h"

#include <gtest/gtest.h>

#include "model/plan_file/block_tags.h"
#include "model/records/kind_records.h"
#include "model/pick_lists.h"
#include "model/plan.h"
#include "model/recording_sheet_rows.h"

namespace {

using namespace model;
using model_test::RecordingSheetRows;

std::vector<int16_t> LayerList(const Plan& plan, int16_t layer) {
    std::vector<int16_t> out;
    for (int16_t i = plan.elements.LayerHeads[layer].Head; i != -1;
         i = plan.elements.ElementPool[i].LayerNext) {
        out.push_back(i);
    }
    return out;
}

// Walks the list both ways, so a broken back link shows.
void ExpectLinkedBothWays(const Plan& plan, int16_t layer) {
    std::vector<int16_t> forward = LayerList(plan, layer);
    EXPECT_EQ(static_cast<size_t>(plan.elements.LayerHeads[layer].Count), forward.size());
    int16_t previous = -1;
    for (int16_t i : forward) {
        EXPECT_EQ(plan.elements.ElementPool[i].LayerPrev, previous) << "element " << i;
        previous = i;
    }
}

TEST(ElementStore, NewPlanAllocatesInOrderAndGrowsByAHundred) {
    Plan plan;
    for (int i = 0; i < 1000; ++i) ASSERT_EQ(NewElement(plan, LayerRoom1), i);
    EXPECT_EQ(plan.elements.ElementCapacity, 1000);
    EXPECT_EQ(NewElement(plan, LayerRoom1), 1000);
    EXPECT_EQ(plan.elements.ElementCapacity, 1100);
    EXPECT_EQ(plan.elements.ElementPool.size(), 1101u);
    EXPECT_EQ(plan.elements.LayerHeads[LayerFree].Count, 1001);
    EXPECT_EQ(plan.elements.LayerHeads[LayerRoom1].Count, 1001);
    EXPECT_EQ(plan.elements.LayerHeads[LayerRoom1].Head, 1000);  // newest first
    ExpectLinkedBothWays(plan, LayerRoom1);
}

TEST(ElementStore, AFullPoolRefusesUntilADeletionFreesASlot) {
    Plan plan;
    RecordingSheetRows rows;
    int16_t last = -1;
    for (int16_t got = NewElement(plan, -1); got != -1; got = NewElement(plan, -1)) last = got;
    EXPECT_EQ(last, 30000);
    EXPECT_EQ(plan.elements.ElementCapacity, 30100);
    const int32_t stamp = plan.stamps.ChangeStamps[TagElements];
    EXPECT_EQ(NewElement(plan, LayerRoom2), -1);
    EXPECT_EQ(plan.stamps.ChangeStamps[TagElements], stamp);
    EXPECT_EQ(plan.elements.LayerHeads[LayerRoom2].Count, 0);
    DeleteElement(plan, rows, 1234);
    EXPECT_EQ(NewElement(plan, LayerRoom2), 1234);
    EXPECT_EQ(NewElement(plan, LayerRoom2), -1);
}

TEST(ElementStore, DeletedSlotsAreReusedLastDeletedFirst) {
    Plan plan;
    RecordingSheetRows rows;
    for (int i = 0; i < 6; ++i) NewElement(plan, LayerRoom1);
    for (int16_t i : {1, 4, 2}) DeleteElement(plan, rows, i);
    EXPECT_EQ(NewElement(plan, LayerRoom1), 2);
    EXPECT_EQ(NewElement(plan, LayerRoom1), 4);
    EXPECT_EQ(NewElement(plan, LayerRoom1), 1);
    EXPECT_EQ(NewElement(plan, LayerRoom1), 6);
}

TEST(ElementStore, DeletionUnlinksFromAnyPlaceInTheLayer) {
    struct Case {
        const char* name;
        int count;
        int16_t victim;
        std::vector<int16_t> left;
    };
    const Case cases[] = {
        {"only element", 1, 0, {}},
        {"head", 3, 2, {1, 0}},
        {"middle", 3, 1, {2, 0}},
        {"tail", 3, 0, {2, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Plan plan;
        RecordingSheetRows rows;
        for (int i = 0; i < c.count; ++i) NewElement(plan, LayerTategu2);
        DeleteElement(plan, rows, c.victim);
        EXPECT_EQ(LayerList(plan, LayerTategu2), c.left);
        ExpectLinkedBothWays(plan, LayerTategu2);
        EXPECT_EQ(plan.elements.LayerHeads[LayerTategu2].Head, c.left.empty() ? -1 : c.left.front());
        EXPECT_EQ(plan.elements.LayerHeads[LayerFree].Head, c.victim);
    }
}

TEST(ElementStore, NewElementIsHiddenAndKeepsWhatTheRecycledSlotHeld) {
    Plan plan;
    RecordingSheetRows rows;
    int16_t e = NewElement(plan, LayerRoom1);
    PlanElement& el = plan.elements.ElementPool[e];
    el.Flags = KindRoom | FlagMark;
    el.SubType = 11;
    el.Points = {{1, 2}, {3, 4}, {}};
    el.Count = 2;
    el.GroupNext = 7;
    el.GroupParent = 8;
    el.Generated = -1;
    DeleteElement(plan, rows, e);
    EXPECT_EQ(NewElement(plan, -1), e);
    const PlanElement& again = plan.elements.ElementPool[e];
    EXPECT_EQ(again.Flags, FlagHidden);
    EXPECT_EQ(again.Layer, -1);
    EXPECT_EQ(again.LayerNext, -1);
    EXPECT_EQ(again.LayerPrev, -1);
    EXPECT_EQ(again.GroupNext, -1);
    EXPECT_EQ(again.GroupParent, -1);
    EXPECT_EQ(again.KindIndex, -1);
    EXPECT_EQ(again.Generated, 0);
    EXPECT_EQ(again.SubType, 11);
    EXPECT_EQ(again.Count, 2);
    EXPECT_EQ(again.Points[1], (Point{3, 4}));
}

TEST(ElementStore, OnlyDeletingAUserElementBumpsTheElementStamp) {
    Plan plan;
    RecordingSheetRows rows;
    int16_t user = NewElement(plan, LayerGaisyu1);
    int16_t generated = NewElement(plan, LayerGaisyu1);
    plan.elements.ElementPool[generated].Generated = -1;
    const int32_t before = plan.stamps.ChangeStamps[TagElements];
    DeleteElement(plan, rows, generated);
    EXPECT_EQ(plan.stamps.ChangeStamps[TagElements], before);
    DeleteElement(plan, rows, user);
    EXPECT_EQ(plan.stamps.ChangeStamps[TagElements], before + 1);
    DeleteElement(plan, rows, -1);
    EXPECT_EQ(plan.stamps.ChangeStamps[TagElements], before + 1);
}

TEST(ElementStore, AHiddenFixtureHasNoKindYetDeletionReleasesItsRecordAndUse) {
    Plan plan;
    RecordingSheetRows rows;
    plan.bihin.BihinTable.resize(2);
    plan.bihin.BihinCount = 1;
    plan.bihin.BihinTable[0].Code = 205;
    plan.bihin.BihinTable[0].Uses = 2;
    int16_t e = NewElement(plan, LayerRoom1);
    PlanElement& el = plan.elements.ElementPool[e];
    el.Flags = KindBihin | FlagHidden;
    el.SubType = 205;
    el.KindIndex = NewBihinPlaceRecord(plan);
    plan.records.BihinPlaceRecords[el.KindIndex].Owner = e;
    plan.records.BihinPlaceRecords[el.KindIndex].HasSheet = -1;

    PickKind(plan, LayerRoom1, KindBihin);
    EXPECT_EQ(plan.elements.PickHeads[LayerRoom1].Count, 0);
    DeleteElement(plan, rows, e);
    EXPECT_EQ(plan.bihin.BihinTable[0].Uses, 1);
    EXPECT_EQ(plan.records.BihinPlaceRecords.Header.FreeHead, 0);
    EXPECT_EQ(rows.calls, (model_test::Calls{"delete 4 " + std::to_string(e)}));
}

}  // namespace
