/*
 * Builds room slabs as 3D faces from an outline and two heights, then reads the faces back from
 * the scene. Each block uses a new fixture, so its face count starts at zero, and names the source
 * element before the slab is made. The blocks cover the full slab, the flat build under AboSwitch,
 * and a room whose type bits suppress the slab.
 */
#include "elements/rooms/room_slab_3d.h"

#include <gtest/gtest.h>

#include <vector>

#include "model/element_store.h"
#include "support/part_build_fixture.h"

namespace {

using model::Point;
using model::Vertex3;
using testing_support::PartFixture;
using threed::Plane3;
using threed::Scene;

TEST(RoomSlab3D, SlabsRiseFromTheirOutlineAndTheAlternativeBuildLeavesTopAndBottomAtOneHeight) {
    const std::vector<Point> square{{0, 0}, {3000, 0}, {3000, 2000}, {0, 2000}};
    {
        PartFixture f;
        const model::ElementIndex room = model::NewElement(f.plan, model::LayerRoom1);
        f.builds.SetPartSource(room);
        rooms::MakeRoomSlab3D(f.plan, f.env, square, 0, 300, "6", false);
        ASSERT_EQ(f.Faces(), 6);
        // The faces come in a fixed order: one side for each of the four outline edges, then the
        // top, then the bottom. The offsets 4 and 5 below rely on this.
        for (int32_t k = 0; k < 4; ++k)
            EXPECT_EQ(f.MarkOf(Scene::PlaneBase + k).PartKind, threed::PartKindSlabSide);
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
            // Each side moves out by 60, so 0 becomes -60 and 3000 becomes 3060; in depth 2000
            // becomes 2060.
            EXPECT_TRUE(v.x == -60 || v.x == 3060) << v.x;
            EXPECT_TRUE(v.z == -60 || v.z == 2060) << v.z;
        }
    }
    {
        PartFixture f;
        f.env.AboSwitch = true;
        f.builds.SetPartSource(model::NewElement(f.plan, model::LayerRoom1));
        rooms::MakeRoomSlab3D(f.plan, f.env, square, 250, 300, "6", false);
        // Only two faces remain, without sides, and both lie at 250, the first of the two heights
        // passed, not at 300.
        ASSERT_EQ(f.Faces(), 2);
        for (const Vertex3& v : f.Corners(Scene::PlaneBase)) EXPECT_EQ(v.height, 250);
        for (const Vertex3& v : f.Corners(Scene::PlaneBase + 1)) EXPECT_EQ(v.height, 250);
    }
    {
        PartFixture f;
        const model::ElementIndex room = model::NewElement(f.plan, model::LayerRoom1);
        // With both bits set and the last argument true, no face at all may be made.
        f.plan.elements.At(room).SubType = 0x80 | 0x200;
        f.builds.SetPartSource(room);
        rooms::MakeRoomSlab3D(f.plan, f.env, square, 0, 300, "6", true);
        EXPECT_EQ(f.Faces(), 0);
    }
}

}  // namespace
