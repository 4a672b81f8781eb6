#include "model/sheet_layer_slots.h"

#include <gtest/gtest.h>

namespace {

using namespace model;

TEST(SheetLayerSlots, ReusesTheLowestFreeSlotAndGrowsByThree) {
    SheetStore s;
    for (int i = 0; i < 3; ++i) EXPECT_EQ(NewSheetLayer(s, "p" + std::to_string(i)), i);
    EXPECT_EQ(s.LayerTable.Capacity, 3);
    EXPECT_EQ(NewSheetLayer(s, "p3"), 3);
    EXPECT_EQ(s.LayerTable.Capacity, 6);
    ReleaseSheetLayer(s, 2);
    ReleaseSheetLayer(s, 1);
    EXPECT_EQ(NewSheetLayer(s, "again"), 1);
    EXPECT_EQ(s.LayerTable.Count, 4);
    const SheetLayer& l = s.LayerTable.Layers[1];
    EXPECT_EQ(l.Scale, 1.0f);
    EXPECT_EQ(l.UseCount, 1);
    EXPECT_EQ(l.Count, 0);
}

TEST(SheetLayerSlots, ReleaseCountsUsesAndClearsTheCurrentLayer) {
    SheetStore s;
    int16_t a = NewSheetLayer(s, ":b201");
    s.LayerTable.Layers[a].UseCount = 2;
    SetCurSheetLayer(s, a);
    ReleaseSheetLayer(s, a);
    EXPECT_EQ(GetCurSheetLayer(s), a);
    EXPECT_EQ(FindSheetLayer(s, ":b201"), a);
    ReleaseSheetLayer(s, a);
    EXPECT_EQ(GetCurSheetLayer(s), -1);
    EXPECT_EQ(FindSheetLayer(s, ":b201"), -1);
    EXPECT_EQ(s.LayerTable.Layers[a].Name, ":b201");
    ReleaseSheetLayer(s, a);  // already free: nothing happens
    ReleaseSheetLayer(s, -1);
    EXPECT_EQ(s.LayerTable.Layers[a].UseCount, 0);
}

TEST(SheetLayerSlots, FindIsExactAndLowestFirst) {
    SheetStore s;
    EXPECT_EQ(FindSheetLayer(s, "用紙"), -1);
    int16_t a = FindOrAddSheetLayer(s, "敷地図", 0.01f);
    int16_t b = NewSheetLayer(s, "敷地図");
    EXPECT_EQ(FindSheetLayer(s, "敷地図"), a);
    EXPECT_NE(a, b);
    s.LayerTable.Layers[a].Scale = 0.02f;
    EXPECT_EQ(FindOrAddSheetLayer(s, "敷地図", 0.5f), a);
    EXPECT_EQ(s.LayerTable.Layers[a].Scale, 0.02f);
    EXPECT_EQ(FindSheetLayer(s, "敷地"), -1);
}

TEST(SheetLayerSlots, TempLayersAreNamedAfterTheirSlot) {
    SheetStore s;
    for (int i = 0; i < 4; ++i) NewSheetLayer(s, "x");
    ReleaseSheetLayer(s, 2);
    int16_t t = NewTempSheetLayer(s);
    EXPECT_EQ(t, 2);
    EXPECT_EQ(s.LayerTable.Layers[t].Name, "$$temp2$$");
    ReleaseSheetLayer(s, t);
    EXPECT_EQ(NewSheetLayer(s, "y"), 2);
}

}  // namespace
