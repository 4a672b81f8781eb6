// Doors and windows cut out of the wall faces in their plane, with the fragments' areas held to
// Boost.Geometry's difference of the same outlines.
#include "elements/fittings/fitting_cut.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "model/plan.h"
#include "model/textures/texture_marks.h"
#include "support/boost_geometry.h"
#include "support/slot_number_textures.h"
#include "threed/model/scene_builds.h"
#include "threed/model/scene_store.h"
#include "threed/model/texture_mark_apply.h"

namespace {

namespace bg = boost::geometry;
using BPoint = bg::model::d2::point_xy<double>;
using BPolygon = bg::model::polygon<BPoint>;
using BMulti = bg::model::multi_polygon<BPolygon>;

struct Rect {
    int32_t x0, y0, x1, y1;  // plan x and height, in the plane z = 0
};

// A plan with its scene, and the tools that put marked faces into it. The members are declared in
// the order they depend on each other: the scene refers to the plan, and the builds refer to the
// scene and the textures.
class CutFixture {
  public:
    CutFixture() { testing_support::FillLoadedTextures(plan, 30); }

    // A face in z = 0, facing -z (or +z when flipped), keyed (source, kind, 1).
    int32_t Face(Rect r, int16_t source, int16_t kind, bool flipped = false) {
        std::vector<model::ScenePoint> c{{r.x0, r.y0, 0}, {r.x0, r.y1, 0}, {r.x1, r.y1, 0}, {r.x1, r.y0, 0}};
        // Exchanging the second and fourth corners reverses the winding, so the same outline faces
        // the other way.
        if (flipped) std::swap(c[1], c[3]);
        const int32_t plane = builds.AddPolygonFace(c, 1);
        // The mark is tied to a plane index, so it can only be applied once the face exists.
        threed::ApplyTextureMark(scene, textures, source, kind, 1, plane);
        return plane;
    }
    // The shoelace sum over x and height, which is right only for faces in z = 0. The sign depends
    // on the winding, hence the absolute value. Holes are not subtracted: the wall gives 4000 *
    // 2400 = 9600000 with or without a window.
    double Area(int32_t plane) const {
        const threed::Plane3& p = scene.PlaneAt(plane);
        double twice = 0;
        for (int16_t k = 0; k < p.CornerCount; ++k) {
            const model::Vertex3& a = scene.VertexAt(p.VertexIndices[static_cast<size_t>(k)]);
            // The modulo closes the outline by pairing the last corner with the first.
            const model::Vertex3& b =
                scene.VertexAt(p.VertexIndices[static_cast<size_t>((k + 1) % p.CornerCount)]);
            twice += double(a.x) * b.height - double(b.x) * a.height;
        }
        return std::abs(twice) / 2;
    }
    platform::Status Cut() { return fittings::CutFittingFaces({scene, textures, 60}); }

