/*
 * Builds the ground, a porch post, room slabs and foundation strips into an empty scene and checks
 * their corners, textures and marks. Each builder takes the shared environment, which leads
 * through the scene builds to the scene and its plan; heights come from the plan's building data.
 * SetPartSource is called before a builder where the marks must name the element the faces belong
 * to. Faces enter in a set order, so the tests find them by their offset from PlaneBase.
 */
#include "threed/model/part_builders.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "model/element_store.h"
#include "model/records/kind_records.h"
#include "model/textures/texture_marks.h"
#include "support/slot_number_textures.h"
#include "threed/model/scene_builds.h"

namespace {

using model::Point;
using model::ScenePoint;
using model::Vertex3;
using threed::Plane3;
using threed::Scene;

// Textures named by their slot, 256 x 256 each; foundation top 400, eaves of floor 1 at 2800.
struct PartFixture {
    PartFixture() {
        testing_support::FillLoadedTextures(plan, 30);
        testing_support::NameSurfaceTexturesBySlot(plan);
        plan.BukkenData.Kiso = 400;
        plan.BukkenData.Noki1 = 2800;
        plan.BukkenData.DouHeight = 0;
    }
    // Keeps the plane's own corner order, so comparing the result with a list checks the winding
    // as well as the positions.
    std::vector<Vertex3> Corners(int32_t plane) const {
        std::vector<Vertex3> v;
        const Plane3& p = scene.PlaneAt(plane);
        for (int16_t k = 0; k < p.CornerCount; ++k)
            v.push_back(scene.VertexAt(p.VertexIndices[static_cast<size_t>(k)]));
        return v;
    }
    // Model faces start at PlaneBase, so the planes below it are not counted.
    int32_t Faces() const { return scene.PlaneCount - Scene::PlaneBase; }
    // The marks live in the plan, not in the scene; the plane holds only an index to its mark.
    const model::TextureMark& MarkOf(int32_t plane) const {
        return plan.textureMarks.TextureMarks[static_cast<size_t>(scene.PlaneAt(plane).MarkIndex)];
    }
    // Each of these takes the earlier ones as arguments, from plan to scene to builds to env, so
    // the declaration order has to stay.
    model::Plan plan;
    Scene scene{plan};
    testing_support::SlotNumberTextures textures;
    threed::SceneBuilds builds{scene, textures};
    // The 60 is the half wall thickness, by which slabs grow and from which the foundation's width
    // follows.
    threed::PartBuildEnv env{builds, 60, false};
};

TEST(PartBuilders, TheGroundReachesFifteenHundredBeyondTheSceneOrIsNotLaidOnAnEmptyOne) {
    PartFixture f;
    threed::MakeGround3D(f.env);
    EXPECT_EQ(f.Faces(), 0);
    EXPECT_EQ(f.scene.VertexCount, 0);

    // An upright-standing extent of x 0 to 10000 and z 0 to 8000; with 1500 on every side the
    // ground runs from -1500 to 11500 and from -1500 to 9500.
    const std::array<ScenePoint, 4> house{ScenePoint{0, 0, 0}, ScenePoint{0, 3000, 0},
                                          ScenePoint{10000, 3000, 8000}, ScenePoint{10000, 0, 8000}};
    ASSERT_NE(f.builds.AddPolygonFace(house, 3), -1);
    threed::MakeGround3D(f.env);
    ASSERT_EQ(f.Faces(), 2);
    const int32_t g = Scene::PlaneBase + 1;
    EXPECT_EQ(f.Corners(g), (std::vector<Vertex3>{
                                {-1500, 0, -1500}, {-1500, 0, 9500}, {11500, 0, 9500}, {11500, 0, -1500}}));
    const Plane3& p = f.scene.PlaneAt(g);
    // 491520 / 32768 = 15 mm to a texel.
    EXPECT_EQ(p.TexelSizeU, 491520);
    EXPECT_EQ(p.TexelSizeV, 491520);
    EXPECT_EQ(p.TextureOffsetV, 10000);
    EXPECT_EQ(p.TextureIndex, threed::kJimenSlot);
    // No part source was set in this test, so the mark names no element.
    EXPECT_EQ(f.MarkOf(g).PartSource, -1);
    EXPECT_EQ(f.MarkOf(g).PartKind, threed::PartKindGround);
    EXPECT_EQ(f.MarkOf(g).PartSerial, 0);
}

TEST(PartBuilders, APorchPostStandsOnItsFoundationBlockUpToTwentyAboveTheRoofOrTheEaves) {
    struct Case {
        const char* name;
        bool roof;
        int16_t band;
        int32_t top;
        int16_t slot;
    };
    // The top is 2800 + 20 = 2820 at the eaves and 2800 + 500 + 20 = 3320 under the roof. A band
    // changes only the texture of the post, not its height.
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
            // The outline has to contain the post's point 0,0 for the roof to count there.
            f.plan.elements.WritePoints(face) = {Point{-1000, -1000}, Point{1000, -1000}, Point{1000, 1000},
                                                 Point{-1000, 1000}};
            e.KindIndex = model::NewYaneFaceRecord(f.plan);
            model::YaneFaceRecord& r = f.plan.records.YaneFaceRecords[e.KindIndex];
            // Element and record point at each other: KindIndex leads to the record and Owner
            // leads back.
            r.Owner = face;
            r.BaseLine = {Point{-1000, -1000}, Point{1000, -1000}};
            r.BaseHeight = 500;
            // The plane reads height - 500 = 0, the same level everywhere and equal to BaseHeight.
            r.Plane = {0, 1, 0, -500};
        }
        f.builds.SetPartSource(model::ElementIndex{3});
        threed::MakePorchHasira3D(f.plan, f.env, Point{0, 0});
        // Four sides for the block and then four for the post; neither box gets a top or a bottom.
        ASSERT_EQ(f.Faces(), 8);
        const std::vector<Vertex3> block = f.Corners(Scene::PlaneBase);
        EXPECT_EQ(block,
                  (std::vector<Vertex3>{{-55, 0, -55}, {-55, 0, 55}, {-55, 400, 55}, {-55, 400, -55}}));
        EXPECT_EQ(f.scene.PlaneAt(Scene::PlaneBase).TextureIndex, threed::kKisoSlot);
        const int32_t post = Scene::PlaneBase + 4;
        // Corners 0 and 1 of a side are its lower ones and 2 and 3 its upper ones, so the post
        // starts at 400, where the block ends.
        EXPECT_EQ(f.Corners(post)[0].height, 400);
        EXPECT_EQ(f.Corners(post)[2].height, c.top);
        EXPECT_EQ(f.scene.PlaneAt(post).TextureIndex, c.slot);
        EXPECT_EQ(f.scene.PlaneAt(post).TexelSizeU, 131072) << "4 mm texels, not millimetres";
        // The serial runs on from the block into the post, 1 to 8, so it tells apart sides of the
        // same kind and source.
        for (int32_t k = 0; k < 8; ++k) {
            EXPECT_EQ(f.MarkOf(Scene::PlaneBase + k).PartKind, threed::PartKindBoxSide);
            EXPECT_EQ(f.MarkOf(Scene::PlaneBase + k).PartSerial, k + 1);
            EXPECT_EQ(f.MarkOf(Scene::PlaneBase + k).PartSource, 3);
        }
    }
}

