/*
 * Checks the table behind the grid dialog, which edits grid types, their divisors and their base
 * points directly in the plan. Choosing an entry selects the type to edit; typing, toggling and
 * base point clicks then change the plan's grid and bump its change stamp, and Close makes the
 * edited type current with its snap step. Questions and beeps go to a scripted prompt whose
 * answers must be set before the call that asks. Lists hold one spare record past their count, so
 * the counts, not the vector sizes, say what is valid.
 */
#include "shell/grid_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/plan_file/block_tags.h"
#include "support/scripted_prompt.h"

namespace {

using model::GridRecord;
using model::Point;
using Answer = platform::PromptAnswer;

// The counts are taken before the spare entries are appended: divisors {1, 2} give DivCount 2 and
// a vector of {1, 2, 0}, and one origin gives OriginCount 1 and two points.
GridRecord Type(int16_t module, std::vector<int16_t> divisors, std::vector<Point> origins = {{0, 0}}) {
    GridRecord t;
    t.BaseSize = module;
    t.DivCount = static_cast<int16_t>(divisors.size());
    divisors.push_back(0);
    t.Divisors = divisors;
    t.OriginCount = static_cast<int16_t>(origins.size());
    origins.emplace_back();
    t.Origins = origins;
    return t;
}

struct GridFixture {
    explicit GridFixture(std::vector<GridRecord> types, int16_t current = 0) {
        // Taken before the move, which leaves the source vector without its records.
        const auto count = static_cast<int16_t>(types.size());
        plan.grid.GridTypes = std::move(types);
        plan.grid.GridTypes.emplace_back();  // the spare record
        plan.grid.GridTypeCount = {count, count};
        plan.grid.CurGridType = current;
    }
    // Opening the dialog: the current type chosen in the list.
    shell::GridTable& Open() {
        table.ChooseEntry(plan.grid.CurGridType);
        return table;
    }
    // at() throws if the plan has no stamp for the grids, so a missing entry cannot pass as 0.
    int32_t Stamp() const { return plan.stamps.ChangeStamps.at(model::TagGrids); }

    // The table is built on the plan and the prompt, so both must be declared before it. It is
    // made before the constructor's body fills the grid and has to work on the plan itself, not on
    // a copy.
    model::Plan plan;
    testing_support::ScriptedPrompt prompt;
    shell::GridTable table{plan, prompt};
};

TEST(GridTable, ConfirmingUntouchedMakesTheFirstSubdivisionCurrent) {
    GridFixture f({Type(910, {1, 2, 4}), Type(1000, {1, 2})});
    f.plan.grid.GridTypes[0].CurDiv = 2;
    shell::GridTable& table = f.Open();
    EXPECT_EQ(f.Stamp(), 0);  // opening bumps nothing
    EXPECT_TRUE(shell::GridTable::RepairedModuleTexts("910").empty());
    table.Close();
    EXPECT_EQ(f.plan.grid.GridTypes[0].CurDiv, 0);
    // Subdivision 0 has divisor 1, so the step is 910 / 1; the earlier choice of 2 would have
    // given 910 / 4 = 227.5.
    EXPECT_EQ(f.plan.grid.SnapStep, 910.0);
}

TEST(GridTable, TypingKeepsFourCharactersAndMakesAPendingTypeOfANewModule) {
    GridFixture f({Type(910, {1, 2})});
    shell::GridTable& table = f.Open();
    // The last four characters stay, so "12345" becomes "2345". As no type has that module, a
    // pending one is made.
    EXPECT_EQ(table.Typed("12345"), "2345");
    EXPECT_TRUE(table.NewTypePending());
    EXPECT_EQ(f.Stamp(), 1);

    GridFixture g({Type(910, {1, 2})});
    shell::GridTable& typing = g.Open();
    typing.Typed("12");
    EXPECT_FALSE(typing.View().divisionsEnabled);  // below 100
    typing.Typed("120");
    EXPECT_TRUE(typing.View().divisionsEnabled);
    typing.Typed("1200");  // a 0 appended: the pending type takes the module
    EXPECT_TRUE(typing.View().divisionsEnabled);
    EXPECT_FALSE(typing.View().basePointsEnabled);
    // The pending type is counted already, although the module list below does not show it yet.
    EXPECT_EQ(g.plan.grid.GridTypeCount[0], 2);
    EXPECT_EQ(typing.DivisionLines(), std::vector<std::string>{" 1200.0"});
    EXPECT_EQ(typing.ModuleTexts(), std::vector<std::string>{"910"});  // listed once kept
    typing.Close();
    // Closing keeps the pending type and makes it current at index 1, behind 910.
    EXPECT_EQ(g.plan.grid.CurGridType, 1);
    EXPECT_EQ(g.plan.grid.SnapStep, 1200.0);
    EXPECT_GE(g.plan.grid.GridTypes.size(), 3u);  // the spare record stays

    // An existing module drops the pending type; text that is no number beeps and changes nothing.
    GridFixture h({Type(910, {1}), Type(1000, {1})});
    shell::GridTable& back = h.Open();
    // "12" starts a pending type, which "1000" then drops for the existing type at index 1, so the
    // count is 2 again.
    back.Typed("12");
    back.Typed("1000");
    EXPECT_FALSE(back.NewTypePending());
    EXPECT_EQ(h.plan.grid.GridTypeCount[0], 2);
    EXPECT_EQ(back.EditedType(), 1);
    back.Typed("1x");
    EXPECT_EQ(h.prompt.beeps, 1);
    EXPECT_EQ(back.EditedType(), 1);
}

TEST(GridTable, PitchLinesAreRightAlignedInSevenOrSixCharacters) {
    GridFixture f({Type(910, {1, 2, 3})});
    // The pitch is the module divided by the divisor, to one decimal: 910 / 3 gives 303.3. Three
    // lines are padded to seven characters, the eight lines below to six, where 910 / 8 = 113.75
    // shows as 113.8.
    EXPECT_EQ(f.Open().DivisionLines(), (std::vector<std::string>{"  910.0", "  455.0", "  303.3"}));
    GridFixture many({Type(910, {1, 2, 3, 4, 5, 6, 7, 8})});
    const std::vector<std::string> lines = many.Open().DivisionLines();
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines[0], " 910.0");
    EXPECT_EQ(lines[7], " 113.8");
}

