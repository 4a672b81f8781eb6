/*
 * Checks the tables that run beside the main records: roof and eaves thickness, stairs step
 * values, and the hojyo line table with its stored block. The thickness and step tables share slot
 * numbers with their main records, so creating a main record must also size and fill its
 * companion. The block tests write a table to bytes, read it into a second plan and compare. Bad
 * input must be refused before the plan's own table is touched.
 */
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "model/plan.h"
#include "model/records/hojyo_lines.h"
#include "model/records/hojyo_table_ops.h"
#include "model/records/kind_records.h"
#include "model/records/roof_thickness_records.h"
#include "model/records/stairs_step_records.h"

namespace {

using namespace model;

TEST(RoofThicknessRecords, FollowTheirTableAndStartAtTheDefaultThickness) {
    Plan plan;
    plan.roofThickness.DefaultYaneAtumi = 180;
    // The companion table is sized by the capacity of the face table, not by the number of records
    // in use: 11 records leave 21 slots. Slot 10 belongs to the eleventh face.
    for (int i = 0; i < 11; ++i) NewYaneFaceRecord(plan);
    EXPECT_EQ(plan.roofThickness.YaneAtumiRecords.size(), 21u);  // 0..capacity 20
    EXPECT_EQ(plan.roofThickness.YaneAtumiRecords[10], (YaneAtumiRecord{180, 180, 0, 0}));
    plan.roofThickness.YaneAtumiRecords[2] = {90, 90, 1, 2};
    // All four fields go from slot 2 to slot 7, the thicknesses and the two values after them.
    CopyYaneFaceAtumi(plan, RecordIndex{2}, RecordIndex{7});
    EXPECT_EQ(plan.roofThickness.YaneAtumiRecords[7], (YaneAtumiRecord{90, 90, 1, 2}));

    NewNokiBaseRecord(plan);
    EXPECT_EQ(plan.roofThickness.NokiAtumiRecords.size(), 11u);
    EXPECT_EQ(plan.roofThickness.NokiAtumiRecords[0].Atumi, 180);

    // A table for n records gets n + 1 slots. With 3, slots 0 to 2 take the default thickness of
    // 180 and slot 3 stays a blank record; with 0 only the blank one is left.
    InitNokiAtumi(plan, 3);
    ASSERT_EQ(plan.roofThickness.NokiAtumiRecords.size(), 4u);
    EXPECT_EQ(plan.roofThickness.NokiAtumiRecords[2], (YaneAtumiRecord{180, 180, 0, 0}));
    EXPECT_EQ(plan.roofThickness.NokiAtumiRecords[3], YaneAtumiRecord{});
    InitYaneFaceAtumi(plan, 0);
    EXPECT_EQ(plan.roofThickness.YaneAtumiRecords.size(), 1u);
}

TEST(StairsStepRecords, NewStairsGetTwoStepValuesPerVertex) {
    Plan plan;
    auto e = NewElement(plan, LayerRoom1);
    // Count must be set before the record is made, because the length of StepPairs comes from it:
    // 2 * 4 + 1 = 9, that is eight values of -1 and a closing 0.
    plan.elements.At(e).Count = 4;
    auto k = NewKaidanRecord(plan, e);
    EXPECT_EQ(plan.stairsSteps.KaidanStepRecords.size(), 11u);  // 0..KaidanCapacity
    const KaidanStepRecord& r = plan.stairsSteps.KaidanStepRecords[k.slot()];
    EXPECT_EQ(r.StepPairs, (std::vector<int16_t>{-1, -1, -1, -1, -1, -1, -1, -1, 0}));
    EXPECT_EQ(r.CutAngle, 30.0f);
    EXPECT_EQ(r.CutLength, 0);
}

TEST(StairsStepRecords, SizingKeepsValuesAndMarksNewOnes) {
    struct Case {
        std::vector<int16_t> before;
        int16_t vertices;
        std::vector<int16_t> after;
    };
    // Two vertices need 2 * 2 + 1 = 5 entries. A list of the right length is left alone, a longer
    // one is cut without resetting its last entry (the 9 stays), and a shorter one is filled with
    // -1 and closed with 0.
    const Case cases[] = {
        {{5, 6, 7}, 2, {5, 6, -1, -1, 0}},  // the old last entry is marked too
        {{5, 6, 7, 8, 9}, 2, {5, 6, 7, 8, 9}},
        {{5, 6, 7, 8, 9, 1, 2}, 2, {5, 6, 7, 8, 9}},
        {{}, 1, {-1, -1, 0}},
    };
    for (const Case& c : cases) {
        Plan plan;
        auto e = NewElement(plan, LayerRoom1);
        plan.elements.At(e).Count = c.vertices;
        auto k = NewKaidanRecord(plan, e);
        // Replaces the list that NewKaidanRecord has already sized, so that SizeKaidanStepPairs
        // starts from the case's own values.
        plan.stairsSteps.KaidanStepRecords[k.slot()].StepPairs = c.before;
        SizeKaidanStepPairs(plan, k);
        EXPECT_EQ(plan.stairsSteps.KaidanStepRecords[k.slot()].StepPairs, c.after);
    }
}

TEST(StairsStepRecords, InitResetsTheEntriesBelowN) {
    Plan plan;
    plan.stairsSteps.KaidanStepRecords.resize(2);
    plan.stairsSteps.KaidanStepRecords[0].CutLength = 500;
    // The table grows from 2 records to 4. Slots 0 to 2 are reset to no cut length, 30 degrees and
    // the list for no vertices, 2 * 0 + 1 = 1 entry; slot 3 is only default-built, so its list is
    // empty.
    InitKaidanStep(plan, 3);
    ASSERT_EQ(plan.stairsSteps.KaidanStepRecords.size(), 4u);
    for (int i = 0; i < 3; ++i) {
        const KaidanStepRecord& r = plan.stairsSteps.KaidanStepRecords[i];
        EXPECT_EQ(r.CutLength, 0);
        EXPECT_EQ(r.CutAngle, 30.0f);
        EXPECT_EQ(r.StepPairs, (std::vector<int16_t>{0}));
    }
    EXPECT_TRUE(plan.stairsSteps.KaidanStepRecords[3].StepPairs.empty());
    InitKaidanStep(plan, 0);
    EXPECT_EQ(plan.stairsSteps.KaidanStepRecords.size(), 1u);
}

TEST(HojyoLines, InitEmptiesTheTableToElevenRecords) {
    Plan plan;
    plan.hojyo.HojyoLines.resize(40);
    plan.hojyo.HojyoLines[3].Label = "A";
    plan.hojyo.HojyoCapacity = 39;
    plan.hojyo.HojyoLineCount = 12;
    plan.hojyo.HojyoFreeHead = model::HojyoLineIndex{2};
    plan.hojyo.HojyoHead = model::HojyoLineIndex{3};
    InitHojyoTable(plan);
    EXPECT_EQ(plan.hojyo.HojyoLines.size(), 11u);
    EXPECT_EQ(plan.hojyo.HojyoLines[3].Label, "");
    EXPECT_EQ(plan.hojyo.HojyoCapacity, 10);
    EXPECT_EQ(plan.hojyo.HojyoLineCount, 0);
    EXPECT_EQ(plan.hojyo.HojyoFreeHead, model::kNoHojyoLine);
    EXPECT_EQ(plan.hojyo.HojyoHead, model::kNoHojyoLine);
}

TEST(HojyoLines, TheBlockRoundTripsEveryRecord) {
    Plan plan;
    platform::ByteWriter empty;
    WriteHojyoBlock(plan, empty);
    // The 6 bytes are the count, the capacity and the free head, two bytes each. All 11 records
    // are written though none is in use, at 26 bytes each: 6 + 286 = 292, and the tag adds 2.
    EXPECT_EQ(empty.Size(), 6u + 11u * 26u);  // with the tag, the 294 bytes of an empty table

    plan.hojyo.HojyoLines[0] = {1, 0, 910, 9100, 910, "1", 2, model::kNoHojyoLine, model::kHojyoFloorCommon};
    // Flags 3 includes bit 2, the selected mark. This record is also the free head, and its -1
    // ends the free list.
    plan.hojyo.HojyoLines[1] = {3, 0, 0, 0, 0, "", -1, model::HojyoLineIndex{0}, model::kHojyoFloorFree};
    plan.hojyo.HojyoLines[2] = {1, -5, 0, 5, 0, "通り", 1, model::HojyoLineIndex{7}, model::kFloor2};
    plan.hojyo.HojyoLineCount = 3;
    plan.hojyo.HojyoFreeHead = model::HojyoLineIndex{1};
    platform::ByteWriter out;
    WriteHojyoBlock(plan, out);

    Plan read;
    // Set beforehand so that the test can tell a head cleared by the read from one that was never
    // set.
    read.hojyo.HojyoHead = model::HojyoLineIndex{4};
    platform::ByteReader in(out.Bytes(), "block 42");
    ASSERT_TRUE(ReadHojyoBlock(read, in).ok());
    EXPECT_EQ(in.Remaining(), 0u);
    EXPECT_EQ(read.hojyo.HojyoLineCount, 3);
    EXPECT_EQ(read.hojyo.HojyoCapacity, 10);
    EXPECT_EQ(read.hojyo.HojyoFreeHead, model::HojyoLineIndex{1});
    // Stored selections do not come back: no line is selected after a read.
    EXPECT_EQ(read.hojyo.HojyoHead, model::kNoHojyoLine);
    ASSERT_EQ(read.hojyo.HojyoLines.size(), 11u);
    for (size_t i = 0; i < 11; ++i) {
        HojyoLineRecord a = plan.hojyo.HojyoLines[i];
        // Brings the written record to what a read should give: a selected record loses bit 2 and
        // its link. Record 1 goes from flags 3 to 1; records without the bit are compared
        // unchanged.
        if ((a.Flags & 2) != 0) {
            a.Flags = static_cast<int16_t>(a.Flags & ~2);
            a.NextSelected = model::kNoHojyoLine;
        }
        const HojyoLineRecord& b = read.hojyo.HojyoLines[i];
        EXPECT_EQ(
            std::tie(a.Flags, a.X1, a.Y1, a.X2, a.Y2, a.Label, a.TypeOrNextFree, a.NextSelected, a.Floor),
            std::tie(b.Flags, b.X1, b.Y1, b.X2, b.Y2, b.Label, b.TypeOrNextFree, b.NextSelected, b.Floor))
            << i;
    }
}

TEST(HojyoLines, AMalformedBlockLeavesTheTableAsItWas) {
    struct Case {
        const char* name;
        int16_t count, capacity, freeHead;
        size_t records;    // records present after the header
        int16_t link = 0;  // the free link of every record
    };
    // Each case breaks one rule. Capacity 10 means 11 records, so a count of 12 is too many and 4
    // records are too few. Capacity 30000 would need 30001 * 26 = 780026 bytes where 286 follow.
    // With head 1 and link 1, record 1 points to itself; with head 0 and link 7, the list reaches
    // record 7 though only 3 were handed out.
    const Case cases[] = {
        {"negative capacity", 0, -1, -1, 0},
        {"count beyond the capacity", 12, 10, -1, 11},
        {"free head beyond the table", 2, 10, 10, 11},
        {"records cut short", 0, 10, -1, 4},
        {"a capacity the block cannot hold", 0, 30000, -1, 11},
        {"a free list that loops", 3, 10, 1, 11, 1},
        {"a free list that leaves the records handed out", 3, 10, 0, 11, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::ByteWriter out;
        out.WriteInt16(c.count);
        out.WriteInt16(c.capacity);
        out.WriteInt16(c.freeHead);
        for (size_t i = 0; i < c.records; ++i) {
            // 20 + 2 + 4 makes the 26 bytes of a record, with the free link at offset 20.
            out.WriteBytes(std::string(20, '\0'));
            out.WriteInt16(c.link);
            out.WriteBytes(std::string(4, '\0'));
        }
        Plan plan;
        // The label marks the old table: it would be lost if the reader filled the plan before it
        // had checked the whole block.
        plan.hojyo.HojyoLines[0].Label = "A";
        platform::ByteReader in(out.Bytes(), "block 42");
        EXPECT_FALSE(ReadHojyoBlock(plan, in).ok());
        EXPECT_EQ(plan.hojyo.HojyoLines[0].Label, "A");
        EXPECT_EQ(plan.hojyo.HojyoCapacity, 10);
    }
}

// A table read with capacity 0 is saved so that it reads back, and what follows it stays in place.
TEST(HojyoLines, AnEmptyCapacityTableRoundTrips) {
    Plan plan;
    plan.hojyo.HojyoCapacity = 0;
    plan.hojyo.HojyoLines.resize(1);
    platform::ByteWriter out;
    WriteHojyoBlock(plan, out);
    // Stands for the tag of a following block. If writer and reader disagreed on the single record
    // that capacity 0 still has, this value would not be read back.
    out.WriteInt16(-9);
    Plan read;
    platform::ByteReader in(out.Bytes(), "block 42");
    ASSERT_TRUE(ReadHojyoBlock(read, in).ok());
    EXPECT_EQ(read.hojyo.HojyoCapacity, 0);
    EXPECT_EQ(in.ReadInt16("next tag"), -9);
    EXPECT_EQ(in.Remaining(), 0u);
}

}  // namespace
