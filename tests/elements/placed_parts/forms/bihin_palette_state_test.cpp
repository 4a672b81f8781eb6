// The fixture palette's catalogue panel: stepping a kind through its members both ways, a kind
// without members, the mode key, the put position and the preview scale.
#include "elements/placed_parts/forms/bihin_palette_state.h"

#include <gtest/gtest.h>

#include "model/records/bihin_table.h"

namespace {

// Kind 0 "kToilet" with the records of codes 201 and 202; the spare kind after it has no members.
model::Plan PlanWithToilets() {
    // Members holds positions in BihinTable, not codes: 0 leads to code 201 and 1 to code 202.
    // MemberCount is 2, so the third number is not a member, and BihinKindCount leaves the second
    // kind out.
    model::Plan plan;
    for (int16_t code : {201, 202}) {
        const int16_t i = model::AllocBihin(plan);
        plan.bihin.BihinTable[static_cast<size_t>(i)].Code = code;
    }
    plan.bihinKinds.BihinKinds.assign(2, model::BihinKind{});
    plan.bihinKinds.BihinKinds[0].Icon = "kToilet";
    plan.bihinKinds.BihinKinds[0].Members = {0, 1, 0};
    plan.bihinKinds.BihinKinds[0].MemberCount = 2;
    plan.bihinKinds.BihinKindCount = 1;
    return plan;
}

constexpr int kToiletButton = 3;
// No kind of this plan carries the key of this button.
constexpr int kLightButton = 14;

// The position moves 201, 202, round to 201, then back past the start to 202. Pressing the same
// kind again keeps the position instead of returning to the first member.
TEST(BihinPaletteState, AKindStepsThroughItsMembersBothWaysAndWraps) {
    const model::Plan plan = PlanWithToilets();
    fixtures::BihinPaletteState s;
    EXPECT_EQ(fixtures::PressBihinKind(s, plan, kToiletButton), 201);
    EXPECT_EQ(fixtures::StepBihinKind(s, plan, true), 202);
    EXPECT_EQ(fixtures::StepBihinKind(s, plan, true), 201);
    EXPECT_EQ(fixtures::StepBihinKind(s, plan, false), 202);
    EXPECT_EQ(fixtures::PressBihinKind(s, plan, kToiletButton), 202) << "pressing again shows the same entry";
    EXPECT_EQ(s.GetMode(), "kToilet");
    EXPECT_EQ(s.GetBihinPutPos().first, 0);
}

TEST(BihinPaletteState, AKindWithoutMembersShowsNothing) {
    const model::Plan plan = PlanWithToilets();
    fixtures::BihinPaletteState s;
    // A value no record here has, so that a failed press or step that touched it would show.
    s.current = 250;
    EXPECT_EQ(fixtures::PressBihinKind(s, plan, kLightButton), std::nullopt);
    EXPECT_EQ(fixtures::StepBihinKind(s, plan, false), std::nullopt);
    EXPECT_EQ(s.current, 250);
    // The put position follows the button even though the kind has nothing to show.
    EXPECT_EQ(s.GetBihinPutPos().first, 1) << "lights hang from the ceiling";
    // In a fresh state no kind has been pressed, so there is nothing to step through.
    fixtures::BihinPaletteState none;
    EXPECT_EQ(fixtures::StepBihinKind(none, plan, true), std::nullopt);
}

TEST(BihinPaletteState, SetModePressesAKnownKeyAndKeepsAnyKey) {
    fixtures::BihinPaletteState s;
    s.SetMode("kSelect");
    EXPECT_TRUE(s.SelectMode());
    // Select mode is read through SelectMode(), while GetMode() gives an empty key for it.
    EXPECT_EQ(s.GetMode(), "");
    s.SetMode("kBed");
    EXPECT_FALSE(s.SelectMode());
    EXPECT_EQ(s.GetMode(), "kBed");
}

TEST(BihinPaletteState, ThePutPositionFindsItsEntryByValue) {
    fixtures::BihinPaletteState s;
    s.SetBihinPutPos(2, 300);
    EXPECT_EQ(s.GetBihinPutPos(), (std::pair<int16_t, int32_t>{2, 300}));
    // 7 is the value of no entry, which leaves no entry chosen and reads back as -1.
    s.SetBihinPutPos(7, 0);
    EXPECT_EQ(s.GetBihinPutPos().first, -1);
}

TEST(BihinPaletteState, APreviewOfFourPixelsOrLessDrawsNothing) {
    EXPECT_EQ(fixtures::BihinPreviewScale(4, 100, 600, 900), std::nullopt);
    EXPECT_EQ(fixtures::BihinPreviewScale(100, 3, 600, 900), std::nullopt);
    // The box loses 4 pixels each way, leaving 100. The larger of 600 / 100 and 900 / 100 decides,
    // so the scale is 9 + 5 = 14.
    EXPECT_DOUBLE_EQ(*fixtures::BihinPreviewScale(104, 104, 600, 900), 9.0 + 5);
}

}  // namespace
