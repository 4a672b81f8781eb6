/*
 * Checks how a fixture code is looked up in the plan's table, how its uses are counted, and when
 * an element counts as a text. CatalogPlan gives each test its own small table, which the test
 * changes through ChangeBihinUseCount and then reads back. The count is tied to the sheet: the
 * symbol layer named after the code goes when the last use goes.
 */
#include "model/records/bihin_table.h"

#include <gtest/gtest.h>

#include "model/plan.h"
#include "model/sheet_layer_slots.h"

namespace {

using namespace model;

Plan CatalogPlan() {
    Plan plan;
    // Capacity 10 goes with 11 records, slots 0 to 10. Only the first BihinCount of them are
    // entries, so slot 3 holds a code that lookups must pass over.
    plan.bihin.BihinTable.resize(11);
    plan.bihin.BihinCapacity = 10;
    plan.bihin.BihinCount = 3;
    plan.bihin.BihinTable[0].Code = 15;  // a built-in outline
    plan.bihin.BihinTable[1].Code = 205;
    plan.bihin.BihinTable[2].Code = 230;
    plan.bihin.BihinTable[2].Kind = BihinKindText;
    plan.bihin.BihinTable[3].Code = 240;  // beyond the count: not in the table
    return plan;
}

TEST(BihinTable, UsesCountUpAndDownAndTheLastReleasesTheSymbol) {
    Plan plan = CatalogPlan();
    const model::SheetLayerIndex symbol = NewSheetLayer(plan.sheet, ":b205");
    ChangeBihinUseCount(plan, 205, BihinUse::Add);
    ChangeBihinUseCount(plan, 205, BihinUse::Add);
    EXPECT_EQ(plan.bihin.BihinTable[1].Uses, 2);
    ChangeBihinUseCount(plan, 205, BihinUse::Remove);
    EXPECT_EQ(FindSheetLayer(plan.sheet, ":b205"), symbol);
    ChangeBihinUseCount(plan, 205, BihinUse::Remove);
    EXPECT_EQ(plan.bihin.BihinTable[1].Uses, 0);
    EXPECT_EQ(FindSheetLayer(plan.sheet, ":b205"), model::kNoSheetLayer);
    // At 0 a removal leaves 0 and releases no layer that a drawing has built again meanwhile.
    const model::SheetLayerIndex rebuilt = NewSheetLayer(plan.sheet, ":b205");
    ChangeBihinUseCount(plan, 205, BihinUse::Remove);
    EXPECT_EQ(plan.bihin.BihinTable[1].Uses, 0);
    EXPECT_EQ(FindSheetLayer(plan.sheet, ":b205"), rebuilt);
}

TEST(BihinTable, TextsLowCodesAndUnknownCodesAreNotCounted) {
    Plan plan = CatalogPlan();
    for (int16_t code : {-1, 15, 199, 230, 240, 999}) {
        ChangeBihinUseCount(plan, code, BihinUse::Add);
        ChangeBihinUseCount(plan, code, BihinUse::Add);
    }
    // The loop covers all 11 records, so a count written to slot 3, past the three entries, would
    // show as well.
    for (const BihinRecord& r : plan.bihin.BihinTable) EXPECT_EQ(r.Uses, 0) << r.Code;
    EXPECT_EQ(FindBihinByCode(plan, 230), 2);
    EXPECT_EQ(FindBihinByCode(plan, 240), -1);
}

TEST(BihinTable, ATextIsAFixtureElementWhoseCodeIsOfTheTextKind) {
    Plan plan = CatalogPlan();
    struct Case {
        int16_t flags, subType;
        bool text;
    };
    // Selection does not matter but hiding does, and code 777 has no entry to take a kind from.
    for (const Case& c :
         {Case{KindCode(KindBihin), 230, true}, Case{KindCode(KindBihin) | FlagSelected, 230, true},
          Case{KindCode(KindBihin) | FlagHidden, 230, false}, Case{KindCode(KindBihin), 205, false},
          Case{KindCode(KindRoom), 230, false}, Case{KindCode(KindBihin), 777, false}}) {
        auto e = NewElement(plan, LayerRoom1);
        plan.elements.At(e).Flags = c.flags;
        plan.elements.At(e).SubType = c.subType;
        EXPECT_EQ(IsTextBihin(plan, e), c.text) << c.flags << " " << c.subType;
    }
    EXPECT_FALSE(IsTextBihin(plan, kNoElement));
}

}  // namespace
