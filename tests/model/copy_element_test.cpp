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

int16_t MakeElement(Plan& plan, int16_t layer, int16_t flags, std::vector<Point> points) {
    int16_t e = NewElement(plan, layer);
    PlanElement& el = plan.elements.ElementPool[e];
    el.Flags = flags;
    el.Count = static_cast<int16_t>(points.size());
    points.push_back({});
    el.Points = points;
    return e;
}

TEST(CopyElement, CopiesFieldsIntoTheGivenLayerUnselected) {
    Plan plan;
    RecordingSheetRows rows;
    int16_t src = MakeElement(plan, LayerRoom1, KindYaneOutline | FlagSelected | FlagMark, {{0, 0}, {10, 0}});
    PlanElement& s = plan.elements.ElementPool[src];
    s.Link = 3;
    s.GroupNext = 4;
    s.GroupParent = 5;
    s.SubType = 6;
    s.Generated = -1;
    s.Work = 70000;
    s.Extra = 8;
    int16_t same = CopyElement(plan, rows, src, -1).value();
    int16_t other = CopyElement(plan, rows, src, LayerRoom2).value();
    const PlanElement& c = plan.elements.ElementPool[same];
    EXPECT_EQ(c.Layer, LayerRoom1);
    EXPECT_EQ(plan.elements.ElementPool[other].Layer, LayerRoom2);
    EXPECT_EQ(c.Flags, KindYaneOutline | FlagMark);
    EXPECT_EQ(c.Points, (std::vector<Point>{{0, 0}, {10, 0}, {0, 0}}));
    EXPECT_EQ(c.Count, 2);
    EXPECT_EQ(c.Link, 3);
    EXPECT_EQ(c.GroupNext, 4);
    EXPECT_EQ(c.GroupParent, -1);
    EXPECT_EQ(c.SubType, 6);
    EXPECT_EQ(c.Generated, -1);
    EXPECT_EQ(c.Work, 70000);
    EXPECT_EQ(c.Extra, 8);
    EXPECT_EQ(c.KindIndex, -1);
    EXPECT_TRUE(rows.calls.empty());
}

TEST(CopyElement, AHiddenSourceCopiesNoRecord) {
    Plan plan;
    RecordingSheetRows rows;
    int16_t src = MakeElement(plan, LayerRoom1, KindRoom | FlagHidden, {{0, 0}, {5, 0}, {5, 5}});
    plan.elements.ElementPool[src].KindIndex = NewRoomRecord(plan, src);
    plan.records.RoomRecords[0].HasSheet = -1;
    int16_t copy = CopyElement(plan, rows, src, -1).value();
    EXPECT_EQ(plan.elements.ElementPool[copy].KindIndex, -1);
    EXPECT_EQ(plan.elements.ElementPool[copy].Count, 3);
    EXPECT_EQ(plan.records.RoomRecords.Header.Count, 1);
    EXPECT_TRUE(rows.calls.empty());
}

TEST(CopyElement, ARecordIsDuplicatedWithItsNewOwnerAndRows) {
    Plan plan;
    RecordingSheetRows rows;
    int16_t src = MakeElement(plan, LayerRoom1, KindRoom, {{0, 0}, {5, 0}, {5, 5}});
    int16_t r = NewRoomRecord(plan, src);
    plan.elements.ElementPool[src].KindIndex = r;
    plan.records.RoomRecords[r].Name = "洋室";
    plan.records.RoomRecords[r].Menseki = 12.5;
    plan.records.RoomRecords[r].HasSheet = -1;
    int16_t copy = CopyElement(plan, rows, src, -1).value();
    const int16_t k = plan.elements.ElementPool[copy].KindIndex;
    ASSERT_NE(k, r);
    const RoomRecord& c = plan.records.RoomRecords[k];
    EXPECT_EQ(c.Owner, copy);
    EXPECT_EQ(c.Name, "洋室");
    EXPECT_EQ(c.Menseki, 12.5);
    EXPECT_EQ(c.HasSheet, -1);
    EXPECT_EQ(rows.calls, (Calls{"copy 2 " + std::to_string(src) + ">" + std::to_string(copy)}));
}

