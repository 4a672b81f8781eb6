/*
 * Checks the heights of floors and the mapping between floors, layers and elements. The heights
 * come from the levels in the plan's BukkenData, and the layer functions turn a floor into its
 * room, tategu or gaisyu layer and back. The roof test joins both: an element's floor supplies the
 * level to which its plane's height is added.
 */
#include "model/floor_levels.h"

#include <gtest/gtest.h>

#include "model/plan.h"
#include "model/records/kind_records.h"

namespace {

using namespace model;

Plan LevelPlan() {
    Plan plan;
    plan.BukkenData.Kiso = 400;
    plan.BukkenData.Noki1 = 3400;
    plan.BukkenData.Noki2 = 6200;
    plan.BukkenData.Noki3 = 9000;
    plan.DodaiHeight = 105;
    return plan;
}

TEST(FloorLevels, LevelsHeightsAndFloorLevels) {
    const Plan plan = LevelPlan();
    struct Case {
        int16_t k;
        int32_t level, height, floorLevel;
    };
    // A height is the level less the one below: 3400 - 400 = 3000 for floor 1. The floor level is
    // the level below, and only floor 1 adds DodaiHeight: 400 + 105 = 505. Floor 4 has no level of
    // its own but still stands on 9000.
    const Case cases[] = {
        {-1, 0, 0, 0},         {0, 400, 400, 0}, {1, 3400, 3000, 505}, {2, 6200, 2800, 3400},
        {3, 9000, 2800, 6200}, {4, 0, 0, 9000},  {5, 0, 0, 0},
    };
    for (const Case& c : cases) {
        const FloorIndex k{c.k};
        EXPECT_EQ(GetKaiLevel(plan, k), c.level) << k;
        EXPECT_EQ(GetKaiHeight(plan, k), c.height) << k;
        EXPECT_EQ(GetKaiFloorLevel(plan, k), c.floorLevel) << k;
    }
}

TEST(FloorLevels, FractionalLevelsRoundHalfToEven) {
    Plan plan = LevelPlan();
    plan.BukkenData.Noki1 = 3400.5f;
    plan.BukkenData.Noki2 = 6201.5f;
    EXPECT_EQ(GetKaiLevel(plan, model::kFloor1), 3400);
    EXPECT_EQ(GetKaiLevel(plan, model::kFloor2), 6202);
    // Subtracting the rounded levels would give 6202 - 3400 = 2802, so the difference must be
    // taken before rounding.
    EXPECT_EQ(GetKaiHeight(plan, model::kFloor2), 2801);  // 2801.0 taken on the Single values
}

TEST(FloorLevels, FloorsMapToLayersAndBack) {
    struct Case {
        int16_t k, room, tategu, gaisyu;
    };
    // Floors 0 and -4 land on the layers of floor 3.
    for (const Case& c :
         {Case{1, 1, 4, 7}, Case{2, 2, 5, 8}, Case{3, 3, 6, 9}, Case{0, 3, 6, 9}, Case{-4, 3, 6, 9}}) {
        EXPECT_EQ(KaiToRoomLayer(FloorIndex{c.k}).value(), c.room);
        EXPECT_EQ(KaiToTateguLayer(FloorIndex{c.k}).value(), c.tategu);
        EXPECT_EQ(KaiToGaisyuLayer(FloorIndex{c.k}).value(), c.gaisyu);
    }
    const int16_t kaiOfLayer[] = {0, 1, 2, 3, 1, 2, 3, 1, 2, 3, 0, 1, 0, 0, 0, 0};
    for (int16_t layer = 0; layer < 16; ++layer)
        EXPECT_EQ(LayerToKai(LayerIndex{layer}).value(), kaiOfLayer[layer]) << layer;
    struct Move {
        int16_t layer, k, result;
    };
    // A layer moves within its own group of three, so 5 on floor 3 becomes 6; layers 10 and 11
    // belong to no group and stay.
    for (const Move& m : {Move{1, 2, 2}, Move{5, 3, 6}, Move{8, 1, 7}, Move{10, 1, 10}, Move{11, 2, 11}}) {
        EXPECT_EQ(LayerForKai(LayerIndex{m.layer}, FloorIndex{m.k}).value(), m.result)
            << m.layer << " to " << m.k;
    }
}

TEST(FloorLevels, ElementFloorComesFromTheLayerOrTheSubType) {
    Plan plan;
    struct Case {
        int16_t layer, subType, kai;
    };
    // Layers with a floor of their own ignore SubType, as LayerTategu2 does with 3; the roof
    // layers take the floor from it.
    for (const Case& c : {Case{LayerYane, 2, 2}, Case{LayerGaikou, 3, 1}, Case{LayerYaneParts, 3, 3},
                          Case{LayerTategu2, 3, 2}, Case{-1, 1, 1}}) {
        auto e = NewElement(plan, LayerIndex{c.layer});
        plan.elements.At(e).SubType = c.subType;
        EXPECT_EQ(ElementKai(plan, e), FloorIndex{c.kai}) << c.layer;
    }
    EXPECT_EQ(ElementKai(plan, kNoElement), kFoundation);
}

TEST(FloorLevels, RoofFaceHeightAddsTheFloorLevel) {
    Plan plan = LevelPlan();
    auto e = NewElement(plan, LayerYane);
    plan.elements.At(e).Flags = KindCode(KindYaneFace);
    plan.elements.At(e).SubType = 2;
    auto r = NewYaneFaceRecord(plan);
    plan.elements.At(e).KindIndex = r;
    // Height = -(a·x + c·y + d) / b: rises 0.4 per mm of y from 100 at y = 0.
    plan.records.YaneFaceRecords[r].Plane = {0.0, 1.0, -0.4, -100.0};
    // At y = 1000 the plane gives 0.4 * 1000 + 100 = 500. The 6200 is GetKaiLevel of floor 2, not
    // its GetKaiFloorLevel of 3400.
    EXPECT_EQ(YaneFaceHeightAt(plan, Point{500, 1000}, e), 6200 + 500);
}

}  // namespace
