/*
 * Checks the functions that add faces to a scene, fit a texture to them and link holes to them.
 * Points go in as a list with corner indices or in ring order; they become scene vertices, and the
 * result is the plane's index or an error. Texel sizes are millimetres times 32768, and the
 * expected numbers pin down which divisor and rounding each fit uses. Later calls work on a plane
 * already entered, by its index, the first one being 4.
 */
#include "threed/model/plane_builders.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using threed::Plane3;
using threed::Scene;

// A plan whose texture table holds one picture of the given sides at index 0.
struct SceneFixture {
    explicit SceneFixture(int16_t width = 256, int16_t height = 256) {
        // Entries and flags hold one element more than TextureCapacity, 6 for a capacity of 5.
        plan.textures.TextureEntries.assign(6, model::TextureEntry{});
        plan.textures.TextureFlags.assign(6, 0);
        plan.textures.TextureCount = 1;
        plan.textures.TextureCapacity = 5;
        Texture().Width = width;
        Texture().Height = height;
        Texture().Loaded = -1;
    }
    // Gives a reference, so a test can change the texture between two faces and see the effect on
    // the second only.
    model::TextureEntry& Texture() { return plan.textures.TextureEntries[0]; }
    model::Plan plan;
    Scene scene{plan};
};

// Flat on height 0; taken in this order its normal points down, NormalY -1.
const std::vector<model::Vertex3> kSquare{{0, 0, 0}, {1000, 0, 0}, {1000, 0, 1000}, {0, 0, 1000}};

TEST(PlaneBuilders, CornerFacesShareVerticesTakeTheirFirstEdgeAsAxisAndFourMillimetreTexels) {
    SceneFixture f;
    const platform::Result<int32_t> quad = threed::AddQuadPlane(f.scene, kSquare, 0, 1, 2, 3, 0, false);
    ASSERT_TRUE(quad.ok());
    EXPECT_EQ(quad.value(), Scene::PlaneBase);
    const platform::Result<int32_t> tri = threed::AddTrianglePlane(f.scene, kSquare, 2, 1, 0, 0);
    ASSERT_TRUE(tri.ok());
    EXPECT_EQ(f.scene.PlaneCount, 6);
    // The triangle uses three points of the quad and finds their vertices again, so the count
    // stays at 4.
    EXPECT_EQ(f.scene.VertexCount, 4);
    const Plane3& q = f.scene.PlaneAt(quad.value());
    EXPECT_EQ(q.CornerCount, 4);
    EXPECT_EQ(q.VertexIndices, (std::vector<int32_t>{0, 1, 2, 3}));
    EXPECT_EQ(q.NormalY, -1);
    EXPECT_EQ(q.AxisOrigin, 0);
    EXPECT_EQ(q.AxisEnd, 1);
    // A plane that is not a hole is its own parent, and -1 ends the chain of holes.
    EXPECT_EQ(q.ParentPlane, quad.value());
    EXPECT_EQ(q.NextHole, -1);
    EXPECT_EQ(q.TexelSizeU, threed::kDefaultTexelSize);
    EXPECT_EQ(q.TexelSizeV, threed::kDefaultTexelSize);
    EXPECT_EQ(f.scene.PlaneAt(tri.value()).NormalY, 1) << "the reversed order turns the face over";

    // A hashed quad widens the bounds but does not find the linear vertices.
    f.scene.BeginHashedVertices();
    ASSERT_TRUE(threed::AddQuadPlane(f.scene, kSquare, 0, 1, 2, 3, 0, true).ok());
    EXPECT_EQ(f.scene.VertexCount, 8);

    const std::vector<model::Vertex3> penta{{0, 0, 0}, {2, 0, 0}, {3, 0, 2}, {1, 0, 3}, {-1, 0, 2}};
    const platform::Result<int32_t> p = threed::AddPentagonPlane(f.scene, penta, 0, 1, 2, 3, 4, 0);
    ASSERT_TRUE(p.ok());
    EXPECT_EQ(f.scene.PlaneAt(p.value()).CornerCount, 5);
}

