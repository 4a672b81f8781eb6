/*
 * Checks how elements are handed out, linked into layers and given back. A test starts from a
 * fresh Plan, calls NewElement and DeleteElement, and then reads the pool, the list heads and the
 * change stamps directly. A deleted slot goes to the head of the list under LayerFree, so the
 * order of deletions decides which indexes later calls return. DeleteElement also takes a row
 * recorder, which notes the sheet row calls made during a deletion.
 */
#include "model/element_store.h"

#include <gtest/gtest.h>

#include "model/pick_lists.h"
#include "model/plan.h"
#include "model/plan_file/block_tags.h"
#include "model/recording_sheet_rows.h"
#include "model/records/kind_records.h"

namespace {

using namespace model;
using model_test::RecordingSheetRows;

// Follows LayerNext from the layer's head until kNoElement, so the result is in link order, newest
// element first; an empty layer gives an empty vector.
std::vector<int16_t> LayerList(const Plan& plan, LayerIndex layer) {
    std::vector<int16_t> out;
    for (auto i = plan.elements.LayerHeads[layer].Head; i != kNoElement; i = plan.elements.At(i).LayerNext) {
        out.push_back(i.value());
    }
    return out;
}

// Walks the list both ways, so a broken back link shows.
void ExpectLinkedBothWays(const Plan& plan, LayerIndex layer) {
    std::vector<int16_t> forward = LayerList(plan, layer);
    EXPECT_EQ(static_cast<size_t>(plan.elements.LayerHeads[layer].Count), forward.size());
    // The head must have no predecessor, so the first comparison is against kNoElement; after that
    // an element must point back to the one just visited.
    ElementIndex previous = kNoElement;
    for (int16_t i : forward) {
        EXPECT_EQ(plan.elements.At(ElementIndex{i}).LayerPrev, previous) << "element " << i;
        previous = ElementIndex{i};
    }
}

TEST(ElementStore, NewPlanAllocatesInOrderAndGrowsByAHundred) {
    Plan plan;
    for (int i = 0; i < 1000; ++i) ASSERT_EQ(NewElement(plan, LayerRoom1).value(), i);
    EXPECT_EQ(plan.elements.ElementCapacity, 1000);
    EXPECT_EQ(NewElement(plan, LayerRoom1).value(), 1000);
    EXPECT_EQ(plan.elements.ElementCapacity, 1100);
    // The pool vector has one slot more than ElementCapacity says: 1101 for 1100.
    EXPECT_EQ(plan.elements.ElementPool.size(), 1101u);
    // The count under LayerFree follows the elements taken, 1001 after 1001 calls, and is not the
    // number of slots still free.
    EXPECT_EQ(plan.elements.LayerHeads[LayerFree].Count, 1001);
    EXPECT_EQ(plan.elements.LayerHeads[LayerRoom1].Count, 1001);
    EXPECT_EQ(plan.elements.LayerHeads[LayerRoom1].Head, ElementIndex{1000});  // newest first
    ExpectLinkedBothWays(plan, LayerRoom1);
}

TEST(ElementStore, AFullPoolRefusesUntilADeletionFreesASlot) {
    Plan plan;
    RecordingSheetRows rows;
    ElementIndex last = kNoElement;
    // Elements made with kNoLayer join no layer list, so the loop fills the pool and leaves the
    // layer counts at zero.
    for (auto got = NewElement(plan, kNoLayer); got != kNoElement; got = NewElement(plan, kNoLayer))
        last = got;
    // Index 30000 is the last one given out although the capacity has grown to 30100, so spare
    // capacity does not mean that another element can be had.
    EXPECT_EQ(last.value(), 30000);
    EXPECT_EQ(plan.elements.ElementCapacity, 30100);
    // A refused call must leave no trace: neither the element stamp nor the layer's count may
    // move.
    const int32_t stamp = plan.stamps.ChangeStamps[TagElements];
    EXPECT_EQ(NewElement(plan, LayerRoom2), kNoElement);
    EXPECT_EQ(plan.stamps.ChangeStamps[TagElements], stamp);
    EXPECT_EQ(plan.elements.LayerHeads[LayerRoom2].Count, 0);
    platform::Discard(DeleteElement(plan, rows, ElementIndex{1234}), "only what it leaves is tested");
    EXPECT_EQ(NewElement(plan, LayerRoom2).value(), 1234);
    EXPECT_EQ(NewElement(plan, LayerRoom2), kNoElement);
}

TEST(ElementStore, DeletedSlotsAreReusedLastDeletedFirst) {
    Plan plan;
    RecordingSheetRows rows;
    for (int i = 0; i < 6; ++i) NewElement(plan, LayerRoom1);
    // Deleting 1, 4 and 2 leaves 2 on top, so they return as 2, 4, 1; only then is the unused
    // index 6 taken.
    for (int16_t i : {1, 4, 2}) EXPECT_TRUE(DeleteElement(plan, rows, ElementIndex{i}).ok());
    EXPECT_EQ(NewElement(plan, LayerRoom1).value(), 2);
    EXPECT_EQ(NewElement(plan, LayerRoom1).value(), 4);
    EXPECT_EQ(NewElement(plan, LayerRoom1).value(), 1);
    EXPECT_EQ(NewElement(plan, LayerRoom1).value(), 6);
}

TEST(ElementStore, DeletionUnlinksFromAnyPlaceInTheLayer) {
    struct Case {
        const char* name;
        int count;
        int16_t victim;
        std::vector<int16_t> left;
    };
    // New elements go in at the head, so three of them are linked 2, 1, 0: victim 2 is the head
    // and victim 0 the tail.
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
        EXPECT_TRUE(DeleteElement(plan, rows, ElementIndex{c.victim}).ok());
        EXPECT_EQ(LayerList(plan, LayerTategu2), c.left);
        ExpectLinkedBothWays(plan, LayerTategu2);
        EXPECT_EQ(plan.elements.LayerHeads[LayerTategu2].Head.value(), c.left.empty() ? -1 : c.left.front());
        EXPECT_EQ(plan.elements.LayerHeads[LayerFree].Head.value(), c.victim);
    }
}

