/*
 * Builds walls with thickness, hanging walls, two-sided panels and roof-side walls in the
 * fixture's scene, then measures the planes and vertices they leave there. The plan's band, roof
 * and eaves data must be set before the build, because the builders read them while making the
 * faces. Planes are read from Scene::PlaneBase up to PlaneCount, and the top and underside are
 * found by counting back from the end, so the tests depend on the build order. Part marks are read
 * by the same plane index.
 */
#include "elements/walls/wall_solids.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "model/geometry/polygon_offset.h"
#include "support/wall_house_fixture.h"

namespace {

using model::Point;
using model::Vertex3;
using testing_support::WallHouse;

// Sums one term per edge, the last corner joining back to the first, into a normal vector whose
// length is twice the area. This holds for a flat polygon at any tilt and gives the same result
// for either winding. A unit square upright along x sums to 2 and gives 1. The casts to double
// come before the arithmetic so that products of large coordinates cannot overflow.
double Area(const std::vector<Vertex3>& p) {
    double nx = 0, ny = 0, nz = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        const Vertex3& a = p[i];
        const Vertex3& b = p[(i + 1) % p.size()];
        nx += (double(a.height) - b.height) * (double(a.z) + b.z);
        ny += (double(a.z) - b.z) * (double(a.x) + b.x);
        nz += (double(a.x) - b.x) * (double(a.height) + b.height);
    }
    return std::sqrt(nx * nx + ny * ny + nz * nz) / 2;
}

// Lists the part kinds in the order the planes were added, so comparing the list pins the order
// and number of faces as well as their kinds.
std::vector<int16_t> Kinds(const WallHouse& f) {
    std::vector<int16_t> k;
    for (int32_t p = threed::Scene::PlaneBase; p < f.scene.PlaneCount; ++p) k.push_back(f.MarkOf(p).PartKind);
    return k;
}

// The search starts at 0, so a scene without vertices gives 0 and heights below zero would not
// show.
int32_t Highest(const WallHouse& f) {
    int32_t h = 0;
    for (int32_t v = 0; v < f.scene.VertexCount; ++v) h = std::max(h, f.scene.VertexAt(v).height);
    return h;
}

TEST(BuildKabeSolid, AFlatCappedSolidClosesItsBoxBandSplitsIncluded) {
    for (const int16_t sasi : {int16_t{0}, int16_t{200}}) {
        SCOPED_TRACE(sasi);
        WallHouse f;
        f.plan.BukkenData.DouHeight = 1000;
        f.plan.BukkenData.DouSasi = sasi;
        f.builds.SetPartSource(model::ElementIndex{5});
        walls::BuildKabeSolid(f.env, model::kFloor1, {1000, 1000}, {4000, 1000}, 2000, 0, 0, -1);
        double sum = 0;
        for (int32_t p = threed::Scene::PlaneBase; p < f.scene.PlaneCount; ++p) sum += Area(f.Corners(p));
        // The solid runs half its thickness, 60, past each end of the line, which makes the length
        // 3000 + 120 = 3120.
        const double length = 3000 + 120, width = 120, height = 2000;
        const double box = 2 * length * width + 2 * (length + width) * height;
        // The box is 2 * 3120 * 120 + 2 * 3240 * 2000 = 13708800, so the tolerance is about 13709.
        // A missing top of 374400 would be far outside it, and so would a face built twice.
        EXPECT_NEAR(sum, box, box * 0.001);
        const std::vector<int16_t> sides =
            sasi == 0 ? std::vector<int16_t>{12, 12} : std::vector<int16_t>{12, 13, 12};
        // Each of the four sides has two faces, or three with a 13 between when DouSasi is set,
        // followed by the top and the underside: 10 planes in the first case and 14 in the second.
        std::vector<int16_t> expected;
        for (int k = 0; k < 4; ++k) expected.insert(expected.end(), sides.begin(), sides.end());
        expected.push_back(threed::PartKindKabeTop);
        expected.push_back(threed::PartKindKabeBottom);
        EXPECT_EQ(Kinds(f), expected);
        const int32_t top = f.scene.PlaneCount - 2;
        EXPECT_EQ(f.scene.PlaneAt(top).TextureIndex, threed::kGaiheki2Slot);  // the storey starts above 1000
        EXPECT_LT(f.scene.PlaneAt(top).NormalY * f.scene.PlaneAt(top + 1).NormalY,
                  0);  // top and bottom face apart
        EXPECT_EQ(f.MarkOf(top + 1).PartSerial, static_cast<int16_t>(expected.size()));
    }
}

