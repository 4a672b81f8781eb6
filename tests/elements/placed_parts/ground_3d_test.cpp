/*
 * Checks the ground laid under a 3-D scene: nothing while the scene holds no vertices, then one
 * level rectangle around a single wall polygon.
 */
#include "elements/placed_parts/ground_3d.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "support/part_build_fixture.h"

namespace {

using model::Point;
using model::ScenePoint;
using model::Vertex3;
using testing_support::PartFixture;
using threed::Plane3;
using threed::Scene;

TEST(Ground3D, TheGroundReachesFifteenHundredBeyondTheSceneOrIsNotLaidOnAnEmptyOne) {
    PartFixture f;
    fixtures::MakeGround3D(f.env);
    EXPECT_EQ(f.Faces(), 0);
    EXPECT_EQ(f.scene.VertexCount, 0);

    const std::array<ScenePoint, 4> house{ScenePoint{0, 0, 0}, ScenePoint{0, 3000, 0},
                                          ScenePoint{10000, 3000, 8000}, ScenePoint{10000, 0, 8000}};
    ASSERT_NE(f.builds.AddPolygonFace(house, 3), -1);
    fixtures::MakeGround3D(f.env);
    ASSERT_EQ(f.Faces(), 2);
    // The wall polygon took the first plane, at PlaneBase, so the ground is the plane after it.
    const int32_t g = Scene::PlaneBase + 1;
    // The wall spans x 0 to 10000 and z 0 to 8000; 1500 more on each side gives -1500 to 11500 and
    // -1500 to 9500, at height 0.
    EXPECT_EQ(f.Corners(g), (std::vector<Vertex3>{
                                {-1500, 0, -1500}, {-1500, 0, 9500}, {11500, 0, 9500}, {11500, 0, -1500}}));
    const Plane3& p = f.scene.PlaneAt(g);
    EXPECT_EQ(p.TexelSizeU, 491520);
    EXPECT_EQ(p.TexelSizeV, 491520);
    EXPECT_EQ(p.TextureOffsetV, 10000);
    EXPECT_EQ(p.TextureIndex, threed::kJimenSlot);
    EXPECT_EQ(f.MarkOf(g).PartSource, -1);
    EXPECT_EQ(f.MarkOf(g).PartKind, threed::PartKindGround);
    EXPECT_EQ(f.MarkOf(g).PartSerial, 0);
}

}  // namespace