TEST(PlaneBuilders, ATextureOfItsOwnSizeOverridesTheTexelSizesAndAnOverflowAddsNoFace) {
    SceneFixture f(256, 128);
    f.Texture().SizeGiven = 1;
    f.Texture().SizeX = 1000;
    ASSERT_TRUE(threed::AddQuadPlane(f.scene, kSquare, 0, 1, 2, 3, 0, false).ok());
    const Plane3& q = f.scene.PlaneAt(4);
    // 1000 mm over 256 texels: 1000 x 32768 / 256 = 128000.
    EXPECT_EQ(q.TexelSizeU, 128000);
    EXPECT_EQ(q.TexelSizeV, threed::kDefaultTexelSize) << "SizeY 0 keeps the size asked for";

    // 65536 x 32768 is 2147483648, one more than a signed 32-bit number holds. The quotient would
    // fit again, so it is the product that must be checked.
    f.Texture().SizeX = 65536;
    const platform::Result<int32_t> over = threed::AddQuadPlane(f.scene, kSquare, 0, 1, 2, 3, 0, false);
    ASSERT_FALSE(over.ok());
    EXPECT_NE(over.error().message.find("overflow"), std::string::npos) << over.error().message;
    EXPECT_EQ(f.scene.PlaneCount, 5);
}

TEST(PlaneBuilders, PolygonsCollapseRepeatsAndEnterOnlyWithThreeCorners) {
    SceneFixture f;
    const std::vector<model::Vertex3> pts{
        {0, 0, 0}, {1000, 0, 0}, {1000, 0, 1000}, {2000, 0, 0}, {3000, 0, 0}};
    // Neighbouring repeats collapse, and so does a last corner equal to the first: a, a, b, c, a
    // leaves a, b, c. The collinear row keeps four corners but is not entered either, having no
    // area.
    struct Case {
        const char* what;
        std::vector<int16_t> indices;
        int16_t corners;
        bool entered;
    } cases[] = {
        {"a, a, b, c, a", {0, 0, 1, 2, 0}, 3, true},
        {"a, b, a", {0, 1, 0}, 2, false},
        {"collinear a, b, d, e", {0, 1, 3, 4}, 4, false},
    };
    for (const Case& c : cases) {
        const int32_t before = f.scene.PlaneCount;
        const platform::Result<int32_t> r =
            threed::AddPolygonPlane(f.scene, pts, c.indices, static_cast<int16_t>(c.indices.size()), 0);
        ASSERT_TRUE(r.ok()) << c.what;
        // Even a polygon that is not entered returns an index whose plane can be read. The count
        // has not moved past it, so the next face takes the same place.
        EXPECT_EQ(r.value(), before) << c.what;
        const Plane3& p = f.scene.PlaneAt(r.value());
        EXPECT_EQ(p.CornerCount, c.corners) << c.what;
        EXPECT_EQ(f.scene.PlaneCount, before + (c.entered ? 1 : 0)) << c.what;
        // Unlike the corner faces, a polygon does not take its first edge as axis; origin and end
        // are both left at 0.
        EXPECT_EQ(p.AxisOrigin, 0) << c.what;
        EXPECT_EQ(p.AxisEnd, 0) << c.what;
    }
    EXPECT_EQ(f.scene.PlaneAt(4).VertexIndices[0], 0);
    EXPECT_EQ(f.scene.PlaneAt(4).VertexIndices[1], 1);
    EXPECT_EQ(f.scene.PlaneAt(4).VertexIndices[2], 2);
}

TEST(PlaneBuilders, FitsFollowTheirTableOfDivisorsAndRounding) {
    struct Case {
        const char* what;
        int16_t width, height;
        int fit;  // 0 U, 1 V, 2 UV
        int32_t eU, eV;
        int32_t texelU, texelV, offsetU, offsetV;
    } cases[] = {
        {"U 1000 on 256", 256, 256, 0, 1000, 0, 128502, 128502, 0, 77},
        {"V 1000 on 128 high", 256, 128, 1, 0, 1000, 258016, 258016, 11, 1000},
        {"UV 1000 by 1000 on 256 x 256", 256, 256, 2, 1000, 1000, 128000, 128000, 0, 1000},
        {"UV truncates", 256, 100, 2, 999, 335, 127872, 109772, 0, 335},
    };
    for (const Case& c : cases) {
        SceneFixture f(c.width, c.height);
        ASSERT_TRUE(threed::AddQuadPlane(f.scene, kSquare, 0, 1, 2, 3, 0, false).ok());
        // Values that no fit produces, to show which offset is left alone: the U fit keeps V at
        // 77, the V fit keeps U at 11.
        f.scene.PlaneAt(4).TextureOffsetU = 11;
        f.scene.PlaneAt(4).TextureOffsetV = 77;
        platform::Status s = c.fit == 0   ? threed::FitPlaneTextureU(f.scene, 4, c.eU)
                             : c.fit == 1 ? threed::FitPlaneTextureV(f.scene, 4, c.eV)
                                          : threed::FitPlaneTextureUV(f.scene, 4, c.eU, c.eV);
        ASSERT_TRUE(s.ok()) << c.what;
        const threed::Plane3& m = f.scene.PlaneAt(4);
        EXPECT_EQ(m.TexelSizeU, c.texelU) << c.what;
        EXPECT_EQ(m.TexelSizeV, c.texelV) << c.what;
        EXPECT_EQ(m.TextureOffsetU, c.offsetU) << c.what;
        EXPECT_EQ(m.TextureOffsetV, c.offsetV) << c.what;
    }
}

