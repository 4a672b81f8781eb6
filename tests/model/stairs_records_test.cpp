#include "model/records/stairs_records.h"

#include <gtest/gtest.h>

#include "model/plan.h"
#include "model/recording_sheet_rows.h"

namespace {

using namespace model;

// A part of walking length `length` along x and width `width` across: P0P1 runs along the walk, P0P3
// across it.
ElementIndex MakePart(Plan& plan, int16_t subType, int32_t length, int32_t width) {
    auto e = NewElement(plan, LayerRoom1);
    PlanElement& el = plan.elements.At(e);
    el.Flags = KindCode(KindKaidan);
    el.SubType = subType;
    plan.elements.WritePoints(e) = {{0, 0}, {length, 0}, {length, width}, {0, width}, {}};
    el.Count = 4;
    return e;
}

TEST(StairsRecords, WidthsAndStepsByShape) {
    struct Case {
        int16_t subType;
        int32_t length, width, module;
        int16_t width1, endWidth, steps;
    };
    const Case cases[] = {
        {0, 2730, 910, 910, 910, 910, 12},                                      // 2730 / 227.5
        {0, 2730, 910, 1000, 910, 910, 10},                                     // 10.92 counted down
        {3, 1820, 800, 910, 800, 800, 8},    {7, 1000, 910, 910, 910, 910, 4},  // 4.39
        {1, 910, 910, 910, 910, 910, 3},     {5, 910, 800, 910, 910, 800, 3},   // |P0P1|, |P3P0|
        {8, 910, 800, 910, 910, 800, 3},     {2, 910, 800, 910, 910, 800, 3},   // |P0P1|, |P1P2|
        {6, 1000, 700, 910, 1000, 700, 3},   {9, 1000, 700, 910, 1000, 700, 3},
        {4, 910, 910, 910, 910, 910, 0},      // a flat landing
        {0x13, 1820, 910, 910, 910, 910, 8},  // mirrored middle run
        {0, 1820, 910, 0, 910, 910, 0},       // no module: nothing to count
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.subType);
        Plan plan;
        plan.grid.GridModule = c.module;
        auto e = MakePart(plan, c.subType, c.length, c.width);
        MakeKaidanRecord(plan, e);
        const auto k = plan.elements.At(e).KindIndex;
        ASSERT_NE(k, kNoRecord);
        const KaidanRecord& r = plan.records.KaidanRecords[k];
        EXPECT_EQ(r.Owner, e);
        EXPECT_EQ(r.ShapeCode, c.subType);
        EXPECT_EQ(r.Width, c.width1);
        EXPECT_EQ(r.EndWidth, c.endWidth);
        EXPECT_EQ(r.StepCount, c.steps);
        EXPECT_EQ(r.SheetID, -1);
        EXPECT_EQ(r.HasSheet, 0);
        EXPECT_EQ(plan.stairsSteps.KaidanStepRecords[k.slot()].StepPairs.size(),
                  9u);  // two per vertex and one
    }
}

// A recycled record keeps nothing of the stairs that held it: shapes above nine set no size.
TEST(StairsRecords, ShapesAboveNineStartFromAClearedRecord) {
    Plan plan;
    model_test::RecordingSheetRows rows;
    plan.grid.GridModule = 910;
    auto e = MakePart(plan, 0, 2730, 910);
    MakeKaidanRecord(plan, e);
    const auto k = plan.elements.At(e).KindIndex;
    plan.records.KaidanRecords[k].Spare = 9;
    EXPECT_TRUE(DeleteElement(plan, rows, e).ok());
    auto again = MakePart(plan, 12, 100, 100);
    MakeKaidanRecord(plan, again);
    ASSERT_EQ(plan.elements.At(again).KindIndex, k);
    const KaidanRecord& r = plan.records.KaidanRecords[k];
    EXPECT_EQ(r.Owner, again);
    EXPECT_EQ(r.ShapeCode, 12);
    EXPECT_EQ(r.Spare, 0);
    EXPECT_EQ(r.Width, 0);
    EXPECT_EQ(r.StepCount, 0);
}

}  // namespace
