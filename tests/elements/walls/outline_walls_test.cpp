/*
 * Builds the outer walls of a small gable house into a 3D scene and checks the planes that come
 * out: their order, textures, place and keys. The fixture lays out the plan and registers the
 * outline as the part source. A test then adds rooms or switches, runs the build once and reads
 * the planes back together with their marks. Settings must therefore be made before the build, and
 * a second build needs the scene and the part source set back first. The ground line is checked
 * against a rectangle grown by Boost.Geometry, which shares no code with the builder.
 */
#include "elements/walls/outline_walls.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <tuple>
#include <vector>

#include "support/boost_geometry.h"
#include "support/wall_house_fixture.h"

namespace {

namespace bg = boost::geometry;
using BPoint = bg::model::d2::point_xy<double>;
using BPolygon = bg::model::polygon<BPoint>;
using model::Vertex3;
using testing_support::WallHouse;

// The gable house with a band from 1200 to 1300 and an 800 x 300 vent plate texture.
struct BandedHouse : WallHouse {
    BandedHouse() {
        // The house is laid out first and the band and the texture size are set on top of it.
        GableHouse();
        plan.BukkenData.DouHeight = 1200;
        plan.BukkenData.DouSasi = 100;
        // The plate's size is taken from this texture entry, so the 800 and 300 here are the
        // numbers the vent plate test expects.
        model::TextureEntry& t = plan.textures.TextureEntries[threed::kYagiriSlot];
        t.SizeGiven = 1;
        t.SizeX = 800;
        t.SizeY = 300;
        builds.SetPartSource(outline);
    }
    void Build() { walls::BuildGaisyuKabe(env, model::kFloor1, outline); }
    std::vector<int32_t> OfKind(int16_t kind) const {
        std::vector<int32_t> planes;
        // Planes are counted from PlaneBase, not from 0, and come back in the order they were
        // built.
        for (int32_t p = threed::Scene::PlaneBase; p < scene.PlaneCount; ++p)
            if (MarkOf(p).PartKind == kind) planes.push_back(p);
        return planes;
    }
    // A key is source, kind and serial together. It holds no coordinates, so equal keys say that
    // the parts are the same, not that they stand in the same place.
    std::vector<std::tuple<int16_t, int16_t, int16_t>> Keys() const {
        std::vector<std::tuple<int16_t, int16_t, int16_t>> keys;
        for (int32_t p = threed::Scene::PlaneBase; p < scene.PlaneCount; ++p)
            keys.emplace_back(MarkOf(p).PartSource, MarkOf(p).PartKind, MarkOf(p).PartSerial);
        return keys;
    }
};

TEST(BuildGaisyuKabe, FourFacesSplitAtTheBandAndAPlateUnderEachGable) {
    BandedHouse f;
    f.Build();
    // South eaves, east gable, north eaves, west gable: the outline walked backwards.
    std::vector<int16_t> kinds;
    for (int32_t p = threed::Scene::PlaneBase; p < f.scene.PlaneCount; ++p)
        kinds.push_back(f.MarkOf(p).PartKind);
    // A wall gives three planes from the bottom up: face 12, band 13, face 12. A gable adds its
    // plate 11 after them, so the total is 3 + 4 + 3 + 4 = 14.
    EXPECT_EQ(kinds, (std::vector<int16_t>{12, 13, 12, 12, 13, 12, 11, 12, 13, 12, 12, 13, 12, 11}));
    // The plates are left out so that the remaining twelve slots fall into groups of three, one
    // group for each wall.
    std::vector<int16_t> faceSlots;
    for (int32_t p = threed::Scene::PlaneBase; p < f.scene.PlaneCount; ++p)
        if (f.MarkOf(p).PartKind != threed::PartKindYagiri)
            faceSlots.push_back(f.scene.PlaneAt(p).TextureIndex);
    for (size_t k = 0; k < faceSlots.size(); k += 3)
        EXPECT_EQ((std::vector<int16_t>{faceSlots[k], faceSlots[k + 1], faceSlots[k + 2]}),
                  (std::vector<int16_t>{threed::kGaiheki1Slot, threed::kBorderSlot, threed::kGaiheki2Slot}));
    // The gables' upper faces are pentagons under the ridge; the eaves' stop at the eaves.
    EXPECT_EQ(f.Corners(threed::Scene::PlaneBase + 5).size(), 5u);
    EXPECT_EQ(f.Corners(threed::Scene::PlaneBase + 2).size(), 4u);
    // The eaves wall's upper face runs from the band's top at 1300 to the eaves at 3376, with no
    // corner between.
    for (const Vertex3& v : f.Corners(threed::Scene::PlaneBase + 2))
        EXPECT_TRUE(v.height == 1300 || v.height == 3376);
    EXPECT_EQ(f.MarkOf(f.scene.PlaneCount - 1).PartSerial, 14);
}

TEST(BuildGaisyuKabe, TheFacesStandOnTheOutlineGrownByHalfAWallWithMitredCorners) {
    BandedHouse f;
    f.Build();
    BPolygon house;
    for (const auto& [x, y] :
         {std::pair{0, 0}, std::pair{9100, 0}, std::pair{9100, 7280}, std::pair{0, 7280}})
        bg::append(house.outer(), BPoint(x, y));
    // The four corners were added without closing the ring or minding its direction. bg::correct
    // does both, and the buffer needs it.
    bg::correct(house);
    bg::model::multi_polygon<BPolygon> grown;
    // Half of a 120 wall is 60, so the 9100 x 7280 house grows to 9220 x 7400. The mitre join
    // keeps the corners sharp, as the walls' corners are expected to be.
    bg::buffer(house, grown, bg::strategy::buffer::distance_symmetric<double>(60),
               bg::strategy::buffer::side_straight(), bg::strategy::buffer::join_miter(),
               bg::strategy::buffer::end_flat(), bg::strategy::buffer::point_square());
    ASSERT_EQ(grown.size(), 1u);
    // The ring is copied to a line because the distance from a point inside a polygon is 0, and a
    // wall standing too far in would pass.
    const bg::model::linestring<BPoint> ring(grown[0].outer().begin(), grown[0].outer().end());
    double bottom = 0;
    for (int32_t p = threed::Scene::PlaneBase; p < f.scene.PlaneCount; ++p) {
        const std::vector<Vertex3> c = f.Corners(p);
        for (size_t k = 0; k < c.size(); ++k) {
            const Vertex3& a = c[k];
            const Vertex3& b = c[(k + 1) % c.size()];
            // Only edges with both ends at height 400 are the foot of a wall. The plates, the
            // bands and the upper faces have none.
            if (a.height != 400 || b.height != 400) continue;
            EXPECT_LE(bg::distance(BPoint(a.x, a.z), ring), 1.0);
            EXPECT_LE(bg::distance(BPoint(b.x, b.z), ring), 1.0);
            bottom += std::hypot(double(a.x) - b.x, double(a.z) - b.z);
        }
    }
    // The distances alone would not notice a wall that is missing or built twice. The summed
    // length does: it has to come to 2 x (9220 + 7400) = 33240.
    EXPECT_NEAR(bottom, bg::perimeter(grown), 4.0);
}

TEST(BuildGaisyuKabe, TheVentPlateIsTheTexturesSizeUnderTheApexOneOffTheWallOrInItWithTheSwitch) {
    for (const bool abo : {false, true}) {
        SCOPED_TRACE(abo);
        BandedHouse f;
        // The switch is read during the build, so it is set before it.
        f.env.AboSwitch = abo;
        f.Build();
        const std::vector<int32_t> plates = f.OfKind(threed::PartKindYagiri);
        ASSERT_EQ(plates.size(), 2u);
        for (const int32_t plate : plates) {
            const std::vector<Vertex3> c = f.Corners(plate);  // P1, P0, P4, P3, P2
            ASSERT_EQ(c.size(), 5u);
            // The corners come in the order noted above, so index 3 is the point under the ridge
            // and indexes 0 and 1 are the lower edge, 300 beneath it.
            const int32_t apex = c[3].height;
            EXPECT_EQ(c[0].height, apex - 300);
            EXPECT_EQ(c[1].height, apex - 300);
            EXPECT_NEAR(std::hypot(double(c[0].x) - c[1].x, double(c[0].z) - c[1].z), 800, 1);
            // 4550 is the middle of the 9100 long house and tells the two gables apart. Their
            // walls stand at 0 - 60 and 9100 + 60.
            const int32_t wall = c[3].x < 4550 ? -60 : 9160;
            for (const Vertex3& v : c) EXPECT_EQ(std::abs(v.x - wall), abo ? 0 : 1);
            // Its upper corners follow the roof over them, never below its lower ones (the switch lifts the
            // wall's top by the roof's thickness above the roof's plane).
            if (abo)
                EXPECT_EQ(c[2].height, c[1].height);
            else
                EXPECT_GT(c[2].height, c[1].height);
            EXPECT_LT(c[2].height, apex);
            // It is a hole of the gable's main face, on floor 1 the one below the band.
            EXPECT_EQ(f.scene.PlaneAt(plate).ParentPlane, plate - 3);
        }
    }
}

TEST(BuildGaisyuKabe, AProjectingRoomGetsWallsFromItsFloorUpAndAnUnderside) {
    BandedHouse f;
    f.AddRoom(model::kFloor1, {{9100, 1000}, {10000, 1000}, {10000, 3000}, {9100, 3000}}, 12, 1000);
    f.AddRoom(model::kFloor1, {{0, 0}, {9100, 0}, {9100, 7280}, {0, 7280}}, 0, 0);  // inside: nothing
    f.Build();
    const int32_t first = threed::Scene::PlaneBase + 14;
    // Three free sides get a wall and the fourth plane is the underside. The side at x 9100 lies
    // against the house and gets none.
    ASSERT_EQ(f.scene.PlaneCount - first, 4);
    // The room's floor is raised by 1000, so its walls start at 1505 and not at the house walls'
    // foot of 400.
    const int32_t lower = 400 + 105 + 1000;
    for (int32_t p = first; p < first + 3; ++p) {
        EXPECT_EQ(f.MarkOf(p).PartKind, threed::PartKindKabeFace);
        EXPECT_EQ(f.scene.PlaneAt(p).TextureIndex, threed::kGaiheki2Slot);
        const std::vector<Vertex3> c = f.Corners(p);
        // Only the lowest corner is compared, as the upper ones depend on what lies above the
        // room.
        EXPECT_EQ(std::min_element(c.begin(), c.end(),
                                   [](const Vertex3& a, const Vertex3& b) { return a.height < b.height; })
                      ->height,
                  lower);
    }
    const int32_t under = first + 3;
    EXPECT_EQ(f.MarkOf(under).PartKind, threed::PartKindUnderside);
    EXPECT_EQ(f.scene.PlaneAt(under).TextureIndex, threed::kNokiuraSlot);
    for (const Vertex3& v : f.Corners(under)) EXPECT_EQ(v.height, lower);
    // Grown by half a wall all round.
    const std::vector<Vertex3> c = f.Corners(under);
    // The outer edge is 10000 + 60 = 10060.
    EXPECT_EQ(
        std::max_element(c.begin(), c.end(), [](const Vertex3& a, const Vertex3& b) { return a.x < b.x; })->x,
        10060);
    // The room's planes carry on the house's numbering: 14 + 4 = 18.
    EXPECT_EQ(f.MarkOf(under).PartSerial, 18);
}

TEST(BuildGaisyuKabe, TwoBuildsGiveTheSameKeys) {
    BandedHouse f;
    f.AddRoom(model::kFloor1, {{9100, 1000}, {10000, 1000}, {10000, 3000}, {9100, 3000}}, 12, 1000);
    f.Build();
    const auto first = f.Keys();
    f.scene.Reset3DScene();
    // The part source is registered anew after the reset. The serials are part of the keys, so
    // equal keys mean that the numbering began again.
    f.builds.SetPartSource(f.outline);
    f.Build();
    EXPECT_EQ(f.Keys(), first);
    // The count makes sure that the two equal lists are not both empty.
    EXPECT_EQ(first.size(), 18u);
}

}  // namespace
