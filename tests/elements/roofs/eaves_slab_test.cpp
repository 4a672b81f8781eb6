// The eaves slab cut back to the floor outline, with its serial order and the side left out along the
// eaves, the faces closing it up to the sloped underside along the wall, and the verge board's order.
#include "elements/roofs/eaves_slab.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "elements/roofs/roof_planes.h"
#include "support/roof_house_fixture.h"

namespace {

using model::Point;
using model::Vertex3;
using testing_support::RoofHouse;

struct SlabHouse : RoofHouse {
    SlabHouse() {
        outline = AddOutline(model::kFloor1, {{0, 0}, {9100, 0}, {9100, 7280}, {0, 7280}});
        face = Face({{-600, -600}, {9700, -600}, {9700, 3640}, {-600, 3640}}, {-600, -600}, {9700, -600}, 0.4,
                    {0, 3640}, 2, 150);
        builds.SetPartSource(origin);
    }
    void Slab(int32_t inner) {
        roofs::BuildNokiuraSlab(
            env, model::kFloor1, plan.elements.At(origin).KindIndex,
            {Point{-600, -600}, Point{9700, -600}, Point{9700, inner}, Point{-600, inner}}, 3550, 150);
    }
    model::ElementIndex face;
};

TEST(BuildNokiuraSlab, AStripOutsideTheOutlineKeepsItsCornersAndAllSidesButTheEaves) {
    SlabHouse f;
    f.Slab(-100);
    EXPECT_EQ(f.Kinds(), (std::vector<int16_t>{14, 14, 16, 16, 16}));
    const int32_t under = threed::Scene::PlaneBase;
    std::vector<Vertex3> c = f.Corners(under);
    ASSERT_EQ(c.size(), 4u);
    for (const Vertex3& v : c) EXPECT_EQ(v.height, 3400);
    EXPECT_EQ(f.scene.PlaneAt(under).TextureIndex, threed::kNokiuraSlot);
    EXPECT_EQ(f.scene.PlaneAt(under + 1).TextureIndex, roofs::kYaneSlot);
    EXPECT_GT(f.scene.PlaneAt(under + 1).NormalY, 0);
    for (const Vertex3& v : f.Corners(under + 1)) EXPECT_EQ(v.height, 3550);
    // No side runs along the eaves edge y = -600.
    for (int32_t side = under + 2; side < under + 5; ++side) {
        const std::vector<Vertex3> s = f.Corners(side);
        EXPECT_FALSE(s[0].z == -600 && s[3].z == -600);
        EXPECT_EQ(f.scene.PlaneAt(side).TextureIndex, roofs::kHanakakusiSlot);
    }
    for (int32_t i = 0; i < 5; ++i) EXPECT_EQ(f.MarkOf(under + i).PartSerial, i + 1);
}

TEST(BuildNokiuraSlab, AStripOverTheWallIsCutBackToTheOutline) {
    SlabHouse f;
    f.Slab(200);
    const std::vector<Vertex3> c = f.Corners(threed::Scene::PlaneBase);
    // Around the wall's corners the strip keeps its depth; between them its inner side is the wall line.
    ASSERT_EQ(c.size(), 8u);
    EXPECT_EQ(std::count(c.begin(), c.end(), Vertex3{0, 3400, 0}), 1);
    EXPECT_EQ(std::count(c.begin(), c.end(), Vertex3{9100, 3400, 0}), 1);
    EXPECT_TRUE(
        std::none_of(c.begin(), c.end(), [](const Vertex3& v) { return v.x > 0 && v.x < 9100 && v.z > 0; }));
}

TEST(BuildNokiuraSlab, TrianglesCloseTheSlabUpToTheUndersideAlongTheEavesBasesWall) {
    SlabHouse f;
    f.EavesBase(f.origin, {{0, 0}, {9100, 0}, {9100, 7280}, {0, 7280}}, 600);
    f.Slab(200);
    const std::vector<int16_t> kinds = f.Kinds();
    const auto walls = std::count(kinds.begin(), kinds.end(), threed::PartKindKabeFace);
    // The two end walls run downhill to the eaves where the underside meets the slab's top.
    EXPECT_EQ(walls, 2);
    // On the walls' outer faces, from the eaves line moved 150 / 0.4 uphill to the wall's corner, up to
    // the underside there (0.4 · 540 above the level, truncated); the wall emitter starts at the last
    // corner.
    std::vector<std::vector<Vertex3>> triangles;
    for (int32_t i = threed::Scene::PlaneBase; i < f.scene.PlaneCount; ++i)
        if (f.MarkOf(i).PartKind == threed::PartKindKabeFace) triangles.push_back(f.Corners(i));
    ASSERT_EQ(triangles.size(), 2u);
    EXPECT_EQ(triangles[0], (std::vector<Vertex3>{{-60, 3550, -225}, {-60, 3550, -60}, {-60, 3615, -60}}));
    EXPECT_EQ(triangles[1], (std::vector<Vertex3>{{9160, 3550, -60}, {9160, 3550, -225}, {9160, 3615, -60}}));
}

TEST(BuildKerabaBoard, ForwardReversesTheBoard) {
    std::vector<Vertex3> boards[2];
    for (const bool forward : {true, false}) {
        RoofHouse f;
        f.builds.SetPartSource(model::ElementIndex{3});
        roofs::BuildKerabaBoard(f.env, {0, 0}, {0, 2000}, 3550, 4350, forward, 600, 200 * std::sqrt(1.16),
                                150);
        ASSERT_EQ(f.Faces(), 1);
        EXPECT_EQ(f.MarkOf(threed::Scene::PlaneBase).PartKind, roofs::PartKindKeraba);
        boards[forward ? 0 : 1] = f.Corners(threed::Scene::PlaneBase);
    }
    ASSERT_EQ(boards[0].size(), 4u);
    // P0 where the edge has risen by the thickness, P1 the default thickness square below q, q, p.
    EXPECT_EQ(boards[0][0], (Vertex3{0, 3550, 539}));
    EXPECT_EQ(boards[0][2], (Vertex3{0, 4350, 2000}));
    EXPECT_EQ(boards[0][3], (Vertex3{0, 3550, 0}));
    std::reverse(boards[1].begin(), boards[1].end());
    EXPECT_EQ(boards[1], boards[0]);
}

}  // namespace