TEST(PartBuilders, SlabsRiseFromTheirOutlineAndTheAlternativeBuildLeavesTopAndBottomAtOneHeight) {
    const std::vector<Point> square{{0, 0}, {3000, 0}, {3000, 2000}, {0, 2000}};
    {
        PartFixture f;
        const model::ElementIndex room = model::NewElement(f.plan, model::LayerRoom1);
        f.builds.SetPartSource(room);
        // The texture is passed by name. The fixture names textures by their slot, so "6" is found
        // in slot 6.
        threed::MakeRoomSlab3D(f.plan, f.env, square, 0, 300, "6", false);
        ASSERT_EQ(f.Faces(), 6);
        for (int32_t k = 0; k < 4; ++k)
            EXPECT_EQ(f.MarkOf(Scene::PlaneBase + k).PartKind, threed::PartKindSlabSide);
        // The sides come first, one for each edge of the outline, then the top and the bottom.
        const int32_t top = Scene::PlaneBase + 4, bottom = Scene::PlaneBase + 5;
        EXPECT_EQ(f.MarkOf(top).PartKind, threed::PartKindSlabTop);
        EXPECT_EQ(f.MarkOf(bottom).PartKind, threed::PartKindSlabBottom);
        EXPECT_EQ(f.scene.PlaneAt(top).TextureIndex, 6);
        EXPECT_EQ(f.scene.PlaneAt(bottom).TextureIndex, threed::kGaiheki1Slot);
        EXPECT_EQ(f.scene.PlaneAt(top).TexelSizeV, threed::kSlabTexelSize);
        EXPECT_GT(f.scene.PlaneAt(top).NormalY, 0.99) << "the top faces up";
        EXPECT_LT(f.scene.PlaneAt(bottom).NormalY, -0.99);
        for (const Vertex3& v : f.Corners(top)) EXPECT_EQ(v.height, 300);
        // Grown by the half wall: the porch reaches under the walls to their outer faces.
        for (const Vertex3& v : f.Corners(top)) {
            EXPECT_TRUE(v.x == -60 || v.x == 3060) << v.x;
            EXPECT_TRUE(v.z == -60 || v.z == 2060) << v.z;
        }
    }
    {
        PartFixture f;
        f.env.AboSwitch = true;
        f.builds.SetPartSource(model::NewElement(f.plan, model::LayerRoom1));
        // The switch leaves out the four sides and puts both remaining faces at the first height
        // given, 250.
        threed::MakeRoomSlab3D(f.plan, f.env, square, 250, 300, "6", false);
        ASSERT_EQ(f.Faces(), 2);
        for (const Vertex3& v : f.Corners(Scene::PlaneBase)) EXPECT_EQ(v.height, 250);
        for (const Vertex3& v : f.Corners(Scene::PlaneBase + 1)) EXPECT_EQ(v.height, 250);
    }
    {
        PartFixture f;
        const model::ElementIndex room = model::NewElement(f.plan, model::LayerRoom1);
        // With these two bits set in SubType and true as the last argument, the builder adds
        // nothing at all.
        f.plan.elements.At(room).SubType = 0x80 | 0x200;
        f.builds.SetPartSource(room);
        threed::MakeRoomSlab3D(f.plan, f.env, square, 0, 300, "6", true);
        EXPECT_EQ(f.Faces(), 0);
    }
}