TEST(CopyElement, AWallOfTypeTwoCopiesBothRowSets) {
    Plan plan;
    RecordingSheetRows rows;
    int16_t src = MakeElement(plan, LayerGaisyu1, KindKabe, {{0, 0}, {910, 0}});
    int16_t r = NewKabeRecord(plan);
    plan.elements.ElementPool[src].KindIndex = r;
    plan.records.KabeRecords[r] = KabeRecord{.Owner = src, .Type = 2, .HasSheet = -1};
    int16_t copy = CopyElement(plan, rows, src, -1).value();
    EXPECT_EQ(plan.records.KabeRecords[plan.elements.ElementPool[copy].KindIndex].Type, 2);
    EXPECT_EQ(rows.calls, (Calls{"copy 5 0>1", "copy 5 -1>-2"}));

    // Rows that cannot be copied leave the copy standing; the caller gets it with the reason, and
    // the second row set is still tried.
    rows.calls.clear();
    rows.failWith = "database is locked";
    platform::Result<int16_t> failed = CopyElement(plan, rows, src, -1);
    ASSERT_FALSE(failed);
    ASSERT_TRUE(failed.has_value());
    EXPECT_EQ(failed.error().message, "database is locked");
    EXPECT_EQ(plan.records.KabeRecords[plan.elements.ElementPool[failed.value()].KindIndex].Owner,
              failed.value());
    EXPECT_EQ(rows.calls.size(), 2u);
}

TEST(CopyElement, AFixtureCopyCountsOneMoreUse) {
    Plan plan;
    RecordingSheetRows rows;
    plan.bihin.BihinTable.resize(2);
    plan.bihin.BihinCount = 1;
    plan.bihin.BihinTable[0].Code = 230;
    plan.bihin.BihinTable[0].Uses = 1;
    int16_t src = MakeElement(plan, LayerRoom1, KindBihin, {{0, 0}, {600, 0}});
    plan.elements.ElementPool[src].SubType = 230;
    plan.elements.ElementPool[src].KindIndex = NewBihinPlaceRecord(plan);
    CopyElement(plan, rows, src, -1);
    EXPECT_EQ(plan.bihin.BihinTable[0].Uses, 2);
}

TEST(CopyElement, CompanionsAndTextsFollowTheRecord) {
    Plan plan;
    RecordingSheetRows rows;
    // A roof face with its own thickness.
    int16_t face = MakeElement(plan, LayerYane, KindYaneFace, {{0, 0}, {10, 0}, {10, 10}});
    int16_t fr = NewYaneFaceRecord(plan);
    plan.elements.ElementPool[face].KindIndex = fr;
    plan.roofThickness.YaneAtumiRecords[fr] = {150, 150, 0, 0};
    int16_t faceCopy = CopyElement(plan, rows, face, -1).value();
    EXPECT_EQ(plan.roofThickness.YaneAtumiRecords[plan.elements.ElementPool[faceCopy].KindIndex],
              (YaneAtumiRecord{150, 150, 0, 0}));
    // Stairs with their step values.
    int16_t stairs = MakeElement(plan, LayerRoom1, KindKaidan, {{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    int16_t sr = NewKaidanRecord(plan, stairs);
    plan.elements.ElementPool[stairs].KindIndex = sr;
    plan.stairsSteps.KaidanStepRecords[sr].StepPairs[3] = 4;
    plan.stairsSteps.KaidanStepRecords[sr].LandingAngle = -15.0f;
    int16_t stairsCopy = CopyElement(plan, rows, stairs, -1).value();
    const int16_t sc = plan.elements.ElementPool[stairsCopy].KindIndex;
    EXPECT_EQ(plan.records.KaidanRecords[sc].Owner, stairsCopy);
    EXPECT_EQ(plan.stairsSteps.KaidanStepRecords[sc], plan.stairsSteps.KaidanStepRecords[sr]);
    // A dimension with its text.
    int16_t dim = MakeElement(plan, LayerRoom1, KindSunpou, {{0, 0}, {1820, 0}, {0, 300}});
    int16_t dr = AllocSunpouRecord(plan, dim);
    plan.elements.ElementPool[dim].KindIndex = dr;
    plan.records.SunpouRecords[dr].Text = "1,820";
    int16_t dimCopy = CopyElement(plan, rows, dim, -1).value();
    const SunpouRecord& dc = plan.records.SunpouRecords[plan.elements.ElementPool[dimCopy].KindIndex];
    EXPECT_EQ(dc.Text, "1,820");
    EXPECT_EQ(dc.Owner, dimCopy);
}

TEST(CopyElement, AFullPoolCopiesNothing) {
    Plan plan;
    RecordingSheetRows rows;
    while (NewElement(plan, -1) != -1) {
    }
    plan.elements.ElementPool[0].Flags = KindLine;
    EXPECT_EQ(CopyElement(plan, rows, 0, LayerRoom1).value(), -1);
    EXPECT_EQ(plan.elements.LayerHeads[LayerRoom1].Count, 0);
}

}  // namespace
