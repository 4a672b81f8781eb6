/*
 * Checks what a copied plan element shares with its source and what it gets anew. MakeElement
 * builds the source, a test gives it a record of its kind where needed, and CopyElement then
 * duplicates the element, that record and the data hanging on it. RecordingSheetRows stands in for
 * the sheet's database and logs the row copies asked for, so the tests can compare calls and force
 * a failure. Two outcomes need care by callers: a copy that exists although its rows failed, and
 * no element at all when the pool is full.
 */
#include "model/copy_element.h"

#include <gtest/gtest.h>

#include "model/plan.h"
#include "model/recording_sheet_rows.h"
#include "model/records/kind_records.h"
#include "model/records/stairs_step_records.h"
#include "model/records/sunpou_records.h"
#include "model/sheet_layer_slots.h"

namespace {

using namespace model;
using model_test::Calls;
using model_test::RecordingSheetRows;

// Stores one point more than Count says, a (0, 0) after the real vertices, so that tests see
// whether the extra point is copied too. KindIndex is left alone; a test that needs a record makes
// it and links it itself.
ElementIndex MakeElement(Plan& plan, LayerIndex layer, int16_t flags, std::vector<Point> points) {
    auto e = NewElement(plan, layer);
    PlanElement& el = plan.elements.At(e);
    el.Flags = flags;
    el.Count = static_cast<int16_t>(points.size());
    points.push_back({});
    plan.elements.WritePoints(e) = points;
    return e;
}

TEST(CopyElement, CopiesFieldsIntoTheGivenLayerUnselected) {
    Plan plan;
    RecordingSheetRows rows;
    auto src =
        MakeElement(plan, LayerRoom1, KindCode(KindYaneOutline) | FlagSelected | FlagMark, {{0, 0}, {10, 0}});
    PlanElement& s = plan.elements.At(src);
    s.Link = ElementIndex{3};
    s.GroupNext = ElementIndex{4};
    s.GroupParent = ElementIndex{5};
    s.SubType = 6;
    s.Generated = -1;
    s.Work = 70000;
    s.Extra = 8;
    auto same = CopyElement(plan, rows, src, kNoLayer).value();
    auto other = CopyElement(plan, rows, src, LayerRoom2).value();
    const PlanElement& c = plan.elements.At(same);
    EXPECT_EQ(c.Layer, LayerRoom1);
    EXPECT_EQ(plan.elements.At(other).Layer, LayerRoom2);
    // Only the selection is dropped; the mark and the kind stay.
    EXPECT_EQ(c.Flags, KindCode(KindYaneOutline) | FlagMark);
    // Two vertices plus the extra point: three points are copied while Count stays 2.
    EXPECT_EQ(c.Points, (std::vector<Point>{{0, 0}, {10, 0}, {0, 0}}));
    EXPECT_EQ(c.Count, 2);
    EXPECT_EQ(c.Link, ElementIndex{3});
    EXPECT_EQ(c.GroupNext, ElementIndex{4});
    // The group parent is cleared, while Link and GroupNext keep the numbers of the source.
    EXPECT_EQ(c.GroupParent, kNoElement);
    EXPECT_EQ(c.SubType, 6);
    EXPECT_EQ(c.Generated, -1);
    EXPECT_EQ(c.Work, 70000);
    EXPECT_EQ(c.Extra, 8);
    EXPECT_EQ(c.KindIndex, kNoRecord);
    EXPECT_TRUE(rows.calls.empty());
}

TEST(CopyElement, AHiddenSourceCopiesNoRecord) {
    Plan plan;
    RecordingSheetRows rows;
    auto src = MakeElement(plan, LayerRoom1, KindCode(KindRoom) | FlagHidden, {{0, 0}, {5, 0}, {5, 5}});
    plan.elements.At(src).KindIndex = NewRoomRecord(plan, src);
    // A visible room with this value has its rows copied, so the empty call log shows that hiding
    // the source stops the row copy along with the record copy.
    plan.records.RoomRecords[RecordIndex{0}].HasSheet = -1;
    auto copy = CopyElement(plan, rows, src, kNoLayer).value();
    EXPECT_EQ(plan.elements.At(copy).KindIndex, kNoRecord);
    EXPECT_EQ(plan.elements.At(copy).Count, 3);
    EXPECT_EQ(plan.records.RoomRecords.Header.Count, 1);
    EXPECT_TRUE(rows.calls.empty());
}

TEST(CopyElement, ARecordIsDuplicatedWithItsNewOwnerAndRows) {
    Plan plan;
    RecordingSheetRows rows;
    auto src = MakeElement(plan, LayerRoom1, KindCode(KindRoom), {{0, 0}, {5, 0}, {5, 5}});
    auto r = NewRoomRecord(plan, src);
    plan.elements.At(src).KindIndex = r;
    plan.records.RoomRecords[r].LabelText = "洋室";
    plan.records.RoomRecords[r].Menseki = 12.5;
    plan.records.RoomRecords[r].HasSheet = -1;
    auto copy = CopyElement(plan, rows, src, kNoLayer).value();
    const auto k = plan.elements.At(copy).KindIndex;
    ASSERT_NE(k, r);
    const RoomRecord& c = plan.records.RoomRecords[k];
    // Everything else in the record is taken over, but the owner must be the new element;
    // otherwise two records would claim the source.
    EXPECT_EQ(c.Owner, copy);
    EXPECT_EQ(c.LabelText, "洋室");
    EXPECT_EQ(c.Menseki, 12.5);
    EXPECT_EQ(c.HasSheet, -1);
    // The rows are keyed by element number, so the log shows the source's number and then the
    // copy's.
    EXPECT_EQ(rows.calls,
              (Calls{"copy 2 " + std::to_string(src.value()) + ">" + std::to_string(copy.value())}));
}

TEST(CopyElement, AWallOfTypeTwoCopiesBothRowSets) {
    Plan plan;
    RecordingSheetRows rows;
    auto src = MakeElement(plan, LayerGaisyu1, KindCode(KindKabe), {{0, 0}, {910, 0}});
    auto r = NewKabeRecord(plan);
    plan.elements.At(src).KindIndex = r;
    plan.records.KabeRecords[r] = KabeRecord{.Owner = src, .Type = 2, .HasSheet = -1};
    auto copy = CopyElement(plan, rows, src, kNoLayer).value();
    EXPECT_EQ(plan.records.KabeRecords[plan.elements.At(copy).KindIndex].Type, 2);
    // The second row set is keyed by -(index + 1): element 0 uses -1 and its copy, element 1, uses
    // -2. A plain minus sign would not do, since -0 is 0 and both sets of element 0 would share a
    // key.
    EXPECT_EQ(rows.calls, (Calls{"copy 5 0>1", "copy 5 -1>-2"}));

    // Rows that cannot be copied leave the copy standing; the caller gets it with the reason, and
    // the second row set is still tried.
    rows.calls.clear();
    rows.failWith = "database is locked";
    platform::Result<ElementIndex> failed = CopyElement(plan, rows, src, kNoLayer);
    // The result is false because it carries an error, yet it also holds a value. A caller that
    // looks only at the error would lose track of an element that is already in the plan.
    ASSERT_FALSE(failed);
    ASSERT_TRUE(failed.has_value());
    EXPECT_EQ(failed.error().message, "database is locked");
    EXPECT_EQ(plan.records.KabeRecords[plan.elements.At(failed.value()).KindIndex].Owner, failed.value());
    EXPECT_EQ(rows.calls.size(), 2u);
}

TEST(CopyElement, AFixtureCopyCountsOneMoreUse) {
    Plan plan;
    RecordingSheetRows rows;
    plan.bihin.BihinTable.resize(2);
    plan.bihin.BihinCount = 1;
    // The entry's kind is left at its default; with the text kind this code would not be counted.
    plan.bihin.BihinTable[0].Code = 230;
    plan.bihin.BihinTable[0].Uses = 1;
    auto src = MakeElement(plan, LayerRoom1, KindCode(KindBihin), {{0, 0}, {600, 0}});
    plan.elements.At(src).SubType = 230;
    plan.elements.At(src).KindIndex = NewBihinPlaceRecord(plan);
    EXPECT_TRUE(CopyElement(plan, rows, src, kNoLayer).ok());
    EXPECT_EQ(plan.bihin.BihinTable[0].Uses, 2);
}

TEST(CopyElement, CompanionsAndTextsFollowTheRecord) {
    Plan plan;
    RecordingSheetRows rows;
    // A roof face with its own thickness.
    auto face = MakeElement(plan, LayerYane, KindCode(KindYaneFace), {{0, 0}, {10, 0}, {10, 10}});
    auto fr = NewYaneFaceRecord(plan);
    plan.elements.At(face).KindIndex = fr;
    // The thickness sits in the same slot number as the face record, so the copy's value is looked
    // up through the copy's own KindIndex.
    plan.roofThickness.YaneAtumiRecords[fr.slot()] = {150, 150, 0, 0};
    auto faceCopy = CopyElement(plan, rows, face, kNoLayer).value();
    EXPECT_EQ(plan.roofThickness.YaneAtumiRecords[plan.elements.At(faceCopy).KindIndex.slot()],
              (YaneAtumiRecord{150, 150, 0, 0}));
    // Stairs with their step values.
    auto stairs = MakeElement(plan, LayerRoom1, KindCode(KindKaidan), {{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    auto sr = NewKaidanRecord(plan, stairs);
    plan.elements.At(stairs).KindIndex = sr;
    // Four vertices give nine step entries, so index 3 exists. The value differs from the -1 that
    // a new record starts with, and the angle from the usual 30, so a companion that was only
    // created and not copied would fail the comparison.
    plan.stairsSteps.KaidanStepRecords[sr.slot()].StepPairs[3] = 4;
    plan.stairsSteps.KaidanStepRecords[sr.slot()].CutAngle = -15.0f;
    auto stairsCopy = CopyElement(plan, rows, stairs, kNoLayer).value();
    const auto sc = plan.elements.At(stairsCopy).KindIndex;
    EXPECT_EQ(plan.records.KaidanRecords[sc].Owner, stairsCopy);
    EXPECT_EQ(plan.stairsSteps.KaidanStepRecords[sc.slot()], plan.stairsSteps.KaidanStepRecords[sr.slot()]);
    // A dimension with its text.
    auto dim = MakeElement(plan, LayerRoom1, KindCode(KindSunpou), {{0, 0}, {1820, 0}, {0, 300}});
    auto dr = AllocSunpouRecord(plan, dim);
    plan.elements.At(dim).KindIndex = dr;
    // The text is set on the source's record only, so the copy can have it only by duplication.
    plan.records.SunpouRecords[dr].Text = "1,820";
    auto dimCopy = CopyElement(plan, rows, dim, kNoLayer).value();
    const SunpouRecord& dc = plan.records.SunpouRecords[plan.elements.At(dimCopy).KindIndex];
    EXPECT_EQ(dc.Text, "1,820");
    EXPECT_EQ(dc.Owner, dimCopy);
}

TEST(CopyElement, AFullPoolCopiesNothing) {
    Plan plan;
    RecordingSheetRows rows;
    // Takes elements until the pool has none left. They go into no layer, which keeps the list of
    // LayerRoom1 empty for the count at the end.
    while (NewElement(plan, kNoLayer) != kNoElement) {
    }
    plan.elements.At(ElementIndex{0}).Flags = KindCode(KindLine);
    // A full pool is reported as the value kNoElement, so a caller must compare the value before
    // using it as an index.
    EXPECT_EQ(CopyElement(plan, rows, ElementIndex{0}, LayerRoom1).value(), kNoElement);
    EXPECT_EQ(plan.elements.LayerHeads[LayerRoom1].Count, 0);
}

}  // namespace
