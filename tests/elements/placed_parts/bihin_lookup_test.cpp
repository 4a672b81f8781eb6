/*
 * Checks how a fixture category is found or made by name in a plan's table, and how that table
 * grows. Tests that need records put them in through PlanWith, which takes each slot from
 * AllocBihin. Slots must come in rising order from 0, because a new category is looked for at the
 * index equal to the number of records already there.
 */
#include "elements/placed_parts/bihin_lookup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

model::BihinRecord Record(std::string name, int16_t code) {
    model::BihinRecord r;
    r.Name = std::move(name);
    r.Code = code;
    return r;
}

model::Plan PlanWith(const std::vector<model::BihinRecord>& records) {
    model::Plan plan;
    for (const model::BihinRecord& r : records)
        plan.bihin.BihinTable[static_cast<size_t>(fixtures::AllocBihin(plan))] = r;
    return plan;
}

// A new code is the highest one in the table plus one, but at least 200. A highest code of 150
// still gives 200, and 230 gives 231 although the lower 120 stands after it.
TEST(GetBihinCategoryID, NewCategoriesTakeTheNextCodeFromTwoHundred) {
    struct Case {
        std::vector<model::BihinRecord> table;
        int16_t expected;
    } cases[] = {
        {{}, 200},
        {{Record("流し", 150)}, 200},
        {{Record("流し", 230), Record("便器", 120)}, 231},
    };
    for (const Case& c : cases) {
        model::Plan plan = PlanWith(c.table);
        EXPECT_EQ(fixtures::GetBihinCategoryID(plan, "庭木"), c.expected);
        const model::BihinRecord& r = plan.bihin.BihinTable[c.table.size()];
        EXPECT_EQ(r.Name, "庭木");
        EXPECT_EQ(r.Symbol, "庭木");
        EXPECT_EQ(r.Part, "");
        EXPECT_EQ(r.Kind, fixtures::kBihinKindCategory);
        EXPECT_EQ(r.Param4, 3);
        EXPECT_EQ(r.Uses, 0);
        EXPECT_EQ(r.Height, 0);
        EXPECT_EQ((std::vector<int32_t>{r.Left, r.Top, r.Right, r.Bottom}),
                  (std::vector<int32_t>{0, 0, 1000, 1000}));
    }
}

TEST(GetBihinCategoryID, AKnownNameKeepsItsRecordAndCode) {
    model::Plan plan = PlanWith({Record("流し", 205)});
    EXPECT_EQ(fixtures::GetBihinCategoryID(plan, "流し"), 205);
    const int16_t first = fixtures::GetBihinCategoryID(plan, "庭木");
    EXPECT_EQ(fixtures::GetBihinCategoryID(plan, "庭木"), first);
    // One record came with the plan and one was made for the first 庭木; the repeated lookups added
    // none.
    EXPECT_EQ(plan.bihin.BihinCount, 2);
    // Names are compared exactly.
    EXPECT_EQ(fixtures::FindBihinByName(plan, "庭"), -1);
}

TEST(AllocBihin, GrowsByTenAndKeepsWhatItHolds) {
    model::Plan plan;
    for (int i = 0; i < 11; ++i) {
        const int16_t index = fixtures::AllocBihin(plan);
        EXPECT_EQ(index, i);
        plan.bihin.BihinTable[static_cast<size_t>(index)].Name = std::to_string(i);
    }
    // Ten slots do not hold the eleventh record, so the capacity steps to 20; the vector keeps one
    // element more than the capacity.
    EXPECT_EQ(plan.bihin.BihinCapacity, 20);
    EXPECT_EQ(plan.bihin.BihinTable.size(), 21u);
    EXPECT_EQ(fixtures::FindBihinByName(plan, "0"), 0);
    EXPECT_EQ(fixtures::FindBihinByName(plan, "10"), 10);
}

}  // namespace