TEST(GridTable, PressedDivisorsGoInOrderAndOnlyOnce) {
    GridFixture f({Type(910, {1, 2, 8})});
    shell::GridTable& table = f.Open();
    EXPECT_TRUE(table.Toggle(4, true));
    // 4 is inserted between 2 and 8 to keep the order. The last element lies beyond DivCount and
    // is no divisor in use.
    EXPECT_EQ(f.plan.grid.GridTypes[0].Divisors, (std::vector<int16_t>{1, 2, 4, 8, 1000}));
    EXPECT_EQ(f.plan.grid.GridTypes[0].DivCount, 4);
    table.Toggle(4, true);
    EXPECT_EQ(f.plan.grid.GridTypes[0].DivCount, 4);
    table.Toggle(10, true);
    EXPECT_EQ(f.plan.grid.GridTypes[0].DivCount, 5);
    const std::vector<bool> pressed = table.PressedToggles();
    // Toggles are indexed from 0, so divisor n is at n - 1: 4, 8 and 10 are pressed and 3 is not.
    EXPECT_TRUE(pressed[3] && pressed[7] && pressed[9] && !pressed[2]);
    // Three presses gave three bumps: the repeated 4 counts although it added no divisor.
    EXPECT_EQ(f.Stamp(), 3);
}

