// Face assembly and trimming: a collapsed strip's triangle, the cleaning of an outline, which edges are
// pulled out under a higher face, and a lower roof cut by a higher eaves base.
#include "elements/roofs/roof_faces.h"

#include <gtest/gtest.h>

#include "elements/roofs/auto_roof.h"
#include "elements/roofs/roof_face_plane.h"
#include "model/floor_levels.h"
#include "roofs_fixture.h"

namespace {

using model::Point;
using roofs_testing::RoofsFixture;

// A collapsed strip has a single top point where its two sides meet. The draft starts with the
// base from End to Start, chaining adds the apex (500, 500) as the third corner, and the strip is
// marked as used.
TEST(YaneFaces, ACollapsedStripGivesATriangle) {
    roofs::YaneWork w;
    roofs::YaneStrip& s = w.strips.emplace_back();
    s.Start = {0, 0};
    s.End = {1000, 0};
    s.Dir = {1, 0};
    s.Top[0] = {500, 500};
    s.TopCount = 1;
    s.Collapsed = true;
    roofs::YaneFaceDraft face;
    face.Reset({s.End, s.Start});
    roofs::ChainYaneStrips(w, face, 0, 0, s.Start, s.Dir);
    ASSERT_EQ(face.count, 3);
    EXPECT_EQ(face.points[2], (Point{500, 500}));
    EXPECT_TRUE(w.strips[0].Used);
}

// Cleaning drops repeated points and points in the middle of a straight run: (500, 0) goes because
// it lies between (0, 0) and (1000, 0). When all the points share one line nothing remains, so the
// count must be 0. Removing the spike's tip (1600, 1000) brings two copies of (1000, 1000)
// together, and one of them has to go as well.
TEST(YaneFaces, CleaningKeepsCornersAndDeletesAnOutlineOnOneLine) {
    struct Case {
        std::vector<Point> in;
        std::vector<Point> out;
    };
    const Case cases[] = {
        {{{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}}, {{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}}},
        {{{0, 0}, {500, 0}, {1000, 0}, {1000, 1000}, {1000, 1000}, {0, 1000}},
         {{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}}},
        {{{0, 0}, {500, 500}, {1000, 1000}}, {}},
        // A spike out of a corner and back: no corner is left twice.
        {{{0, 0}, {1000, 0}, {1000, 1000}, {1600, 1000}, {1000, 1000}, {0, 2000}},
         {{0, 0}, {1000, 0}, {1000, 1000}, {0, 2000}}},
    };
    for (const Case& c : cases) {
        roofs::YaneFaceDraft face;
        face.Reset({});
        for (const Point p : c.in) face.Append(p);
        roofs::CleanYaneFacePolygon(face);
        // Only the first count entries of the draft belong to the outline, so the comparison stops
        // there.
        EXPECT_EQ(std::vector<Point>(face.points.begin(), face.points.begin() + face.count), c.out);
    }
}

// A flat face at the base height above floor 1 with the eaves base number in Extra.
model::ElementIndex FlatFace(RoofsFixture& f, std::vector<Point> points, int32_t base, int16_t extra) {
    // The slope is left at its default, which makes the face level. The first two corners serve as
    // the slope points and therefore must differ.
    roofs::YaneOneFaceInput in;
    in.points = points;
    in.eavesHeight = model::GetKaiLevel(f.plan, model::kFloor1) + base;
    in.first = points[0];
    in.second = points[1];
    const auto made = roofs::MakeYaneOneFace(f.plan, in);
    // An ASSERT macro returns without a value, so it cannot be used in a function that returns an
    // element; EXPECT has to do here.
    EXPECT_TRUE(made.ok());
    // This replaces the face's own number, which MakeYaneOneFace stored, so that two faces can
    // share an eaves base or differ in it as the case requires.
    f.plan.elements.At(made.value()).Extra = extra;
    return made.value();
}

// The two squares share the line x = 1000, which is edge 1 of the low face. That edge is pulled
// out only if the neighbour is higher and has the same eaves base number; changing either
// condition leaves the offset at 0.
TEST(YaneFaces, OnlyEdgesUnderAHigherFaceOfTheSameEavesBaseArePulledOut) {
    struct Case {
        const char* name;
        int32_t otherHeight;
        int16_t otherBase;
        int32_t expected;  // the offset of the low face's east edge
    };
    const Case cases[] = {
        {"higher, same eaves base", 500, 1, -600},
        {"higher, another eaves base", 500, 2, 0},
        {"shared at one height", 0, 1, 0},
    };
    for (const Case& c : cases) {
        RoofsFixture f;
        const auto low = FlatFace(f, {{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}}, 0, 1);
        FlatFace(f, {{1000, 0}, {2000, 0}, {2000, 1000}, {1000, 1000}}, c.otherHeight, c.otherBase);
        std::vector<std::vector<int32_t>> offsets;
        roofs::ExtendYaneFaceEdges(f.plan, model::kFloor1, true, &offsets);
        ASSERT_EQ(offsets.size(), 2u);
        // The layer lists the newest face first.
        EXPECT_EQ(offsets[1], (std::vector<int32_t>{0, c.expected, 0, 0})) << c.name;
        // A negative offset points outwards. The two calls together move the corner once: 1000 -
        // (-600) = 1600 in the first case, and it stays at 1000 in the others.
        roofs::ExtendYaneFaceEdges(f.plan, model::kFloor1, false);
        EXPECT_EQ(f.plan.elements.At(low).Points[1].x, 1000 - c.expected) << c.name;
    }
}

TEST(YaneFaces, AVergeEdgeAtItsOverhangGivesTheEdgeItsOverhang) {
    RoofsFixture f;
    const auto face = FlatFace(f, {{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}}, 0, 1);
    EXPECT_EQ(roofs::GetEdgeNokiNode(f.plan, model::kFloor1, face, 1), 600);
    // The verge runs parallel to the edge at x = 1000 and lies 1300 - 1000 = 300 outside it,
    // exactly its own overhang of 300. It is therefore taken as this edge's verge, and its 300
    // replaces the 600 that applies without one.
    f.Verge({1300, 0}, {1300, 1000}, 0, 300);
    EXPECT_EQ(roofs::GetEdgeNokiNode(f.plan, model::kFloor1, face, 1), 300);
    f.Verge({1300, 0}, {1350, 1000}, 0, 300);  // one end too far: not this edge's
    EXPECT_EQ(roofs::GetEdgeNokiNode(f.plan, model::kFloor3, face, 1), 600);
}

// The higher base starts at x = 5000 and reaches past the roof at both ends in y, so the cut runs
// through the whole depth. The roof ends on the higher base's own line, with no overhang added
// there.
TEST(YaneFaces, ALowerRoofIsCutUnderAHigherEavesBase) {
    RoofsFixture f;
    const std::vector<Point> r = roofs_testing::RectR();
    const auto own = f.NokiBase(r, 3000);
    const std::vector<Point> higher{{5000, -1000}, {11000, -1000}, {11000, 7000}, {5000, 7000}};
    f.NokiBase(higher, 3400);
    roofs::AutoYaneInput in;
    in.outline = r;
    in.koubai = 4;
    in.baseHeight = -400;
    in.nokiNode = 600;
    in.nokiElement = own;
    ASSERT_TRUE(roofs::MakeAutoYane(f.plan, in).ok());
    const auto faces = f.Faces();
    for (const auto& face : faces)
        for (const Point p : face.points) EXPECT_LE(p.x, 5000);
    // The other three sides keep their overhang of 600, so the faces must cover 5600 · 6660 =
    // 37,296,000 in plan.
    const double covered = roofs_testing::Area({{-600, -600}, {5000, -600}, {5000, 6060}, {-600, 6060}});
    roofs_testing::ExpectSoundRoof(faces, covered);
}

}  // namespace
