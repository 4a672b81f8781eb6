/*
 * Builds porch posts and foundation strips into a 3D scene and checks the faces that come out:
 * corners, texture slot, texel size and part marks. Each case starts from a fresh PartFixture,
 * puts its data into the plan, and only then calls the builder, which reads the plan and adds
 * planes from Scene::PlaneBase upward. The planes are read back by index, so the order in which a
 * builder adds its faces is part of what is pinned.
 */
#include "elements/walls/wall_parts_3d.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "model/element_store.h"
#include "model/records/kind_records.h"
#include "support/part_build_fixture.h"

namespace {

using model::Point;
using model::Vertex3;
using testing_support::PartFixture;
using threed::Plane3;
using threed::Scene;

TEST(WallParts3D, APorchPostStandsOnItsFoundationBlockUpToTwentyAboveTheRoofOrTheEaves) {
    struct Case {
        const char* name;
        bool roof;
        int16_t band;
        int32_t top;
        int16_t slot;
    };
    // The top is 20 over what the post meets: 2800 + 20 = 2820 at the eaves, and 2800 + 500 + 20 =
    // 3320 under the roof. The band changes the texture slot of the post but not its top.
    for (const Case& c : {Case{"no roof, no band", false, 0, 2820, threed::kGaiheki2Slot},
                          Case{"a flat roof 500 over the eaves", true, 0, 3320, threed::kGaiheki2Slot},
                          Case{"with a band", false, 900, 2820, threed::kGaiheki1Slot}}) {
        SCOPED_TRACE(c.name);
        PartFixture f;
        f.plan.BukkenData.DouHeight = c.band;
        if (c.roof) {
            const model::ElementIndex face = model::NewElement(f.plan, model::LayerYane);
            model::PlanElement& e = f.plan.elements.At(face);
            e.Flags = model::KindCode(model::KindYaneFace);
            e.SetSubTypeFloor(model::kFloor1);
            e.Count = 4;
            f.plan.elements.WritePoints(face) = {Point{-1000, -1000}, Point{1000, -1000}, Point{1000, 1000},
                                                 Point{-1000, 1000}};
            e.KindIndex = model::NewYaneFaceRecord(f.plan);
            model::YaneFaceRecord& r = f.plan.records.YaneFaceRecords[e.KindIndex];
            r.Owner = face;
            r.BaseLine = {Point{-1000, -1000}, Point{1000, -1000}};
            r.BaseHeight = 500;
            // The plane reads 1 * height - 500 = 0, so the face lies at 500 over the whole square,
            // in step with BaseHeight.
            r.Plane = {0, 1, 0, -500};
        }
        f.builds.SetPartSource(model::ElementIndex{3});
        walls::MakePorchHasira3D(f.plan, f.env, Point{0, 0});
        // Four sides of the block come first, then four of the post, and the marks below call all
        // eight box sides, so neither box has a top or bottom face.
        ASSERT_EQ(f.Faces(), 8);
        const std::vector<Vertex3> block = f.Corners(Scene::PlaneBase);
        EXPECT_EQ(block,
                  (std::vector<Vertex3>{{-55, 0, -55}, {-55, 0, 55}, {-55, 400, 55}, {-55, 400, -55}}));
        EXPECT_EQ(f.scene.PlaneAt(Scene::PlaneBase).TextureIndex, threed::kKisoSlot);
        const int32_t post = Scene::PlaneBase + 4;
        // Corners 0 and 2 are a lower and an upper one, as in the block's list above; the post
        // starts at 400, exactly where the block ends.
        EXPECT_EQ(f.Corners(post)[0].height, 400);
        EXPECT_EQ(f.Corners(post)[2].height, c.top);
        EXPECT_EQ(f.scene.PlaneAt(post).TextureIndex, c.slot);
        EXPECT_EQ(f.scene.PlaneAt(post).TexelSizeU, 131072) << "4 mm texels, not millimetres";
        for (int32_t k = 0; k < 8; ++k) {
            EXPECT_EQ(f.MarkOf(Scene::PlaneBase + k).PartKind, threed::PartKindBoxSide);
            EXPECT_EQ(f.MarkOf(Scene::PlaneBase + k).PartSerial, k + 1);
            EXPECT_EQ(f.MarkOf(Scene::PlaneBase + k).PartSource, 3);
        }
    }
}

TEST(WallParts3D, FoundationStripsFitTheirTextureOnceUpToTheFoundationTop) {
    PartFixture f;
    f.builds.SetPartSource(model::ElementIndex{4});
    walls::MakeKiso3D(f.plan, f.env, std::vector<Point>{{0, 0}, {1000, 0}});
    ASSERT_EQ(f.Faces(), 4);
    int32_t minX = 0, maxX = 0;
    for (int32_t k = 0; k < 4; ++k) {
        const int32_t plane = Scene::PlaneBase + k;
        const Plane3& p = f.scene.PlaneAt(plane);
        EXPECT_EQ(p.TextureIndex, threed::kKisoSlot);
        EXPECT_EQ(p.TextureOffsetV, 400);
        // In the scale where 4 mm is 131072, one millimetre is 32768, and 400 * 32768 / 255 =
        // 51400.8 rounds to 51401.
        EXPECT_EQ(p.TexelSizeV, 51401) << "400 mm over 255 texel steps";
        EXPECT_EQ(f.MarkOf(plane).PartKind, threed::PartKindKiso);
        for (const Vertex3& v : f.Corners(plane)) {
            EXPECT_TRUE(v.height == 0 || v.height == 400);
            minX = std::min(minX, v.x);
            maxX = std::max(maxX, v.x);
        }
        EXPECT_GT(p.NormalX * p.NormalX + p.NormalZ * p.NormalZ, 0.99) << "upright";
    }
    // Half the wall less 5 beyond both ends, a half added and truncated.
    EXPECT_EQ(minX, -54);
    // The strip reaches 55 past each end. With the half added, -55 becomes -54.5 and truncates to
    // -54, while 1055.5 truncates to 1055, so the two ends differ by one.
    EXPECT_EQ(maxX, 1055);

    PartFixture g;
    walls::MakeKiso3D(g.plan, g.env, std::vector<Point>{{0, 0}, {0, 0}});
    walls::MakeKiso3D(g.plan, g.env, std::vector<Point>{{0, 0}});
    EXPECT_EQ(g.Faces(), 0);
    walls::MakeKiso3D(g.plan, g.env, std::vector<Point>{{0, 0}, {4000, 0}, {4000, 3000}, {0, 3000}});
    EXPECT_EQ(g.Faces(), 4);
}

}  // namespace