TEST(GridTable, ReleasingTheLastSubdivisionAsksOrRefuses) {
    // Other types present: the question; No keeps the divisor 1 whichever was released.
    GridFixture f({Type(910, {3}), Type(1000, {1})});
    shell::GridTable& table = f.Open();
    f.prompt.answers = {Answer::No};
    // The released divisor was 3, yet after No the type holds divisor 1, so it is never left
    // without a subdivision.
    EXPECT_TRUE(table.Toggle(3, false));
    ASSERT_EQ(f.prompt.shown.size(), 1u);
    EXPECT_EQ(f.prompt.shown[0].text, "ﾓｼﾞｭｰﾙ：910を削除しますか");
    EXPECT_EQ(f.prompt.shown[0].buttons, platform::PromptButtons::YesNo);
    EXPECT_EQ(f.plan.grid.GridTypes[0].DivCount, 1);
    EXPECT_EQ(f.plan.grid.GridTypes[0].Divisors[0], 1);

    // Yes on the current type: the type at its index becomes current with its first subdivision.
    f.prompt.answers = {Answer::Yes};
    table.Toggle(1, false);
    // Type 910 is gone and 1000 has moved down to index 0, which is why the current index stays 0
    // while the module changes.
    EXPECT_EQ(f.plan.grid.GridTypeCount[0], 1);
    EXPECT_EQ(f.plan.grid.CurGridType, 0);
    EXPECT_EQ(f.plan.grid.GridModule, 1000);
    EXPECT_TRUE(table.View().redraw);
    EXPECT_TRUE(table.View().refillModules);
    EXPECT_EQ(table.ModuleTexts(), std::vector<std::string>{"1000"});

    // The only type's only subdivision: refused, the toggle goes back.
    EXPECT_FALSE(table.Toggle(1, false));
    EXPECT_EQ(f.prompt.shown.back().text,
              "このデータがなくなるとグリッドが表示できなくなるので削除できません");
    EXPECT_EQ(f.prompt.shown.back().icon, platform::PromptIcon::Error);
    EXPECT_EQ(f.plan.grid.GridTypes[0].DivCount, 1);
}

TEST(GridTable, RemovingAnotherTypeKeepsTheCurrentOne) {
    // The current type is the one at index 2, module 1000.
    GridFixture f({Type(455, {1}), Type(910, {1}), Type(1000, {1, 2})}, 2);
    shell::GridTable& table = f.table;
    // Open() would choose the current type; here entry 0 is edited while 1000 stays current.
    table.ChooseEntry(0);
    f.prompt.answers = {Answer::Yes};
    table.Toggle(1, false);
    // Removing entry 0 shifts the rest down, so the index goes from 2 to 1 to stay on module 1000.
    // The current grid has not changed, hence no redraw.
    EXPECT_EQ(f.plan.grid.CurGridType, 1);
    EXPECT_EQ(f.plan.grid.GridTypes[1].BaseSize, 1000);
    EXPECT_FALSE(table.View().redraw);
}

TEST(GridTable, BasePointsAreAddedAndRemovedByClickingThem) {
    GridFixture f({Type(910, {1}, {{0, 0}, {100, 0}, {200, 0}})});
    shell::GridTable& table = f.Open();
    // The point at the origin cannot be removed: clicking it only beeps.
    table.SetNewBase({0, 0});
    EXPECT_EQ(f.prompt.beeps, 1);
    f.prompt.answers = {Answer::No};
    table.SetNewBase({200, 0});
    // The question names the point by its index, where 0 is the origin.
    EXPECT_EQ(f.prompt.shown.back().text, "2を削除しますか");
    EXPECT_EQ(f.plan.grid.GridTypes[0].OriginCount, 3);
    f.prompt.answers = {Answer::Yes};
    table.SetNewBase({200, 0});
    EXPECT_EQ(f.plan.grid.GridTypes[0].OriginCount, 2);
    // No base point lies here, so one is added. It takes index 2, freed by the removal, and Close
    // makes it the grid origin once it is chosen.
    table.SetNewBase({300, 300});
    EXPECT_EQ(table.BasePointLines(), (std::vector<std::string>{"原点", "1", "2"}));
    table.ChooseBasePoint(2);
    table.Close();
    EXPECT_EQ(f.plan.grid.GridOrigin, (Point{300, 300}));
    EXPECT_EQ(f.Stamp(), 5);
}

// The result is the replacement text, or empty when the text can stay. No number gives 1000, 50 is
// raised to 100, 2500 is lowered to 2000, and 1820 needs no repair.
TEST(GridTable, ConfirmRepairsTheModuleText) {
    using Texts = std::vector<std::string>;
    EXPECT_EQ(shell::GridTable::RepairedModuleTexts("abc"), Texts{"1000"});
    EXPECT_EQ(shell::GridTable::RepairedModuleTexts("50"), Texts{"100"});
    EXPECT_EQ(shell::GridTable::RepairedModuleTexts("2500"), Texts{"2000"});
    EXPECT_EQ(shell::GridTable::RepairedModuleTexts("1820"), Texts{});
}

}  // namespace