    model::Plan plan;
    threed::Scene scene{plan};
    testing_support::SlotNumberTextures textures;
    threed::SceneBuilds builds{scene, textures};
};

BPolygon Box(Rect r) {
    BPolygon p;
    // Boost's polygons are closed by default, so the first point is repeated at the end. The
    // correct call then sets the winding the library expects; with the wrong one its areas come
    // out negative.
    bg::assign_points(p, std::vector<BPoint>{{double(r.x0), double(r.y0)},
                                             {double(r.x0), double(r.y1)},
                                             {double(r.x1), double(r.y1)},
                                             {double(r.x1), double(r.y0)},
                                             {double(r.x0), double(r.y0)}});
    bg::correct(p);
    return p;
}

constexpr Rect kWall{0, 0, 4000, 2400};

TEST(CutFittingFaces, AWindowInsideAWallBecomesItsFirstHole) {
    CutFixture f;
    const int32_t wall = f.Face(kWall, 5, 12);
    const int32_t window = f.Face({1000, 900, 2000, 1800}, 6, fittings::PartKindFittingFace);
    ASSERT_TRUE(f.Cut().ok());
    // A fitting wholly inside is linked and not cut out: the wall points to it as a hole, it
    // points back to the wall as its parent, and the wall keeps its four corners and full outline
    // area.
    EXPECT_EQ(f.scene.PlaneAt(wall).NextHole, window);
    EXPECT_EQ(f.scene.PlaneAt(window).ParentPlane, wall);
    EXPECT_NE(f.scene.PlaneAt(window).Flags & threed::Opening, 0);
    EXPECT_EQ(f.scene.PlaneAt(wall).CornerCount, 4);
    EXPECT_DOUBLE_EQ(f.Area(wall), 4000.0 * 2400.0);
}

// The fragments left of a wall face cover what Boost.Geometry leaves of it, and the door is no hole.
TEST(CutFittingFaces, FittingsOnAWallEdgeSplitItIntoFragmentsOfTheDifference) {
    struct Case {
        const char* what;
        std::vector<Rect> fittings;
        int fragments;
    };
    // The count includes the piece that stays in the wall's own plane. One door on the edge leaves
    // a single notched outline of 9600000 - 1600000 = 8000000. A door of full height leaves two
    // pieces, 1000 and 2200 wide, together 7680000.
    const std::vector<Case> cases{
        {"a door on the bottom edge", {{1000, 0, 1800, 2000}}, 1},
        {"a door across the whole height", {{1000, 0, 1800, 2400}}, 2},
        {"two doors on the bottom edge", {{500, 0, 1300, 2000}, {2500, 0, 3300, 2000}}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CutFixture f;
        const int32_t wall = f.Face(kWall, 5, 12);
        std::vector<int32_t> doors;
        int16_t source = 20;
        // Each door gets a source of its own, from 20 up, so that its mark is distinct from the
        // other door's and from the wall's, whose source is 5.
        for (const Rect& r : c.fittings) doors.push_back(f.Face(r, source++, fittings::PartKindFittingFace));
        const int32_t before = f.scene.PlaneCount;
        ASSERT_TRUE(f.Cut().ok());
        // The first fragment reuses the wall's plane, so only the others raise the plane count,
        // and one is added for it.
        EXPECT_EQ(f.scene.PlaneCount - before + 1, c.fragments);
        BMulti left;
        left.push_back(Box(kWall));
        for (const Rect& r : c.fittings) {
            // Each door is taken from what the previous ones left. The result goes into a fresh
            // collection because the input is still being read while it is written.
            BMulti next;
            bg::difference(left, Box(r), next);
            left = next;
        }
        double area = f.Area(wall);
        // Planes from the old count onwards are the new fragments; with the wall's own plane they
        // make up everything left of the wall.
        for (int32_t t = before; t < f.scene.PlaneCount; ++t) area += f.Area(t);
        EXPECT_NEAR(area, bg::area(left), 1.0);
        for (const int32_t d : doors) {
            // A fitting that split the wall stands alone: it is its own parent and carries no
            // opening flag.
            EXPECT_EQ(f.scene.PlaneAt(d).ParentPlane, d);
            EXPECT_EQ(f.scene.PlaneAt(d).Flags & threed::Opening, 0);
        }
        // The first fragment keeps the wall's mark; the others have marks of the same source and kind.
        EXPECT_EQ(
            f.plan.textureMarks.TextureMarks[static_cast<size_t>(f.scene.PlaneAt(wall).MarkIndex)].PartSerial,
            1);
        for (int32_t t = before; t < f.scene.PlaneCount; ++t) {
            const int16_t m = f.scene.PlaneAt(t).MarkIndex;
            // This must stop the test before the index is used, since a negative one would turn
            // into a huge size_t.
            ASSERT_GE(m, 0);
            const model::TextureMark& mark = f.plan.textureMarks.TextureMarks[static_cast<size_t>(m)];
            EXPECT_EQ(mark.PartSource, 5);
            EXPECT_EQ(mark.PartKind, 12);
            // The high serials keep the fragments' marks apart from the wall's own serial, 1.
            EXPECT_GE(mark.PartSerial, fittings::kFragmentSerialBase);
            EXPECT_EQ(mark.PlaneIndex, t);
        }
    }
}

TEST(CutFittingFaces, AFormerHoleThatNowCrossesIsUnlinkedThenSplits) {
    CutFixture f;
    const int32_t wall = f.Face(kWall, 5, 12);
    const int32_t door = f.Face({1000, 0, 1800, 2000}, 6, fittings::PartKindFittingFace);
    // These links are set by hand to the state a cut leaves when the door lay inside the wall. The
    // door now touches the bottom edge, so the cut has to undo them before it splits the wall.
    f.scene.PlaneAt(door).ParentPlane = wall;
    f.scene.PlaneAt(wall).NextHole = door;
    f.scene.PlaneAt(door).NextHole = -1;
    f.scene.PlaneAt(door).Flags = static_cast<uint16_t>(f.scene.PlaneAt(door).Flags | threed::Opening);
    ASSERT_TRUE(f.Cut().ok());
    EXPECT_EQ(f.scene.PlaneAt(door).ParentPlane, door);
    EXPECT_EQ(f.scene.PlaneAt(door).Flags & threed::Opening, 0);
    EXPECT_EQ(f.scene.PlaneAt(wall).NextHole, -1);
    EXPECT_NEAR(f.Area(wall), 4000.0 * 2400 - 800.0 * 2000, 1.0);
}

TEST(CutFittingFaces, TheFarSideAndASlopedFittingAreNeverCut) {
    CutFixture f;
    // The wall is flipped and the door is not, so they share a plane but face opposite ways, and
    // the door must not cut it.
    const int32_t far = f.Face(kWall, 5, 12, true);
    f.Face({1000, 0, 1800, 2000}, 6, fittings::PartKindFittingFace);
    // A roof window: sloped, so not vertical.
    const std::vector<model::ScenePoint> sloped{
        {1000, 900, 0}, {1000, 1800, 300}, {2000, 1800, 300}, {2000, 900, 0}};
    const int32_t roofWindow = f.builds.AddPolygonFace(sloped, 1);
    threed::ApplyTextureMark(f.scene, f.textures, 7, fittings::PartKindFittingFace, 1, roofWindow);
    // Counted after all faces are in, so any fragment the cut made would show as a difference.
    const int32_t count = f.scene.PlaneCount;
    ASSERT_TRUE(f.Cut().ok());
    EXPECT_EQ(f.scene.PlaneCount, count);
    EXPECT_DOUBLE_EQ(f.Area(far), 4000.0 * 2400);
    EXPECT_EQ(f.scene.PlaneAt(far).NextHole, -1);
}

// Builds of one plan again and again key the fragments alike: the table of marks does not grow.
TEST(CutFittingFaces, TwentyBuildsKeepTheMarkCount) {
    CutFixture f;
    int16_t marks = 0;
    // The door spans the full height, so every build makes a second fragment that needs a mark.
    // The first build sets the expected count; if a later one gave the fragment a new key, the
    // count would rise.
    for (int build = 0; build < 20; ++build) {
        f.scene.Reset3DScene();
        model::PurgeTextureMarks(f.plan);
        f.Face(kWall, 5, 12);
        f.Face({1000, 0, 1800, 2400}, 6, fittings::PartKindFittingFace);
        ASSERT_TRUE(f.Cut().ok());
        if (build == 0) marks = f.plan.textureMarks.TextureMarkCount;
        EXPECT_EQ(f.plan.textureMarks.TextureMarkCount, marks);
    }
    // A user's texture on the second fragment comes back on it.
    const int32_t second = f.scene.PlaneCount - 1;
    f.scene.PlaneAt(second).TextureIndex = 9;
    // The changed texture has to be stored in the mark before the scene is reset, because the
    // planes are lost. The wall is rebuilt with texture 1, so the 9 found at the end can only come
    // from the mark.
    threed::RecordPlaneTextureMark(f.scene, second);
    f.scene.Reset3DScene();
    model::PurgeTextureMarks(f.plan);
    f.Face(kWall, 5, 12);
    f.Face({1000, 0, 1800, 2400}, 6, fittings::PartKindFittingFace);
    ASSERT_TRUE(f.Cut().ok());
    EXPECT_EQ(f.scene.PlaneAt(f.scene.PlaneCount - 1).TextureIndex, 9);
    EXPECT_EQ(f.plan.textureMarks.TextureMarkCount, marks);
}

TEST(CutFittingFaces, HelpersOfTheCut) {
    const std::vector<model::Point> square{{0, 0}, {100, 0}, {100, 100}, {0, 100}};
    EXPECT_TRUE(
        fittings::IsPolygonInside(std::vector<model::Point>{{10, 10}, {90, 10}, {90, 90}, {10, 90}}, square));
    // Shared edges count as inside, so a polygon lies inside itself.
    EXPECT_TRUE(fittings::IsPolygonInside(square, square));
    EXPECT_FALSE(fittings::IsPolygonInside(
        std::vector<model::Point>{{50, 50}, {150, 50}, {150, 90}, {50, 90}}, square));
    // The last argument is a tolerance that is itself included: a gap of 13 - 10 = 3 still
    // overlaps, a gap of 4 does not.
    EXPECT_TRUE(fittings::BoxesOverlap({0, 0}, {10, 10}, {13, 0}, {20, 10}, 3));
    EXPECT_FALSE(fittings::BoxesOverlap({0, 0}, {10, 10}, {14, 0}, {20, 10}, 3));
    CutFixture f;
    // An index of -1 means no plane and gives an empty list.
    EXPECT_TRUE(fittings::GetPlaneHoles(f.scene, -1).empty());
}

}  // namespace
