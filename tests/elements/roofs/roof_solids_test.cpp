// The roof slab of one model face: its thickness and form by slope, option and switch, the square cut of
// its underside, its overhang, the texture axis of its top and when it builds nothing; beside Boost.Geometry,
// the tops of a hip roof cover its outline and lie their thickness above their planes.
#include "elements/roofs/roof_solids.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <vector>

#include "elements/roofs/roof_planes.h"
#include "support/boost_geometry.h"
#include "support/roof_house_fixture.h"

namespace {

using model::Point;
using model::Vertex3;
using testing_support::RoofHouse;
namespace bg = boost::geometry;

// Points 0 and 1 lie on the line the tests pass as the contour, and points 2 and 3 lie 2000 beyond
// it, so at a slope of 0.4 the far edge stands 800 above the near one.
const std::vector<Point> kRectangle{{0, 0}, {4000, 0}, {4000, 2000}, {0, 2000}};

// Here `k` is the rise per unit of run, so 0.4 stands for 4 in 10. The contour runs along the edge
// from point 0 to point 1, and the last point lies on the rising side.
model::ElementIndex Rectangle(RoofHouse& f, double k, int16_t option) {
    return f.Face(kRectangle, {0, 0}, {4000, 0}, k, {0, 2000}, option);
}

TEST(MakeYane3D, ThicknessAndFormFollowSlopeOptionAndSwitch) {
    // `abo` is copied into the environment's switch. `v` is the expected thickness measured
    // vertically, and `kinds` lists the expected part kinds in the order the faces are built.
    struct Case {
        const char* name;
        double k;
        int16_t option;
        bool abo;
        double v;
        std::vector<int16_t> kinds;
    };
    // Both lists begin with the top (15) and the underside (14). The sloped form then has one side
    // per edge, four for the rectangle; the level form has the eaves fascia and a level strip in
    // third and fourth place.
    const std::vector<int16_t> sloped{15, 14, 16, 16, 16, 16};
    const std::vector<int16_t> level{15, 14, 16, 14, 14, 17, 16, 17};
    // Two choices are told apart here. The thickness drops to 150 when the option is on and the
    // switch is off, whatever the slope. The level form needs the option and a slope above zero,
    // and the switch has no say in it: "sloped, option on, -abo" gets the full thickness back and
    // still keeps the level list.
    const Case cases[] = {
        {"flat", 0, 0, false, 200, sloped},
        {"flat, option on", 0, 1, false, 150, sloped},
        {"flat, option on, -abo", 0, 1, true, 200, sloped},
        {"sloped", 0.4, 0, false, testing_support::kSlopedThickness, sloped},
        {"sloped, option on", 0.4, 1, false, 150, level},
        {"sloped, option on, -abo", 0.4, 1, true, testing_support::kSlopedThickness, level},
        {"sloped, option off, -abo", 0.4, 0, true, testing_support::kSlopedThickness, sloped},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RoofHouse f;
        f.env.AboSwitch = c.abo;
        const model::ElementIndex face = Rectangle(f, c.k, c.option);
        const int32_t top = f.Build(face);
        // A new house per case means an empty scene, so the top takes the first plane index. The
        // checks below rely on the other faces following it at top + 1, top + 2 and so on.
        ASSERT_EQ(top, threed::Scene::PlaneBase);
        EXPECT_EQ(f.Kinds(), c.kinds);
        const std::vector<Vertex3> corners = f.Corners(top);
        ASSERT_EQ(corners.size(), 4u);
        // Stored in reverse point order: point 2 (the ridge corner) is the second.
        EXPECT_EQ(corners[3], (Vertex3{0, platform::Round32(testing_support::kRoofLevel + c.v), 0}));
        // At 0.4 this is the roof level plus 800 plus V. The rise is taken from the plane and V is
        // added upright, not square to the slope.
        EXPECT_EQ(corners[1].height, platform::Round32(testing_support::kRoofLevel + c.k * 2000 + c.v));
        EXPECT_GT(f.scene.PlaneAt(top).NormalY, 0);
        EXPECT_EQ(f.scene.PlaneAt(top).Flags, roofs::kRoofSurfaceFlag);
        // The underside lies V below the top (the level-soffit form) or square to the slope below it.
        const std::vector<Vertex3> under = f.Corners(top + 1);
        // The underside keeps the outline's own point order, so the ridge corner is index 2 here
        // but index 1 on the top. Its height has no V in it: the face's plane is the bottom of the
        // slab, and the thickness goes on top.
        EXPECT_EQ(under[2].height, platform::Round32(testing_support::kRoofLevel + c.k * 2000));
    }
}

TEST(MakeYane3D, TheUndersideIsCutSquareAtLevelEdgesRunningWithTheContour) {
    // `soffit` holds the underside's expected plan corners in point order. In the "edge of 11"
    // case the lower edge moves up by 74 while its ends slide along their neighbours: the right
    // one has 989 of x per 1000 of y, so x becomes 11 + 74 · 0.989 = 84. An edge of 10 counts as
    // too short and stays where it was.
    struct Case {
        const char* name;
        std::vector<Point> points;
        std::vector<Point> soffit;
    };
    // T 200 at 4 寸: round(200 · 0.4 / √1.16) = 74. The face rises toward +y, its contour runs +x.
    const Case cases[] = {
        {"rectangle", kRectangle, {{0, 74}, {4000, 74}, {4000, 2000}, {0, 2000}}},
        {"edge of 11",
         {{0, 0}, {11, 0}, {1000, 1000}, {0, 1000}},
         {{0, 74}, {84, 74}, {1000, 1000}, {0, 1000}}},
        {"edge of 10",
         {{0, 0}, {10, 0}, {1000, 1000}, {0, 1000}},
         {{0, 0}, {10, 0}, {1000, 1000}, {0, 1000}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RoofHouse f;
        // The contour passed is the same 4000 long line in each case, so the length of the
        // outline's own lower edge is what decides about the cut.
        const model::ElementIndex face = f.Face(c.points, {0, 0}, {4000, 0}, 0.4, {0, 900});
        const int32_t top = f.Build(face);
        const std::vector<Vertex3> under = f.Corners(top + 1);
        ASSERT_EQ(under.size(), c.soffit.size());
        for (size_t i = 0; i < under.size(); ++i) {
            EXPECT_EQ((Point{under[i].x, under[i].z}), c.soffit[i]) << i;
            // The cut slides the corners along the plane and does not drop them: a corner moved to
            // 74 stands 29.6 above the roof level. The 1 mm allows for rounding to whole heights.
            EXPECT_NEAR(under[i].height,
                        testing_support::kRoofLevel + f.PlaneHeight(f.origin, under[i].x, under[i].z), 1)
                << i;
        }
        // One side face per edge, from the underside up to the top.
        EXPECT_EQ(f.Faces(), 2 + static_cast<int32_t>(c.points.size()));
        const std::vector<Vertex3> side = f.Corners(top + 2);
        // The first side starts and ends on the underside's first edge as cut. A side built from
        // the uncut outline would leave a gap there and fail in the first two cases.
        EXPECT_EQ(side[0], under[0]);
        EXPECT_EQ(side[3], under[1]);
    }
}

TEST(MakeYane3D, TheOverhangIsTheEavesBasesOrThePlansDefault) {
    struct Case {
        const char* name;
        int kind;  // 0 none, 1 an eaves base, 2 an element of another kind
        int32_t overhang;
    };
    // The third case has a base with 450 on it as well, but of another kind, and must still give
    // the default of 600.
    const Case cases[] = {{"no base", 0, 600}, {"an eaves base", 1, 450}, {"a verge, not a base", 2, 600}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RoofHouse f;
        // The option has to be on and the face sloped, because the level strip read below exists
        // in that form alone; in the sloped form top + 3 would be a side.
        const model::ElementIndex face = Rectangle(f, 0.4, 1);
        if (c.kind != 0) {
            const model::ElementIndex base = f.EavesBase(f.origin, kRectangle, 450);
            // Just the kind is changed. The record and its 450 stay in place, so a result of 450
            // would mean the overhang was read without looking at the kind.
            if (c.kind == 2) f.plan.elements.At(base).Flags = model::KindCode(model::KindKeraba);
        }
        const int32_t top = f.Build(face);
        // Top, underside, the eaves fascia, then the level soffit strip reaching the overhang inward.
        const std::vector<Vertex3> strip = f.Corners(top + 3);
        // Corners 3 and 2 are the strip's inner ones. The contour lies at y 0 and the face rises
        // toward +y, so their y is the overhang itself.
        EXPECT_EQ((Point{strip[3].x, strip[3].z}), (Point{0, c.overhang}));
        EXPECT_EQ((Point{strip[2].x, strip[2].z}), (Point{4000, c.overhang}));
    }
}

TEST(MakeYane3D, TheTopsTextureAxisRunsAlongTheContour) {
    struct Case {
        const char* name;
        std::vector<Point> points;
        // `b0` and `b1` are the contour's ends and `inside` is a point off it, handed to the
        // fixture to set the plane up.
        Point b0, b1, inside;
        Point axis;  // from point 0, where the old rule puts it on faces along the axes
    };
    const Case cases[] = {
        {"a = 0: along the contour", kRectangle, {0, 0}, {4000, 0}, {0, 2000}, {100, 0}},
        {"c = 0: against it",
         {{0, 0}, {2000, 0}, {2000, 4000}, {0, 4000}},
         {0, 0},
         {0, 4000},
         {2000, 0},
         {0, 100}},
        {"oblique",
         {{0, 0}, {2000, 2000}, {1000, 3000}, {-1000, 1000}},
         {0, 0},
         {2000, 2000},
         {-1000, 1000},
         {}},
        {"flat", kRectangle, {0, 0}, {4000, 0}, {0, 2000}, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RoofHouse f;
        // Wrapping one side in std::string compares the text; two `const char*` would be compared
        // by address.
        const bool flat = c.name == std::string("flat");
        const model::ElementIndex face = f.Face(c.points, c.b0, c.b1, flat ? 0 : 0.4, c.inside);
        const threed::Plane3& top = f.scene.PlaneAt(f.Build(face));
        const Vertex3 o = f.scene.VertexAt(top.AxisOrigin), e = f.scene.VertexAt(top.AxisEnd);
        EXPECT_EQ((Point{o.x, o.z}), c.points[0]);
        // The axis must be level even on a sloped face, so both of its ends have the same height.
        EXPECT_EQ(e.height, o.height);
        const Point d{e.x - o.x, e.z - o.z};
        if (c.name != std::string("oblique")) {
            EXPECT_EQ(d, c.axis);
            continue;
        }
        // On the contour line: no height is gained along it.
        EXPECT_EQ(std::abs(d.x), 71);
        // An axis of 100 along the diagonal has parts of 100 / √2 = 70.7, rounded to 71. Equal
        // signs put it on the contour's line; which way it points along that line is left open.
        EXPECT_EQ(d.x, d.y);
        EXPECT_NEAR(f.PlaneHeight(f.origin, e.x, e.z), f.PlaneHeight(f.origin, o.x, o.z), 0.5);
    }
}

TEST(MakeYane3D, BuildsNothingForAFaceItCannotStandUp) {
    struct Case {
        const char* name;
        std::vector<Point> points;
        // The coefficients a, b, c, d of a·x + b·height + c·y + d = 0. A negative b faces down,
        // and b = 0 is upright: {1, 0, 0, -500} is the wall at x = 500.
        std::array<double, 4> plane;  // none: the fixture's
    };
    const Case cases[] = {
        {"no points", {}, {}},
        {"facing down", kRectangle, {0, -1, 0, 0}},
        {"vertical", kRectangle, {1, 0, 0, -500}},
        {"degenerate", {{0, 0}, {1000, 0}, {2000, 0}}, {}},
        {"two points", {{0, 0}, {1000, 0}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RoofHouse f;
        const model::ElementIndex face = f.Face(c.points, {0, 0}, {4000, 0}, 0.4, {0, 2000});
        // The plane is replaced after the face is made, so the outline stays good and the plane
        // alone is the reason for building nothing.
        if (c.plane != std::array<double, 4>{}) f.Record(f.origin).Plane = c.plane;
        EXPECT_EQ(f.Build(face), 0);
        // The scene must be empty too: a refusal after the top had been added would leave stray
        // faces behind. The element itself keeps its points.
        EXPECT_EQ(f.Faces(), 0);
        EXPECT_EQ(f.plan.elements.At(face).Count, static_cast<int16_t>(c.points.size()));
    }
}

using BPoint = bg::model::d2::point_xy<double>;
using BPolygon = bg::model::polygon<BPoint>;
using BMulti = bg::model::multi_polygon<BPolygon>;

// Drops the heights and keeps x and z. Tops are stored in reverse order and the ring is not closed
// here, so `correct` closes and turns it; without that the area could come out negative and the
// union would be wrong.
BPolygon PlanOf(const std::vector<Vertex3>& corners) {
    BPolygon p;
    for (const Vertex3& v : corners) bg::append(p.outer(), BPoint(v.x, v.z));
    bg::correct(p);
    return p;
}

TEST(MakeYane3D, HipRoofTopsCoverTheOutlineAndLieTheirThicknessAbove) {
    for (int16_t option : {0, 1, 2}) {
        SCOPED_TRACE(option);
        RoofHouse f;
        // Options 1 and 2 both expect the thin slab; this roof runs with the switch left as the
        // fixture sets it.
        const double v = option == 0 ? testing_support::kSlopedThickness : 150;
        BMulti covered;
        for (model::ElementIndex face : f.HipRoof(option)) {
            const int32_t top = f.Build(face);
            ASSERT_GE(top, threed::Scene::PlaneBase);
            const std::vector<Vertex3> corners = f.Corners(top);
            const model::ElementIndex origin = f.plan.elements.At(face).Link;
            for (const Vertex3& c : corners)
                EXPECT_NEAR(c.height - testing_support::kRoofLevel - f.PlaneHeight(origin, c.x, c.z), v, 1.0);
            // Boost adds to the output it is given, so the union goes into a fresh value and is
            // copied back afterwards.
            BMulti joined;
            bg::union_(covered, PlanOf(corners), joined);
            covered = joined;
        }
        // The house is 9100 by 7280 and the roof reaches 600 past it on all sides, which gives
        // 10300 by 8480.
        BPolygon outline = PlanOf({{-600, 0, -600}, {9700, 0, -600}, {9700, 0, 7880}, {-600, 0, 7880}});
        BMulti missing;
        bg::difference(outline, covered, missing);
        // Equal area and nothing missing belong together: area alone would accept a top that
        // leaves a gap on one side and sticks out by as much on the other. The margin is 0.1
        // percent, about 87344 mm².
        EXPECT_NEAR(bg::area(covered), bg::area(outline), bg::area(outline) * 0.001);
        EXPECT_LT(bg::area(missing), bg::area(outline) * 0.001);
    }
}

TEST(MakeYane3D, EveryFaceTakesTheNextSerialOfItsSourceAndARebuildTheSameKeys) {
    for (int16_t option : {0, 1, 2}) {
        SCOPED_TRACE(option);
        RoofHouse f;
        const std::vector<model::ElementIndex> faces = f.HipRoof(option);
        f.EavesBase(f.plan.elements.At(faces[0]).Link, {{0, 0}, {9100, 0}, {9100, 7280}, {0, 7280}}, 600);
        // The scene is reset before the faces are built, so a second run starts from the same
        // state and has to give the same keys in the same order.
        const auto build = [&] {
            f.scene.Reset3DScene();
            for (model::ElementIndex face : faces) f.Build(face);
            return f.Keys();
        };
        const std::vector<testing_support::FaceKey> first = build();
        EXPECT_EQ(build(), first);
        std::map<int16_t, int16_t> last;
        // The map is keyed by source alone, so all part kinds of a source share one count. A
        // source not met before reads as 0, which makes its first serial 1: top 1, underside 2,
        // and on from there.
        for (const auto& [source, kind, serial] : first) {
            EXPECT_EQ(serial, last[source] + 1) << source << " kind " << kind;
            last[source] = serial;
        }
        // As many sources as faces: no face came out empty, and no two faces share a source and so
        // mix their serials.
        EXPECT_EQ(last.size(), faces.size());
        // Every face starts with its top and underside.
        EXPECT_EQ(std::get<1>(first[0]), roofs::PartKindYaneTop);
        EXPECT_EQ(std::get<1>(first[1]), threed::PartKindUnderside);
    }
}

}  // namespace
