/*
 * Exercises the round trip between 3D faces and the flat frames laid on them. Faces are built
 * through AddCornerFace into a Scene, then projected by WorldToPlanePoints or
 * GetPlaneTextureOutline. Hand-worked faces fix the direction of u and v, while seeded random
 * triangles go out through WorldToPlanePoints and back through PlaneToWorldPoints. The scene owns
 * the planes, so the tests pass plane indices around and read the plane itself through PlaneAt.
 */
#include "threed/model/plane_frames.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "threed/model/plane_builders.h"

namespace {

using threed::PlanePoint;
using threed::Scene;

// A result can be ok and still hold -1 when no face was added, so a -1 from here does not by
// itself mean that the expectation failed.
int32_t AddFace(Scene& scene, const std::vector<model::Vertex3>& corners) {
    const platform::Result<int32_t> r = threed::AddCornerFace(scene, corners, 0);
    EXPECT_TRUE(r.ok());
    return r.ok() ? r.value() : -1;
}

TEST(PlaneFrames, AWallFacingZRunsUAlongXAndVDownAndAHorizontalFaceTakesXOrItsTextureAxis) {
    model::Plan plan;
    Scene scene(plan);
    const threed::PlaneAxes wall = threed::PlaneFrameAxes(0, 0, 1, threed::kFrameIntoThreshold);
    EXPECT_EQ((std::vector<double>{wall.hx, wall.hy, wall.hz, wall.sx, wall.sy, wall.sz}),
              (std::vector<double>{1, 0, 0, 0, -1, 0}));

    // Wound so that its normal is +z: u is x, v minus the height.
    const int32_t w = AddFace(scene, {{0, 0, 500}, {1000, 0, 500}, {1000, 2000, 500}, {0, 2000, 500}});
    ASSERT_NEAR(scene.PlaneAt(w).NormalZ, 1, 1e-12);
    EXPECT_EQ(threed::WorldToPlanePoints(scene, w, w),
              (std::vector<PlanePoint>{{0, 0}, {1000, 0}, {1000, -2000}, {0, -2000}}));

    // A floor: H is x in the plane frame, the texture axis's direction in the texture frame.
    const int32_t f = AddFace(scene, {{0, 0, 0}, {0, 0, 1000}, {1000, 0, 1000}, {1000, 0, 0}});
    ASSERT_NEAR(std::abs(scene.PlaneAt(f).NormalY), 1, 1e-12);
    // The same plane index is given twice, as the plane whose corners are projected and as the
    // plane whose frame receives them.
    const std::vector<PlanePoint> inFrame = threed::WorldToPlanePoints(scene, f, f);
    EXPECT_EQ(inFrame[3].u, 1000) << "x runs along u";
    const threed::TextureOutline t = threed::GetPlaneTextureOutline(scene, f);
    // The axis runs from corner 0 to corner 1, along z.
    EXPECT_EQ(t.points[1].u, 1000);
    // Corner 3 is (1000, 0, 0), square to the texture axis along z, so its u is 0 here although it
    // was 1000 in the plane frame.
    EXPECT_EQ(t.points[3].u, 0);
    EXPECT_EQ(t.originU, 0);
    EXPECT_EQ(t.originV, 0);

    // Offsets shift the outline and its origin alike.
    scene.PlaneAt(w).TextureOffsetU = 30;
    scene.PlaneAt(w).TextureOffsetV = -40;
    const threed::TextureOutline shifted = threed::GetPlaneTextureOutline(scene, w);
    // Corner 2 projects to (1000, -2000); adding the offsets 30 and -40 gives (1030, -2040).
    EXPECT_EQ(shifted.points[2], (PlanePoint{1030, -2040}));
    EXPECT_EQ(shifted.originU, 30);
    EXPECT_EQ(shifted.originV, -40);
    EXPECT_EQ(scene.PlaneAt(w).CornerCount, 4);
}

TEST(PlaneFrames, RandomFacesComeBackFromTheirFrameWithinRounding) {
    model::Plan plan;
    Scene scene(plan);
    // A fixed seed repeats the same triangles on each run, so the n printed by a failure can be
    // found again.
    std::mt19937 rng(7);
    std::uniform_int_distribution<int32_t> coord(-20000, 20000);
    int checked = 0;
    for (int n = 0; n < 1000; ++n) {
        scene.Reset3DScene();
        const std::vector<model::Vertex3> corners{{coord(rng), coord(rng), coord(rng)},
                                                  {coord(rng), coord(rng), coord(rng)},
                                                  {coord(rng), coord(rng), coord(rng)}};
        const platform::Result<int32_t> r = threed::AddCornerFace(scene, corners, 0);
        ASSERT_TRUE(r.ok());
        // An ok result of -1 means that the three points gave no plane, and there is then no frame
        // to test.
        if (r.value() == -1) continue;
        const std::vector<PlanePoint> uv = threed::WorldToPlanePoints(scene, r.value(), r.value());
        std::vector<model::Vertex3> back(uv.size());
        threed::PlaneToWorldPoints(scene, r.value(), uv, back, static_cast<int32_t>(uv.size()));
        for (size_t k = 0; k < corners.size(); ++k) {
            EXPECT_LE(std::abs(back[k].x - corners[k].x), 2) << n;
            EXPECT_LE(std::abs(back[k].height - corners[k].height), 2) << n;
            EXPECT_LE(std::abs(back[k].z - corners[k].z), 2) << n;
        }
        ++checked;
    }
    // Guards against the skip above hollowing out the test: at most 9 of the 1000 triangles may go
    // unchecked.
    EXPECT_GT(checked, 990);
}

}  // namespace
