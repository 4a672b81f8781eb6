/*
 * Pins down how the Scene stores vertices and planes and how it computes plane normals. Vertices
 * enter by a linear search that shares equal points, or by a hash whose scope starts at
 * BeginHashedVertices; both draw indices from the same pool. Vertex and plane capacities grow in
 * fixed steps that these tests spell out in numbers. Reset3DScene returns the pool, the bounds and
 * the plan's flags to their starting values and notifies the attached render state.
 */
#include "threed/model/scene_store.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <vector>

namespace {

// Stands in for the renderer and counts the calls, so a test can tell one notification from none
// or several.
struct CountingRenderState final : threed::SceneRenderState {
    void ResetForNewScene() override { ++resets; }
    int resets = 0;
};

TEST(SceneStore, AResetEmptiesTheSceneAndTellsThePlanAndTheRenderer) {
    model::Plan plan;
    threed::Scene scene(plan);
    CountingRenderState renderer;
    scene.SetRenderState(&renderer);
    scene.AddVertex(1, 2, 3);
    // The 4 base planes and 20 more exceed the starting capacity of 10, so the reset below has a
    // grown table to shrink back.
    scene.ReservePlanes(20);
    scene.PlaneCount = 9;
    plan.wide.Model3DReady = -1;
    plan.textures.TextureCount = 1;

    scene.Reset3DScene();

    EXPECT_EQ(scene.VertexCount, 0);
    EXPECT_EQ(scene.VertexCapacity, 2000);
    // The array holds one slot more than the capacity, as the plane array does with 11 slots for
    // 10.
    EXPECT_EQ(scene.Vertices.size(), 2001u);
    EXPECT_EQ(scene.PlaneCount, threed::Scene::PlaneBase);
    EXPECT_EQ(scene.PlaneCapacity, 10);
    EXPECT_EQ(scene.Planes.size(), 11u);
    // Empty bounds are inverted, the minimum at the largest int32 and the maximum at the smallest,
    // so the first vertex added sets both.
    EXPECT_GT(scene.ModelMinX, scene.ModelMaxX);
    EXPECT_EQ(scene.ModelMinY, std::numeric_limits<int32_t>::max());
    EXPECT_EQ(scene.ModelMaxZ, std::numeric_limits<int32_t>::min());
    EXPECT_EQ(plan.wide.Model3DReady, 0);
    // The plan keeps its own plane count, which the reset brings back to the 4 planes below
    // PlaneBase.
    EXPECT_EQ(plan.wide.PlaneCount, 4);
    EXPECT_EQ(renderer.resets, 1);
    EXPECT_EQ(plan.textures.TextureCount, 1) << "the texture table is not the scene's to reset";
}

TEST(SceneStore, LinearAddsShareEqualPointsAndGrowInTheirSteps) {
    model::Plan plan;
    threed::Scene scene(plan);
    EXPECT_EQ(scene.AddVertex(5, 6, 7), 0);
    EXPECT_EQ(scene.AddVertex(5, 6, 7), 0);
    // This point and the two after it differ from the first in a single coordinate each, so a
    // comparison that left one out would return 0.
    EXPECT_EQ(scene.AddVertex(5, 6, 8), 1);
    EXPECT_EQ(scene.AddVertex(5, 7, 7), 2);
    EXPECT_EQ(scene.AddVertex(6, 6, 7), 3);
    EXPECT_EQ(scene.VertexCount, 4);
    EXPECT_EQ(scene.ModelMaxZ, 8);

    // The points (i, 0, 0) are new to the scene, so the loop fills the pool to exactly 2000
    // without growth. The next add is the 2001st and brings the step of 100.
    for (int32_t i = scene.VertexCount; i < 2000; ++i) scene.AddVertex(i, 0, 0);
    EXPECT_EQ(scene.VertexCapacity, 2000);
    scene.AddVertex(-1, -1, -1);
    EXPECT_EQ(scene.VertexCapacity, 2100);
    EXPECT_EQ(scene.VertexCount, 2001);

    // Growth by 30, and the bounds stay as they were.
    for (int32_t i = scene.VertexCount; i < 2100; ++i) scene.AddVertexNoBound(i, 1, 1);
    scene.AddVertexNoBound(-50, -50, -50);
    EXPECT_EQ(scene.VertexCapacity, 2130);
    // The minimum is still the -1 of the last bounded add, not the -50 just stored.
    EXPECT_EQ(scene.ModelMinX, -1);
}

TEST(SceneStore, VertexHashFollowsItsFormulaAndOverflowsToBucketZero) {
    // The formula is |7x + 3y + 11z| mod 1021. (0, 1, 1) gives 3 + 11 = 14, and x = 146 gives
    // 1022, so bucket 1. The rows with max / 7 + 1 and its like overflow in a single product; in
    // the 700000000 row both products fit and their sum does not.
    struct Case {
        int32_t x, y, z;
        int16_t bucket;
    } cases[] = {
        {0, 0, 0, 0},
        {1, 0, 0, 7},
        {0, 1, 1, 14},
        {std::numeric_limits<int32_t>::max() / 7 + 1, 0, 0, 0},
        {0, std::numeric_limits<int32_t>::max() / 3 + 1, 0, 0},
        {0, 0, std::numeric_limits<int32_t>::max() / 11 + 1, 0},
        {0, 700000000, 10000000, 0},  // the sum overflows
        {-1, 0, 0, 7},
        {146, 0, 0, static_cast<int16_t>((146 * 7) % 1021)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(threed::Scene::VertexHash(c.x, c.y, c.z), c.bucket) << c.x << "," << c.y << "," << c.z;
}

TEST(SceneStore, AHashScopeFindsOnlyItsOwnVerticesNewestFirst) {
    model::Plan plan;
    threed::Scene scene(plan);
    const int32_t before = scene.AddVertex(10, 20, 30);
    scene.BeginHashedVertices();
    const int32_t hashed = scene.AddVertexHashed(10, 20, 30);
    // The linear add came before the scope, so the hash does not know it and stores the same point
    // a second time.
    EXPECT_NE(hashed, before);
    EXPECT_EQ(scene.AddVertexHashed(model::Vertex3{10, 20, 30}), hashed);
    // A second point of the same bucket makes a ring of two.
    int32_t x2 = 11;
    while (threed::Scene::VertexHash(x2, 20, 30) != threed::Scene::VertexHash(10, 20, 30)) ++x2;
    const int32_t sameBucket = scene.AddVertexHashed(x2, 20, 30);
    // The head of the bucket is the newest vertex; the older one must still be reached by
    // following the links, as the next lines check.
    EXPECT_EQ(scene.VertexHashHeads[static_cast<size_t>(threed::Scene::VertexHash(10, 20, 30))], sameBucket);
    EXPECT_EQ(scene.AddVertexHashed(10, 20, 30), hashed);
    EXPECT_EQ(scene.AddVertexHashed(x2, 20, 30), sameBucket);
    EXPECT_EQ(scene.VertexCount, 3);
    EXPECT_EQ(scene.ModelMaxX, 10) << "plain hashed adds leave the bounds";
    scene.AddVertexHashedBounds(x2, 20, 30);
    EXPECT_EQ(scene.ModelMaxX, x2) << "widened also by a vertex that was found";

    // A new scope forgets the old one; many vertices grow the links with the pool.
    scene.BeginHashedVertices();
    // Three vertices are stored by now, so the forgotten point gets a new index, 3, and the loop
    // below continues from 4.
    EXPECT_EQ(scene.AddVertexHashed(10, 20, 30), 3);
    for (int32_t i = 0; i < 3000; ++i) scene.AddVertexHashed(i, i, i);
    // Vertex i of the loop sits at 4 + i. The 3000 adds pass the starting capacity of 2000, so
    // these lookups also cross a growth of the pool.
    for (int32_t i = 0; i < 3000; i += 250) EXPECT_EQ(scene.AddVertexHashed(i, i, i), 4 + i);
}

TEST(SceneStore, AHashUsedAcrossAResetWithoutANewScopeStaysInsideThePool) {
    model::Plan plan;
    threed::Scene scene(plan);
    scene.BeginHashedVertices();
    for (int32_t i = 0; i < 50; ++i) scene.AddVertexHashed(i, 0, 0);
    scene.Reset3DScene();
    // Point (3, 0, 0) had index 3 before the reset. The pool is empty now, so it must be stored
    // anew at 0 and then be found there.
    EXPECT_EQ(scene.AddVertexHashed(3, 0, 0), 0);
    EXPECT_EQ(scene.AddVertexHashed(3, 0, 0), 0);
}

TEST(SceneStore, ReservingPlanesGrowsByTheRequestAndTenAndClearsTheirMarks) {
    model::Plan plan;
    threed::Scene scene(plan);
    // 4 planes in use plus 5 make 9, still under the capacity of 10, so nothing grows.
    scene.ReservePlanes(5);
    EXPECT_EQ(scene.PlaneCapacity, 10);
    scene.Planes[8].MarkIndex = 7;
    scene.Planes[8].TextureIndex = 3;
    scene.ReservePlanes(6);  // 4 + 6 reaches the capacity
    // 10 + 6 requested + 10 spare.
    EXPECT_EQ(scene.PlaneCapacity, 26);
    EXPECT_EQ(scene.Planes.size(), 27u);
    EXPECT_EQ(scene.Planes[8].MarkIndex, -1);
    EXPECT_EQ(scene.Planes[8].TextureIndex, 3) << "other fields keep what they held";
    EXPECT_EQ(scene.PlaneCount, 4);
}

// The equation holds a, b, c and d of ax + by + cz + d = 0. At z = 500 with normal (0, 0, 1), d is
// -500. The count is passed by reference, and countAfter is what the call should leave in it: 0
// for a collinear face, but still 2 for a pair of vertices.
struct NormalCase {
    const char* what;
    std::vector<model::Vertex3> points;
    int16_t count;
    std::array<double, 4> equation;
    int16_t countAfter;
};

TEST(SceneStore, NewellNormalsSnapToAxesAndDegenerateFacesLoseTheirCount) {
    const NormalCase cases[] = {
        {"square", {{0, 0, 0}, {1000, 0, 0}, {1000, 0, 1000}, {0, 0, 1000}}, 4, {0, -1, 0, 0}, 4},
        {"upright wall at z 500",
         {{0, 0, 500}, {1000, 0, 500}, {1000, 2000, 500}, {0, 2000, 500}},
         4,
         {0, 0, 1, -500},
         4},
        {"collinear", {{0, 0, 0}, {1000, 0, 0}, {2000, 0, 0}}, 3, {0, 0, 0, 0}, 0},
        {"two vertices", {{0, 0, 0}, {1000, 5, 0}}, 2, {0, 0, 0, 0}, 2},
    };
    for (const NormalCase& c : cases) {
        model::Plan plan;
        threed::Scene scene(plan);
        std::vector<int32_t> indices;
        for (const model::Vertex3& v : c.points) indices.push_back(scene.AddVertex(v.x, v.height, v.z));
        // Starting from 9 shows that the zeros of the degenerate cases are really written and not
        // left over.
        std::array<double, 4> eq{9, 9, 9, 9};
        int16_t count = c.count;
        scene.ComputePlaneNormal(indices, count, {&eq[0], &eq[1], &eq[2], &eq[3]});
        EXPECT_EQ(count, c.countAfter) << c.what;
        for (size_t k = 0; k < 4; ++k) EXPECT_EQ(eq[k], c.equation[k]) << c.what << " term " << k;
    }
}

TEST(SceneStore, ADiagonalNormalIsUnitLengthAndRepeatedIndicesAddNothing) {
    model::Plan plan;
    threed::Scene scene(plan);
    // The second and third adds return the same index, which makes an edge of length 0 within the
    // face.
    const std::vector<int32_t> indices{scene.AddVertex(0, 0, 0), scene.AddVertex(1000, 0, 0),
                                       scene.AddVertex(1000, 0, 0), scene.AddVertex(0, 1000, 1000)};
    std::array<double, 4> eq{};
    int16_t count = 4;
    scene.ComputePlaneNormal(indices, count, {&eq[0], &eq[1], &eq[2], &eq[3]});
    EXPECT_EQ(count, 4);
    EXPECT_NEAR(eq[0] * eq[0] + eq[1] * eq[1] + eq[2] * eq[2], 1.0, 1e-12);
    EXPECT_EQ(eq[0], 0);
    // The edges (1000, 0, 0) and (0, 1000, 1000) have the cross product (0, -1000000, 1000000), so
    // after scaling to length 1 the last two terms are opposite and the first is 0.
    EXPECT_NEAR(eq[1], -eq[2], 1e-12);
}

}  // namespace
