/*
 * Checks the pools that hold dimension and line records: growth, reuse of freed entries, clearing
 * and change stamps. Allocation takes the head of the free list first and extends the table when
 * that list is empty, ten entries at a time for dimensions. The tests read Header and ChangeStamps
 * to confirm what the returned indices alone cannot show.
 */
#include "model/records/sunpou_records.h"

#include <gtest/gtest.h>

#include "model/plan.h"
#include "model/plan_file/block_tags.h"
#include "model/records/line_records.h"
#include "platform/run_time_error.h"

namespace {

using namespace model;

TEST(SunpouRecords, GrowByTenAndReuseFreedRecordsNewestFirst) {
    Plan plan;
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(AllocSunpouRecord(plan, ElementIndex{static_cast<int16_t>(100 + i)}).value(), i);
    EXPECT_EQ(plan.records.SunpouRecords.Header.Capacity, 10);
    EXPECT_EQ(AllocSunpouRecord(plan, ElementIndex{110}), RecordIndex{10});
    EXPECT_EQ(plan.records.SunpouRecords.Header.Capacity, 20);
    plan.records.SunpouRecords[RecordIndex{3}].Text = "910";
    FreeSunpouRecord(plan, RecordIndex{3});
    FreeSunpouRecord(plan, RecordIndex{5});
    // Read after both frees, so stamp + 2 below counts just the two allocations, one step each.
    const int32_t stamp = plan.stamps.ChangeStamps[TagSunpou];
    // The free list is a stack: 5 was freed last and comes back before 3, after which the list is
    // empty.
    EXPECT_EQ(AllocSunpouRecord(plan, ElementIndex{7}), RecordIndex{5});
    EXPECT_EQ(AllocSunpouRecord(plan, ElementIndex{8}), RecordIndex{3});
    EXPECT_EQ(plan.stamps.ChangeStamps[TagSunpou], stamp + 2);
    EXPECT_EQ(plan.records.SunpouRecords[RecordIndex{3}].Owner, ElementIndex{8});
    EXPECT_EQ(plan.records.SunpouRecords[RecordIndex{3}].Text, "");  // cleared, then the owner written
    EXPECT_EQ(plan.records.SunpouRecords.Header.FreeHead, kNoRecord);
}

TEST(SunpouRecords, ClearingStartsTheTableOver) {
    Plan plan;
    for (int i = 0; i < 12; ++i) AllocSunpouRecord(plan, ElementIndex{1});
    FreeSunpouRecord(plan, RecordIndex{4});
    ClearSunpouTable(plan);
    EXPECT_EQ(plan.records.SunpouRecords.Header.Count, 0);
    EXPECT_EQ(plan.records.SunpouRecords.Header.Capacity, 0);
    EXPECT_EQ(plan.records.SunpouRecords.Header.FreeHead, kNoRecord);
    // Index 0, not the freed 4: clearing drops the free list along with the records.
    EXPECT_EQ(AllocSunpouRecord(plan, ElementIndex{2}), RecordIndex{0});
    EXPECT_EQ(plan.records.SunpouRecords.Header.Capacity, 10);
}

TEST(SunpouRecords, TheSixteenBitCapacityCannotOverflow) {
    Plan plan;
    // Full and without a free entry, so the next allocation has to grow: 32760 + 10 = 32770 passes
    // the int16_t limit of 32767. The throw must leave the capacity as it was.
    plan.records.SunpouRecords.Header = PoolHeader{32760, 32760, kNoRecord};
    EXPECT_THROW(AllocSunpouRecord(plan, ElementIndex{1}), platform::RunTimeError);
    EXPECT_EQ(plan.records.SunpouRecords.Header.Capacity, 32760);
}

TEST(LineRecords, PoolLikeTheDimensionsOnTheirOwnStamp) {
    Plan plan;
    EXPECT_EQ(AllocLineRecord(plan, ElementIndex{4}), RecordIndex{0});
    EXPECT_EQ(AllocLineRecord(plan, ElementIndex{5}), RecordIndex{1});
    FreeLineRecord(plan, RecordIndex{0});
    // Two allocations and one free make 3: freeing bumps the stamp too.
    EXPECT_EQ(plan.stamps.ChangeStamps[TagLines], 3);
    EXPECT_EQ(plan.stamps.ChangeStamps[TagSunpou], 0);
    EXPECT_EQ(AllocLineRecord(plan, ElementIndex{6}), RecordIndex{0});
    EXPECT_EQ(plan.records.LineRecords[RecordIndex{0}].Owner, ElementIndex{6});
    InitLineTable(plan);
    EXPECT_EQ(plan.records.LineRecords.Header.Count, 0);
    EXPECT_EQ(plan.records.LineRecords.Header.Capacity, 0);
    EXPECT_EQ(plan.records.LineRecords.Header.FreeHead, kNoRecord);
}

}  // namespace
