/*
 * Checks the change counters by which a plan knows whether it differs from its saved state. A bump
 * raises one counter, a layer bump raises those that cover the layer, and the plan is modified
 * while the current and saved stamps differ. Reset and save both bring the two sets together, in
 * different ways.
 */
#include "model/change_stamps.h"

#include <gtest/gtest.h>

#include "model/plan.h"
#include "model/plan_file/block_tags.h"

namespace {

using namespace model;

TEST(ChangeStamps, BumpsWrapPastTheMaskToOneNeverZero) {
    struct Case {
        int32_t before;
        int32_t after;
    };
    // Adding 1 to 0x3FFFFFFF gives 0x40000000, which the mask turns into 0; the bump must then
    // store 1.
    for (const Case& c : {Case{0, 1}, Case{1, 2}, Case{0x3FFFFFFE, 0x3FFFFFFF}, Case{0x3FFFFFFF, 1}}) {
        Plan plan;
        plan.stamps.ChangeStamps[TagKabe] = c.before;
        BumpChangeStamp(plan, TagKabe);
        EXPECT_EQ(plan.stamps.ChangeStamps[TagKabe], c.after) << c.before;
    }
}

TEST(ChangeStamps, LayerBumpsReachTheFamilyTableAndTheElements) {
    struct Case {
        int16_t layer;
        int16_t family;  // -1: only the elements
    };
    const Case cases[] = {{0, -1},        {1, TagRooms}, {3, TagRooms}, {4, TagTategu},
                          {6, TagTategu}, {7, TagKabe},  {9, TagKabe},  {10, TagYaneFaces},
                          {11, TagBihin}, {12, -1},      {14, -1}};
    for (const Case& c : cases) {
        Plan plan;
        BumpLayerStamps(plan, LayerIndex{c.layer});
        for (int code = 0; code < kChangeStampCount; ++code) {
            // The elements stamp rises for each layer in the cases; layers 0, 12 and 14 have no
            // family stamp besides.
            const int32_t expected = code == TagElements || code == c.family ? 1 : 0;
            EXPECT_EQ(plan.stamps.ChangeStamps[code], expected) << "layer " << c.layer << " code " << code;
        }
    }
}

TEST(ChangeStamps, ModifiedFollowsResetSaveAndBump) {
    Plan plan;
    EXPECT_FALSE(IsPlanModified(plan));  // a new plan
    plan.stamps.ChangeStamps[1] = 5;
    EXPECT_TRUE(IsPlanModified(plan));
    // Reset moves the 5 into SavedStamps and zeroes the current stamp, so 5 against 0 still reads
    // as modified. The second reset saves the 0, and the two agree.
    ResetChangeStamps(plan);
    EXPECT_EQ(plan.stamps.SavedStamps[1], 5);
    EXPECT_EQ(plan.stamps.ChangeStamps[1], 0);
    EXPECT_TRUE(IsPlanModified(plan));  // a stamp bumped while loading leaves the plan modified
    ResetChangeStamps(plan);
    EXPECT_FALSE(IsPlanModified(plan));
    BumpChangeStamp(plan, StampCode{67});
    EXPECT_EQ(plan.stamps.ChangeStamps[67], 1);
    EXPECT_TRUE(IsPlanModified(plan));
    MarkPlanSaved(plan);
    EXPECT_FALSE(IsPlanModified(plan));
    BumpChangeStamp(plan, StampCode{0});
    EXPECT_TRUE(IsPlanModified(plan));
}

}  // namespace