TEST(PlaneBuilders, FitFailuresAreValuesAndChangeNothing) {
    // Sides of one pixel, because the single fits divide by the side less one, here 0.
    SceneFixture f(1, 1);
    ASSERT_TRUE(threed::AddQuadPlane(f.scene, kSquare, 0, 1, 2, 3, 0, false).ok());
    struct Case {
        const char* what;
        platform::Status status;
    };
    // All five calls run while this array is filled, on the same plane, so the checks after the
    // loop cover them together. In the UV case 70000 x 32768 = 2293760000 is beyond a signed
    // 32-bit number.
    const Case cases[] = {
        {"U on a texture 1 pixel wide", threed::FitPlaneTextureU(f.scene, 4, 1000)},
        {"V on a texture 1 pixel high", threed::FitPlaneTextureV(f.scene, 4, 1000)},
        {"V beyond 16 bits", threed::FitPlaneTextureV(f.scene, 4, 40000)},
        {"UV product beyond 32 bits", threed::FitPlaneTextureUV(f.scene, 4, 70000, 10)},
        {"a scale beyond 32 bits", threed::SetPlaneTextureScale(f.scene, 4, 1e6f, 1.0f)},
    };
    for (const Case& c : cases) EXPECT_FALSE(c.status.ok()) << c.what;
    const threed::Plane3& m = f.scene.PlaneAt(4);
    EXPECT_EQ(m.TexelSizeU, threed::kDefaultTexelSize);
    EXPECT_EQ(m.TextureOffsetV, 0);

    // 2.5 x 32768 = 81920 exactly. The second scale comes to 2.5 units and gives 2, where rounding
    // halves up would give 3.
    ASSERT_TRUE(threed::SetPlaneTextureScale(f.scene, 4, 2.5f, 2.5f / 32768.0f).ok());
    EXPECT_EQ(f.scene.PlaneAt(4).TexelSizeU, 81920);
    EXPECT_EQ(f.scene.PlaneAt(4).TexelSizeV, 2) << "halves round to even";
}

TEST(PlaneBuilders, AFittedFaceLaysItsAxisAlongTheLowerEdge) {
    // An upright rectangle, started at each corner in turn.
    const std::vector<model::Vertex3> ring{{0, 0, 0}, {1000, 0, 0}, {1000, 500, 0}, {0, 500, 0}};
    // The texture must lie the same way whichever corner the caller begins with, so the axis
    // cannot simply be the first edge as it is for a quad.
    for (size_t start = 0; start < 4; ++start) {
        SceneFixture f(256, 128);
        std::vector<model::Vertex3> pts;
        for (size_t k = 0; k < 4; ++k) pts.push_back(ring[(start + k) % 4]);
        int16_t count = 4;
        const platform::Result<int32_t> r = threed::AddFittedPlane(f.scene, pts, count, -1, 0, 1000, 500, 1);
        ASSERT_TRUE(r.ok());
        const Plane3& p = f.scene.PlaneAt(r.value());
        const model::Vertex3& o = f.scene.VertexAt(p.AxisOrigin);
        const model::Vertex3& e = f.scene.VertexAt(p.AxisEnd);
        EXPECT_EQ(o.height, 0) << "start " << start;
        EXPECT_EQ(e.height, 0) << "start " << start;
        EXPECT_NE(o.x, e.x) << "start " << start;
        // Here the divisor is the side plus one, rounded: 32768000 / 257 = 127502 and 500 x 32768
        // / 129 = 127008.
        EXPECT_EQ(p.TexelSizeU, 127502);
        EXPECT_EQ(p.TexelSizeV, 127008);
        EXPECT_EQ(p.TextureOffsetV, 500);
        EXPECT_EQ(count, 4);
    }
}

