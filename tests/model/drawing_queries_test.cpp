// The queries the plan drawing asks of the model: which wall lines are columns, a fixture code's
// catalogue kind, and a fixture's placed size.
#include <gtest/gtest.h>

#include "element_builders.h"
#include "model/plan.h"
#include "model/records/bihin_table.h"
#include "model/records/kabe_types.h"

namespace {

using namespace model;

TEST(IsHasiraKind, PorchColumnsAlwaysOtherColumnsUnlessPorchOnly) {
    for (int16_t type = -1; type <= 12; ++type) {
        const bool porch = type == KabeTypePorchHasira;
        const bool column = type >= KabeTypeToosiHasira2 && type <= KabeTypeToosiHasira;
        EXPECT_EQ(IsHasiraKind(type, HasiraQuery::AllColumns), porch || column) << type;
        EXPECT_EQ(IsHasiraKind(type, HasiraQuery::PorchOnly), porch) << type;
    }
}

TEST(BihinQueries, KindOfACodeAndPlacedSizeOfAnElement) {
    Plan plan;
    plan.bihin.BihinTable.resize(4);
    plan.bihin.BihinCount = 3;
    plan.bihin.BihinTable[0].Code = 150;  // a built-in code with an entry still counts as kind 0
    plan.bihin.BihinTable[0].Kind = 7;
    plan.bihin.BihinTable[1].Code = 205;
    plan.bihin.BihinTable[1].Kind = 1003;
    plan.bihin.BihinTable[2].Code = 230;
    plan.bihin.BihinTable[2].Kind = BihinKindText;
    plan.bihin.BihinTable[3].Code = 240;  // beyond the count
    plan.bihin.BihinTable[3].Kind = 9;
    EXPECT_EQ(GetBihinKindIndex(plan, 150), 0);
    EXPECT_EQ(GetBihinKindIndex(plan, 205), 1003);
    EXPECT_EQ(GetBihinKindIndex(plan, 230), BihinKindText);
    EXPECT_EQ(GetBihinKindIndex(plan, 240), 0);
    EXPECT_EQ(GetBihinKindIndex(plan, 999), 0);

    const auto placed = model_testing::AddElement(plan, LayerRoom1, KindBihin, {{0, 0}, {10, 0}}, 205);
    const auto r = NewBihinPlaceRecord(plan);
    plan.records.BihinPlaceRecords[r].Width = 800;
    plan.records.BihinPlaceRecords[r].Depth = -450;
    plan.elements.At(placed).KindIndex = r;
    const BihinPlacedSize size = GetBihinPlacedSize(plan, placed);
    EXPECT_EQ(size.width, 800);
    EXPECT_EQ(size.depth, -450);
    // No record, or an index outside the table: the catalogue size.
    for (int16_t index : {int16_t{-1}, int16_t{4000}}) {
        plan.elements.At(placed).KindIndex = RecordIndex{index};
        EXPECT_EQ(GetBihinPlacedSize(plan, placed).width, 0);
        EXPECT_EQ(GetBihinPlacedSize(plan, placed).depth, 0);
    }
}

}  // namespace
