/*
 * Checks how a wall polygon is cut at a height and how EmitKabeFace turns it into textured, marked
 * faces. SplitFaceAtHeight is tested alone on polygons, then through EmitKabeFace with a band that
 * starts at DouHeight and is DouSasi high. Each emitted face is followed to its plane in the scene
 * and to the mark that carries its kind, source and serial. The wall passed in is also an output,
 * so the tests look at what is left of it after the call. The last test covers the texture size
 * and offset given to a storey's wall.
 */
#include "threed/model/wall_faces.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "support/wall_house_fixture.h"

namespace {

using model::Vertex3;
using testing_support::WallHouse;
using threed::WallPolygon;

// A rectangle 1000 wide in the plane z = 0, with its bottom edge first and its top edge third.
WallPolygon Wall(int32_t low, int32_t high) {
    return {{0, low, 0}, {1000, low, 0}, {1000, high, 0}, {0, high, 0}};
}

// Equal up to the starting vertex, since a cut may begin its loop anywhere. The direction still
// counts: a reversed loop does not match.
bool SameCycle(WallPolygon a, const WallPolygon& b) {
    for (size_t k = 0; k < a.size(); ++k) {
        if (a == b) return true;
        std::rotate(a.begin(), a.begin() + 1, a.end());
    }
    // Reached with a non-empty `a` only when no rotation matched. Two empty polygons skip the loop
    // and count as equal here.
    return a.empty() && b.empty();
}

TEST(SplitFaceAtHeight, AVertexOnTheCutGoesToBothSidesAndAFlatSideIsDropped) {
    // The gable's eaves corner on the cut keeps the lower rectangle whole.
    const WallPolygon pentagon{{0, 0, 0}, {10, 0, 0}, {10, 5, 0}, {5, 8, 0}, {0, 5, 0}};
    WallPolygon below, above;
    threed::SplitFaceAtHeight(pentagon, 5, below, above);
    EXPECT_TRUE(SameCycle(below, {{0, 0, 0}, {10, 0, 0}, {10, 5, 0}, {0, 5, 0}}));
    EXPECT_TRUE(SameCycle(above, {{10, 5, 0}, {5, 8, 0}, {0, 5, 0}}));

    // The outputs still hold the polygons of the call before, so an empty `below` also shows that
    // they are cleared.
    threed::SplitFaceAtHeight(Wall(5, 10), 5, below, above);  // bottom edge on the cut
    EXPECT_TRUE(below.empty());
    EXPECT_EQ(above.size(), 4u);
    threed::SplitFaceAtHeight(Wall(0, 10), 4, below, above);  // crossings rounded, halves to even
    EXPECT_TRUE(SameCycle(below, {{0, 0, 0}, {1000, 0, 0}, {1000, 4, 0}, {0, 4, 0}}));
    // Only the last edge, from (0, 2, 1) down to (0, 0, 0), changes z. It crosses height 1 at z
    // 0.5, which rounding halves up would turn into 1.
    const WallPolygon slanted{{0, 0, 0}, {5, 0, 0}, {5, 2, 0}, {0, 2, 1}};
    threed::SplitFaceAtHeight(slanted, 1, below, above);
    EXPECT_TRUE(SameCycle(below, {{0, 0, 0}, {5, 0, 0}, {5, 1, 0}, {0, 1, 0}}));  // z 0.5 rounds to 0
}

// `dou` is the height of the cut and `sasi` the height of the band above it; with sasi 0 there is
// one cut and no band face.
struct EmitCase {
    const char* name;
    int16_t dou, sasi, floor;
    int32_t low, high;
    std::vector<std::pair<int16_t, int16_t>> faces;  // slot and kind, in serial order
    int main;                                        // index into faces, -1 none
};

TEST(EmitKabeFace, FacesBelowInAndAboveTheBandWithTheirMainFace) {
    // A wall from 400 to 3000 with a band from 1000 to 1200 gives three faces in the order below,
    // band, above. The main face is the lower one on floors 1 and 3 and the upper one on floor 2.
    // A band face alone gives no main face, so -1. An edge exactly on the cut adds no flat face on
    // the other side.
    const std::vector<EmitCase> cases{
        {"below the band", 2000, 0, 1, 400, 1500, {{3, 12}}, 0},
        {"above, no band", 1000, 0, 1, 1500, 3000, {{10, 12}}, 0},
        {"within the band", 1000, 200, 1, 1000, 1200, {{11, 13}}, -1},
        {"across the band", 1000, 200, 1, 400, 3000, {{3, 12}, {11, 13}, {10, 12}}, 0},
        {"across the band, floor 2", 1000, 200, 2, 400, 3000, {{3, 12}, {11, 13}, {10, 12}}, 2},
        {"across the band, floor 3", 1000, 200, 3, 400, 3000, {{3, 12}, {11, 13}, {10, 12}}, 0},
        {"top on the cut", 1500, 0, 1, 400, 1500, {{3, 12}}, 0},
        {"bottom on the cut", 1500, 0, 1, 1500, 3000, {{10, 12}}, 0},
    };
    for (const EmitCase& c : cases) {
        SCOPED_TRACE(c.name);
        WallHouse f;
        f.plan.BukkenData.DouHeight = c.dou;
        f.plan.BukkenData.DouSasi = c.sasi;
        f.builds.SetPartSource(model::ElementIndex{7});
        WallPolygon wall = Wall(c.low, c.high);
        const int32_t main = threed::EmitKabeFace(f.env, model::FloorIndex{c.floor}, wall);
        // Stops the case here on a mismatch, because the loop below reads one plane per expected
        // face.
        ASSERT_EQ(f.Faces(), static_cast<int32_t>(c.faces.size()));
        for (size_t k = 0; k < c.faces.size(); ++k) {
            // Planes are numbered from PlaneBase and serials from 1, both in the order the faces
            // are emitted.
            const int32_t plane = threed::Scene::PlaneBase + static_cast<int32_t>(k);
            EXPECT_EQ(f.scene.PlaneAt(plane).TextureIndex, c.faces[k].first);
            EXPECT_EQ(f.MarkOf(plane).PartKind, c.faces[k].second);
            EXPECT_EQ(f.MarkOf(plane).PartSource, 7);
            EXPECT_EQ(f.MarkOf(plane).PartSerial, static_cast<int16_t>(k + 1));
        }
        EXPECT_EQ(main, c.main == -1 ? -1 : threed::Scene::PlaneBase + c.main);
        // For an emptied wall both are end iterators, so they are read only in the branch that
        // expects a part above the band.
        const auto [lo, hi] = std::minmax_element(
            wall.begin(), wall.end(), [](const Vertex3& a, const Vertex3& b) { return a.height < b.height; });
        // A wall from 1000 to 1200 ends exactly at the top of the band, so nothing is left above
        // it and the wall comes back empty. Without a band it comes back unchanged, even when it
        // was cut.
        if (c.sasi != 0 && c.high > c.dou + c.sasi) {
            EXPECT_EQ(lo->height, c.dou + c.sasi);  // the caller keeps the part above the band
            EXPECT_EQ(hi->height, c.high);
        } else if (c.sasi != 0) {
            EXPECT_TRUE(wall.empty());
        } else {
            EXPECT_EQ(wall, Wall(c.low, c.high));
        }
    }
}

TEST(EmitKabeFace, ANoFaceSplitTakesASerialOnlyWithTheSwitch) {
    for (const bool abo : {false, true}) {
        WallHouse f;
        f.env.AboSwitch = abo;
        f.builds.SetPartSource(model::ElementIndex{3});
        // Three points at one height enclose no area, so there is no face to emit whatever the
        // cut.
        WallPolygon line{{0, 400, 0}, {1000, 400, 0}, {500, 400, 0}};
        EXPECT_EQ(threed::EmitKabeFace(f.env, model::kFloor1, line), -1);
        EXPECT_EQ(f.Faces(), 0);
        EXPECT_EQ(f.builds.NextPartSerial(), abo ? 2 : 1);
    }
}

TEST(FitWallTextureToStorey, TheTextureRepeatsPerStoreyFromItsLevelInFaceAndMark) {
    WallHouse f;
    f.builds.SetPartSource(model::ElementIndex{3});
    WallPolygon wall = Wall(3400, 6200);
    const int32_t main = threed::EmitKabeFace(f.env, model::kFloor2, wall);
    ASSERT_NE(main, -1);
    const threed::Plane3& p = f.scene.PlaneAt(main);
    // 358400, which is 10.9375 in units of 32768: 256 texels span the wall's height of 2800.
    EXPECT_EQ(p.TexelSizeV, 2800 * 32768 / 256);
    EXPECT_EQ(p.TextureOffsetV, 6200 - 3400);
    EXPECT_EQ(f.MarkOf(main).TexelSizeV, p.TexelSizeV);
    EXPECT_EQ(f.MarkOf(main).TextureOffsetV, p.TextureOffsetV);

    // A texture of a real size keeps the size it gives.
    WallHouse g;
    // The size must be in the table before the face is emitted, since the face takes its texel
    // size and offset during that call.
    model::TextureEntry& t = g.plan.textures.TextureEntries[threed::kGaiheki2Slot];
    t.SizeGiven = 1;
    t.SizeX = t.SizeY = 1000;
    g.builds.SetPartSource(model::ElementIndex{3});
    WallPolygon wall2 = Wall(3400, 6200);
    const int32_t face = threed::EmitKabeFace(g.env, model::kFloor2, wall2);
    // Only that the storey's values were not used is checked here, not which values the given size
    // leads to.
    EXPECT_NE(g.scene.PlaneAt(face).TextureOffsetV, 6200 - 3400);
    EXPECT_NE(g.scene.PlaneAt(face).TexelSizeV, 2800 * 32768 / 256);
}

}  // namespace
