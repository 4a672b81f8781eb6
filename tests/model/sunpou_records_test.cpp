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
    for (int i = 0; i < 10; ++i) EXPECT_EQ(AllocSunpouRecord(plan, static_cast<int16_t>(100 + i)), i);
    EXPECT_EQ(plan.records.SunpouRecords.Header.Capacity, 10);
    EXPECT_EQ(AllocSunpouRecord(plan, 110), 10);
    EXPECT_EQ(plan.records.SunpouRecords.Header.Capacity, 20);
    plan.records.SunpouRecords[3].Text = "910";
    FreeSunpouRecord(plan, 3);
    FreeSunpouRecord(plan, 5);
    const int32_t stamp = plan.stamps.ChangeStamps[TagSunpou];
    EXPECT_EQ(AllocSunpouRecord(plan, 7), 5);
    EXPECT_EQ(AllocSunpouRecord(plan, 8), 3);
    EXPECT_EQ(plan.stamps.ChangeStamps[TagSunpou], stamp + 2);
    EXPECT_EQ(plan.records.SunpouRecords[3].Owner, 8);
    EXPECT_EQ(plan.records.SunpouRecords[3].Text, "910");  // only the owner is written
    EXPECT_EQ(plan.records.SunpouRecords.Header.FreeHead, -1);
}

TEST(SunpouRecords, ClearingStartsTheTableOver) {
    Plan plan;
    for (int i = 0; i < 12; ++i) AllocSunpouRecord(plan, 1);
    FreeSunpouRecord(plan, 4);
    ClearSunpouTable(plan);
    EXPECT_EQ(plan.records.SunpouRecords.Header.Count, 0);
    EXPECT_EQ(plan.records.SunpouRecords.Header.Capacity, 0);
    EXPECT_EQ(plan.records.SunpouRecords.Header.FreeHead, -1);
    EXPECT_EQ(AllocSunpouRecord(plan, 2), 0);
    EXPECT_EQ(plan.records.SunpouRecords.Header.Capacity, 10);
}

TEST(SunpouRecords, TheSixteenBitCapacityCannotOverflow) {
    Plan plan;
    plan.records.SunpouRecords.Header = PoolHeader{32760, 32760, -1};
    EXPECT_THROW(AllocSunpouRecord(plan, 1), platform::RunTimeError);
    EXPECT_EQ(plan.records.SunpouRecords.Header.Capacity, 32760);
}

TEST(LineRecords, PoolLikeTheDimensionsOnTheirOwnStamp) {
    Plan plan;
    EXPECT_EQ(AllocLineRecord(plan, 4), 0);
    EXPECT_EQ(AllocLineRecord(plan, 5), 1);
    FreeLineRecord(plan, 0);
    EXPECT_EQ(plan.stamps.ChangeStamps[TagLines], 3);
    EXPECT_EQ(plan.stamps.ChangeStamps[TagSunpou], 0);
    EXPECT_EQ(AllocLineRecord(plan, 6), 0);
    EXPECT_EQ(plan.records.LineRecords[0].Owner, 6);
    InitLineTable(plan);
    EXPECT_EQ(plan.records.LineRecords.Header.Count, 0);
    EXPECT_EQ(plan.records.LineRecords.Header.Capacity, 0);
    EXPECT_EQ(plan.records.LineRecords.Header.FreeHead, -1);
}

}  // namespace