TEST(PartBuilders, FoundationStripsFitTheirTextureOnceUpToTheFoundationTop) {
    PartFixture f;
    f.builds.SetPartSource(model::ElementIndex{4});
    threed::MakeKiso3D(f.plan, f.env, std::vector<Point>{{0, 0}, {1000, 0}});
    ASSERT_EQ(f.Faces(), 4);
    int32_t minX = 0, maxX = 0;
    for (int32_t k = 0; k < 4; ++k) {
        const int32_t plane = Scene::PlaneBase + k;
        const Plane3& p = f.scene.PlaneAt(plane);
        EXPECT_EQ(p.TextureIndex, threed::kKisoSlot);
        EXPECT_EQ(p.TextureOffsetV, 400);
        // 400 x 32768 / 255 = 51400.8, rounded to 51401.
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
    EXPECT_EQ(maxX, 1055);

    PartFixture g;
    // A strip of no length and a single point have no direction to build along, so both are passed
    // over without a face.
    threed::MakeKiso3D(g.plan, g.env, std::vector<Point>{{0, 0}, {0, 0}});
    threed::MakeKiso3D(g.plan, g.env, std::vector<Point>{{0, 0}});
    EXPECT_EQ(g.Faces(), 0);
    // Four points also give four faces in all, not four for each segment.
    threed::MakeKiso3D(g.plan, g.env, std::vector<Point>{{0, 0}, {4000, 0}, {4000, 3000}, {0, 3000}});
    EXPECT_EQ(g.Faces(), 4);
}

}  // namespace