TEST(BuildKabeSolid, WithoutAHeightTheWallFollowsTheRoofUpToTheEavesLevelOverItsFoundation) {
    WallHouse f;
    f.GableHouse();
    // A band at 5000 is above everything this wall reaches, so the slot of the top differs from
    // the one in the test with the band at 1000.
    f.plan.BukkenData.DouHeight = 5000;
    walls::BuildKabeSolid(f.env, model::kFloor1, {4000, 0}, {4000, 7280}, 0, 0, 0, -1);
    // The roof over this line goes up to 4856 at the ridge, so 3800 shows that the wall stops at
    // its limit and does not follow the roof all the way.
    EXPECT_EQ(Highest(f), 400 + 3400);
    // The top starts below the band: exterior wall 1.
    EXPECT_EQ(f.scene.PlaneAt(f.scene.PlaneCount - 2).TextureIndex, threed::kGaiheki1Slot);
    const std::vector<Vertex3> top = f.Corners(f.scene.PlaneCount - 2);
    // The top's end lies 60 beyond the end of the line, where the roof, falling 0.4 per unit, is
    // 60 * 0.4 = 24 lower than at the eaves line.
    EXPECT_TRUE(std::any_of(top.begin(), top.end(), [](const Vertex3& v) { return v.height == 3400 - 24; }));

    WallHouse g;
    walls::BuildKabeSolid(g.env, model::kFloor1, {0, 0}, {0, 0}, 0, 0, 0, -1);
    EXPECT_EQ(g.Faces(), 0);
    // A line of no length must not use up a part serial either, so the next part still gets 1.
    EXPECT_EQ(g.builds.NextPartSerial(), 1);
}

TEST(BuildSagarikabe, AHangingWallEndsItsDepthBelowTheFloorAbove) {
    WallHouse f;
    walls::BuildSagarikabe(f.env, model::kFloor1, {0, 0}, {2000, 0}, 400);
    EXPECT_EQ(Kinds(f), (std::vector<int16_t>{12, 12, 12, 12, threed::PartKindSagarikabeUnder}));
    for (int32_t v = 0; v < f.scene.VertexCount; ++v) EXPECT_GE(f.scene.VertexAt(v).height, 3400 - 400);
    const int32_t under = f.scene.PlaneCount - 1;
    for (const Vertex3& v : f.Corners(under)) EXPECT_EQ(v.height, 3000);
    // The rectangle's corners are rounded by adding a half and truncating: -59.5 gives -59.
    EXPECT_NEAR(Area(f.Corners(under)), 2119.0 * 119, 1);
}

TEST(BuildTesuriPanel, TwoFacesBackToBackAsSerialsOneAndTwo) {
    WallHouse f;
    f.builds.SetPartSource(model::ElementIndex{9});
    walls::BuildTesuriPanel(f.env, {0, 0}, {1000, 0}, 3400, 1100);
    ASSERT_EQ(f.Faces(), 2);
    for (int k = 0; k < 2; ++k) {
        const int32_t p = threed::Scene::PlaneBase + k;
        EXPECT_EQ(f.MarkOf(p).PartKind, threed::PartKindTesuri);
        EXPECT_EQ(f.MarkOf(p).PartSerial, k + 1);
        EXPECT_EQ(f.scene.PlaneAt(p).TextureIndex, threed::kTesuriSlot);
    }
    // The normals are exact opposites, so each side of the panel has a face of its own turned
    // towards it.
    EXPECT_NEAR(f.scene.PlaneAt(threed::Scene::PlaneBase).NormalZ,
                -f.scene.PlaneAt(threed::Scene::PlaneBase + 1).NormalZ, 1e-9);
}