// NewElement resets the flags, layer, links, record index and Generated, but SubType, Count and
// Points stay as the deleted element had them. A caller that does not set these itself gets the
// old values.
TEST(ElementStore, NewElementIsHiddenAndKeepsWhatTheRecycledSlotHeld) {
    Plan plan;
    RecordingSheetRows rows;
    auto e = NewElement(plan, LayerRoom1);
    PlanElement& el = plan.elements.At(e);
    el.Flags = KindCode(KindRoom) | FlagMark;
    el.SubType = 11;
    plan.elements.WritePoints(e) = {{1, 2}, {3, 4}, {}};
    el.Count = 2;
    el.GroupNext = ElementIndex{7};
    el.GroupParent = ElementIndex{8};
    el.Generated = -1;
    EXPECT_TRUE(DeleteElement(plan, rows, e).ok());
    EXPECT_EQ(NewElement(plan, kNoLayer), e);
    const PlanElement& again = plan.elements.At(e);
    EXPECT_EQ(again.Flags, FlagHidden);
    EXPECT_EQ(again.Layer, kNoLayer);
    EXPECT_EQ(again.LayerNext, kNoElement);
    EXPECT_EQ(again.LayerPrev, kNoElement);
    EXPECT_EQ(again.GroupNext, kNoElement);
    EXPECT_EQ(again.GroupParent, kNoElement);
    EXPECT_EQ(again.KindIndex, kNoRecord);
    EXPECT_EQ(again.Generated, 0);
    EXPECT_EQ(again.SubType, 11);
    EXPECT_EQ(again.Count, 2);
    EXPECT_EQ(again.Points[1], (Point{3, 4}));
}

// An element with Generated at -1 does not count as the user's: deleting it leaves the stamp
// alone, as does passing kNoElement.
TEST(ElementStore, OnlyDeletingAUserElementBumpsTheElementStamp) {
    Plan plan;
    RecordingSheetRows rows;
    auto user = NewElement(plan, LayerGaisyu1);
    auto generated = NewElement(plan, LayerGaisyu1);
    plan.elements.At(generated).Generated = -1;
    const int32_t before = plan.stamps.ChangeStamps[TagElements];
    EXPECT_TRUE(DeleteElement(plan, rows, generated).ok());
    EXPECT_EQ(plan.stamps.ChangeStamps[TagElements], before);
    EXPECT_TRUE(DeleteElement(plan, rows, user).ok());
    EXPECT_EQ(plan.stamps.ChangeStamps[TagElements], before + 1);
    platform::Discard(DeleteElement(plan, rows, kNoElement), "only what it leaves is tested");
    EXPECT_EQ(plan.stamps.ChangeStamps[TagElements], before + 1);
}

TEST(ElementStore, AHiddenFixtureHasNoKindYetDeletionReleasesItsRecordAndUse) {
    Plan plan;
    RecordingSheetRows rows;
    plan.bihin.BihinTable.resize(2);
    plan.bihin.BihinCount = 1;
    plan.bihin.BihinTable[0].Code = 205;
    plan.bihin.BihinTable[0].Uses = 2;
    auto e = NewElement(plan, LayerRoom1);
    PlanElement& el = plan.elements.At(e);
    // The hidden flag shares a word with the kind. PickKind must pass over such an element, yet
    // deletion still has to find its record and its table entry.
    el.Flags = KindCode(KindBihin) | FlagHidden;
    // SubType equals the Code of the table entry, which ties the element to it: deletion takes
    // that entry's Uses from 2 to 1.
    el.SubType = 205;
    el.KindIndex = NewBihinPlaceRecord(plan);
    plan.records.BihinPlaceRecords[el.KindIndex].Owner = e;
    plan.records.BihinPlaceRecords[el.KindIndex].HasSheet = -1;

    EXPECT_TRUE(PickKind(plan, LayerRoom1, KindBihin).ok());
    EXPECT_EQ(plan.elements.PickHeads[LayerRoom1].Count, 0);
    EXPECT_TRUE(DeleteElement(plan, rows, e).ok());
    EXPECT_EQ(plan.bihin.BihinTable[0].Uses, 1);
    EXPECT_EQ(plan.records.BihinPlaceRecords.Header.FreeHead, RecordIndex{0});
    EXPECT_EQ(rows.calls, (model_test::Calls{"delete 4 " + std::to_string(e.value())}));
}

}  // namespace
