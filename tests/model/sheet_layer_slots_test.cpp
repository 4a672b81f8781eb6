/*
 * Exercises the slot table behind sheet layers: taking a slot, counting its uses, freeing it and
 * finding a layer by name. Each test starts from an empty SheetStore, drives it through free
 * functions and then reads LayerTable directly. A slot is live while its UseCount is above zero;
 * freeing leaves the entry in place, so the other layers keep their indices.
 */
#include "model/sheet_layer_slots.h"

#include <gtest/gtest.h>

namespace {

using namespace model;

TEST(SheetLayerSlots, ReusesTheLowestFreeSlotAndGrowsByThree) {
    SheetStore s;
    for (int16_t i = 0; i < 3; ++i)
        EXPECT_EQ(NewSheetLayer(s, "p" + std::to_string(i)), model::SheetLayerIndex{i});
    EXPECT_EQ(s.LayerTable.Capacity, 3);
    EXPECT_EQ(NewSheetLayer(s, "p3"), model::SheetLayerIndex{3});
    EXPECT_EQ(s.LayerTable.Capacity, 6);
    ReleaseSheetLayer(s, model::SheetLayerIndex{2});
    ReleaseSheetLayer(s, model::SheetLayerIndex{1});
    EXPECT_EQ(NewSheetLayer(s, "again"), model::SheetLayerIndex{1});
    // Count is a high-water mark, not the number of live layers: slot 2 is still free here, yet
    // the table counts 4.
    EXPECT_EQ(s.LayerTable.Count, 4);
    const SheetLayer& l = s.LayerTable.Layers[1];
    EXPECT_EQ(l.Scale, 1.0f);
    EXPECT_EQ(l.UseCount, 1);
    EXPECT_EQ(l.Count, 0);
}

TEST(SheetLayerSlots, ReleaseCountsUsesAndClearsTheCurrentLayer) {
    SheetStore s;
    model::SheetLayerIndex a = NewSheetLayer(s, ":b201");
    s.LayerTable.At(a).UseCount = 2;
    SetCurSheetLayer(s, a);
    ReleaseSheetLayer(s, a);
    EXPECT_EQ(GetCurSheetLayer(s), a);
    EXPECT_EQ(FindSheetLayer(s, ":b201"), a);
    ReleaseSheetLayer(s, a);
    EXPECT_EQ(GetCurSheetLayer(s), model::kNoSheetLayer);
    EXPECT_EQ(FindSheetLayer(s, ":b201"), model::kNoSheetLayer);
    // The freed slot keeps its name, so the search just above must have rejected it by its use
    // count.
    EXPECT_EQ(s.LayerTable.At(a).Name, ":b201");
    ReleaseSheetLayer(s, a);  // already free: nothing happens
    ReleaseSheetLayer(s, model::kNoSheetLayer);
    EXPECT_EQ(s.LayerTable.At(a).UseCount, 0);
}

TEST(SheetLayerSlots, FindIsExactAndLowestFirst) {
    SheetStore s;
    EXPECT_EQ(FindSheetLayer(s, "用紙"), model::kNoSheetLayer);
    model::SheetLayerIndex a = FindOrAddSheetLayer(s, "敷地図", 0.01f);
    model::SheetLayerIndex b = NewSheetLayer(s, "敷地図");
    EXPECT_EQ(FindSheetLayer(s, "敷地図"), a);
    EXPECT_NE(a, b);
    s.LayerTable.At(a).Scale = 0.02f;
    // A hit ignores the scale argument: the stored 0.02 stays and 0.5 is dropped.
    EXPECT_EQ(FindOrAddSheetLayer(s, "敷地図", 0.5f), a);
    EXPECT_EQ(s.LayerTable.At(a).Scale, 0.02f);
    EXPECT_EQ(FindSheetLayer(s, "敷地"), model::kNoSheetLayer);
}

TEST(SheetLayerSlots, TempLayersAreNamedAfterTheirSlot) {
    SheetStore s;
    for (int i = 0; i < 4; ++i) NewSheetLayer(s, "x");
    ReleaseSheetLayer(s, model::SheetLayerIndex{2});
    model::SheetLayerIndex t = NewTempSheetLayer(s);
    EXPECT_EQ(t, model::SheetLayerIndex{2});
    EXPECT_EQ(s.LayerTable.At(t).Name, "$$temp2$$");
    ReleaseSheetLayer(s, t);
    EXPECT_EQ(NewSheetLayer(s, "y"), model::SheetLayerIndex{2});
}

}  // namespace