// An eaves base of floor 1 at 2500.
void AddNokiBase(WallHouse& f) {
    // The element finds its height only through its record, so KindIndex is set before NokiHeight
    // is written. It must be called before the build, which takes the lower edge of the wall from
    // here.
    const model::ElementIndex base =
        f.AddElement(model::LayerYane, model::KindNokiBase, 1, {{0, 0}, {10, 0}, {10, 10}});
    f.plan.elements.At(base).KindIndex = model::NewNokiBaseRecord(f.plan);
    f.plan.records.NokiBaseRecords[f.plan.elements.At(base).KindIndex].NokiHeight = 2500;
}

TEST(BuildYaneSideKabe, OneOuterFaceFromTheLowestEavesBaseAndItsEndsOutsideTheOutline) {
    WallHouse f;
    AddNokiBase(f);
    walls::BuildYaneSideKabe(f.env, model::kFloor1, {0, 0}, {2000, 0});
    ASSERT_EQ(f.Faces(), 3);  // no outline: both ends
    for (const Vertex3& v : f.Corners(threed::Scene::PlaneBase))
        EXPECT_TRUE(v.height == 2500 || v.height == 3400);
    EXPECT_EQ(f.MarkOf(threed::Scene::PlaneBase + 2).PartSerial, 3);

    WallHouse g;
    AddNokiBase(g);
    // The outline reaches 3000 each way and holds both ends of the line, so the two end faces fall
    // away and only the outer face is left.
    g.AddOutline(model::kFloor1, {{-3000, -3000}, {3000, -3000}, {3000, 3000}, {-3000, 3000}});
    walls::BuildYaneSideKabe(g.env, model::kFloor1, {0, 0}, {2000, 0});
    EXPECT_EQ(g.Faces(), 1);
}

TEST(IsKabeOutsideRegion, TheMiddleOfTheLineDecides) {
    WallHouse f;
    const model::ElementIndex in = f.AddElement(model::LayerGaisyu1, model::KindKabe, 0, {{0, 0}, {1000, 0}});
    const model::ElementIndex out =
        f.AddElement(model::LayerGaisyu1, model::KindKabe, 0, {{5000, 0}, {7000, 0}});
    const std::vector<Point> square{{-100, -100}, {2000, -100}, {2000, 100}, {-100, 100}};
    // The first line has its middle at (500, 0), inside the square, and the second at (6000, 0),
    // well outside. Without a region every line counts as outside, as the null case below shows.
    const platform::PolygonRegion region = model::MakePolygonRegion(square, -60);
    EXPECT_FALSE(walls::IsKabeOutsideRegion(&region, f.plan, in));
    EXPECT_TRUE(walls::IsKabeOutsideRegion(&region, f.plan, out));
    EXPECT_TRUE(walls::IsKabeOutsideRegion(nullptr, f.plan, in));
}

TEST(NearVertex3, FourIsNearFiveIsNot) {
    // The limit holds for each axis by itself: this point is about 6.9 away in a straight line and
    // still counts as near.
    EXPECT_TRUE(walls::NearVertex3({0, 0, 0}, {4, -4, 4}));
    EXPECT_FALSE(walls::NearVertex3({0, 0, 0}, {0, 5, 0}));
    // The middle value is the height, which SameXZ ignores, so 0 and 9 still match.
    EXPECT_TRUE(walls::SameXZ({1, 0, 2}, {1, 9, 2}));
    EXPECT_FALSE(walls::SameXZ({1, 0, 2}, {1, 0, 3}));
}

}  // namespace