TEST(PlaneBuilders, FittedFacesInModeZeroProjectOrTakeTheTexturesSizeAndHolesChainNewestFirst) {
    SceneFixture f(256, 128);
    // The count is passed by reference and may be changed by the call, so it is set again before
    // later ones.
    int16_t count = 4;
    // Mode 0 with a texture that has no size of its own projects it along the face normal, here -1
    // in height, and divides by the full side: 500 x 32768 / 128 = 128000.
    const int32_t outer = threed::AddFittedPlane(f.scene, kSquare, count, -1, 0, 1000, 500, 0).value();
    const Plane3& o = f.scene.PlaneAt(outer);
    EXPECT_TRUE(o.Flags & threed::ProjectedTexture);
    EXPECT_EQ(o.ProjectY, -1.0f);
    EXPECT_EQ(o.TexelSizeU, 128000);
    EXPECT_EQ(o.TexelSizeV, 128000);

    f.Texture().SizeGiven = 1;
    // SizeX stays 0 while SizeY is given, so V becomes 2000 x 32768 / 128 = 512000 in place of the
    // 500 passed in.
    f.Texture().SizeY = 2000;
    count = 4;
    // Passing a plane in place of -1 makes the new face a hole of it, linked in at the head:
    // outer, h2, h1, then -1.
    const int32_t h1 = threed::AddFittedPlane(f.scene, kSquare, count, outer, 0, 1000, 500, 0).value();
    count = 4;
    const int32_t h2 = threed::AddFittedPlane(f.scene, kSquare, count, outer, 0, 1000, 500, 0).value();
    const Plane3& hole = f.scene.PlaneAt(h1);
    EXPECT_FALSE(hole.Flags & threed::ProjectedTexture);
    EXPECT_EQ(hole.TexelSizeU, 128000) << "SizeX 0 takes the face's extent";
    EXPECT_EQ(hole.TexelSizeV, 512000);
    EXPECT_EQ(hole.ParentPlane, outer);
    EXPECT_EQ(f.scene.PlaneAt(outer).NextHole, h2);
    EXPECT_EQ(f.scene.PlaneAt(h2).NextHole, h1);
    EXPECT_EQ(f.scene.PlaneAt(h1).NextHole, -1);

    // A degenerate face enters with its count zeroed; an offset beyond 16 bits adds none.
    const std::vector<model::Vertex3> line{{0, 0, 0}, {1000, 0, 0}, {2000, 0, 0}};
    count = 3;
    // The collinear face takes up a plane here, where AddPolygonPlane would leave the count
    // unchanged; the caller recognises it by the zeroed count.
    const int32_t before = f.scene.PlaneCount;
    ASSERT_TRUE(threed::AddFittedPlane(f.scene, line, count, -1, 0, 1000, 500, 1).ok());
    EXPECT_EQ(count, 0);
    EXPECT_EQ(f.scene.PlaneCount, before + 1);
    count = 4;
    // The height becomes TextureOffsetV, and 40000 is above 32767, the largest signed 16-bit
    // value.
    EXPECT_FALSE(threed::AddFittedPlane(f.scene, kSquare, count, -1, 0, 1000, 40000, 1).ok());
    EXPECT_EQ(f.scene.PlaneCount, before + 1);
}

TEST(PlaneBuilders, HoleChainsHoldEachHoleOnceAndRemovalRestoresThePlane) {
    SceneFixture f;
    for (int i = 0; i < 4; ++i)
        ASSERT_TRUE(threed::AddQuadPlane(f.scene, kSquare, 0, 1, 2, 3, 0, false).ok());
    threed::AddPlaneHole(f.scene, 4, 5);
    threed::AddPlaneHole(f.scene, 4, 6);
    // Adding 5 again must not list it twice, and 4 must not become a hole of itself, which would
    // make the chain run in a circle.
    threed::AddPlaneHole(f.scene, 4, 5);
    threed::AddPlaneHole(f.scene, 4, 4);
    std::vector<int32_t> chain;
    // Stops after ten links, so a chain closed into a loop fails the comparison instead of hanging
    // the test.
    for (int32_t h = f.scene.PlaneAt(4).NextHole; h != -1 && chain.size() < 10;
         h = f.scene.PlaneAt(h).NextHole)
        chain.push_back(h);
    EXPECT_EQ(chain, (std::vector<int32_t>{5, 6}));
    EXPECT_EQ(f.scene.PlaneAt(4).ParentPlane, 4);

    // Taking out the last hole ends the chain at 5 and makes plane 6 its own parent again, as it
    // was before it became a hole.
    threed::RemovePlaneHole(f.scene, 4, 6);
    EXPECT_EQ(f.scene.PlaneAt(5).NextHole, -1);
    EXPECT_EQ(f.scene.PlaneAt(6).ParentPlane, 6);
    threed::RemovePlaneHole(f.scene, 4, 7);  // not in the chain: the chain stays
    EXPECT_EQ(f.scene.PlaneAt(4).NextHole, 5);
    // Plane 5 is the head of the chain, so this time the link in the outer plane itself has to
    // change.
    threed::RemovePlaneHole(f.scene, 4, 5);
    EXPECT_EQ(f.scene.PlaneAt(4).NextHole, -1);
}

}  // namespace
