// Automatic roofs over the rectangle, L and T outlines: the faces each case gives, and for every case
// faces in their planes, neighbours at one height and areas that cover the offset outline.
#include "elements/roofs/auto_roof.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "model/geometry/polygon_offset.h"
#include "roofs_fixture.h"

namespace {

using model::Point;
using roofs_testing::RoofFace;
using roofs_testing::RoofsFixture;

struct Box {
    int32_t x1, y1, x2, y2;
    friend bool operator==(const Box&, const Box&) = default;
};

Box BoxOf(const std::vector<Point>& points) {
    // The box starts inside out so that the first point sets all four sides; with no points it
    // stays that way.
    Box b{INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN};
    for (const Point p : points) {
        b.x1 = std::min(b.x1, p.x);
        b.y1 = std::min(b.y1, p.y);
        b.x2 = std::max(b.x2, p.x);
        b.y2 = std::max(b.y2, p.y);
    }
    return b;
}

// Takes one overhang per edge, in the outline's edge order. They are negated because
// OffsetPolygonEdges is used here to move the edges outwards, and overhangs is a copy, so the
// caller's list keeps its signs.
std::vector<Point> Offset(const std::vector<Point>& outline, std::vector<int32_t> overhangs) {
    std::vector<Point> out = outline;
    for (int32_t& o : overhangs) o = -o;
    model::OffsetPolygonEdges(out, overhangs);
    return out;
}

// The slope is given in tenths: 4 here comes back as a Koubai of 0.4 in the face records. nokiNode
// is the overhang of the edges that no verge changes.
roofs::AutoYaneInput Input(const std::vector<Point>& outline, double slope = 4, int32_t base = 0) {
    roofs::AutoYaneInput in;
    in.outline = outline;
    in.koubai = slope;
    in.baseHeight = base;
    in.nokiNode = 600;
    return in;
}

// The height of the faces at a point they share, or NaN when no face has it as a vertex.
double HeightAtVertex(const std::vector<RoofFace>& faces, Point p) {
    // The point must match a vertex exactly, and the first face holding it gives the height;
    // whether its neighbours agree is left to ExpectSoundRoof.
    for (const RoofFace& f : faces)
        for (const Point q : f.points)
            if (q == p) return roofs::YaneHeightRule(f.record, p);
    // NaN fails any EXPECT_NEAR, so a missing vertex cannot pass as a height.
    return std::nan("");
}

// Sorted, so that a comparison does not depend on the order in which the faces were made.
std::vector<size_t> Sizes(const std::vector<RoofFace>& faces) {
    std::vector<size_t> sizes;
    for (const RoofFace& f : faces) sizes.push_back(f.points.size());
    std::sort(sizes.begin(), sizes.end());
    return sizes;
}

// One row of the table: verges changes the plan before the roof is made, and expect looks at the
// faces afterwards. The overhangs do not reach MakeAutoYane; they must repeat by hand what the
// verges and the default of 600 lead to, or the area check fails.
struct RoofCase {
    std::string name;
    std::vector<Point> outline;
    double slope;
    std::function<void(RoofsFixture&)> verges;
    std::vector<int32_t> overhangs;  // per edge, for the area covered
    std::function<void(const std::vector<RoofFace>&)> expect;
};

std::vector<RoofCase> RoofCases() {
    using roofs_testing::RectR;
    const auto none = [](RoofsFixture&) {};
    const std::vector<int32_t> r600{600, 600, 600, 600};
    // The hipped roof on the 9100 by 5460 rectangle: a triangle at each short side and a
    // four-cornered face at each long one. The ridge runs at y = 2730 from x = 2730 to 9100 - 2730
    // = 6370, and its height is 2730 * 0.4 = 1092.
    const auto asR = [](const std::vector<RoofFace>& faces) {
        ASSERT_EQ(faces.size(), 4u);
        EXPECT_EQ(Sizes(faces), (std::vector<size_t>{3, 3, 4, 4}));
        std::vector<Point> all;
        for (const RoofFace& f : faces) {
            all.insert(all.end(), f.points.begin(), f.points.end());
            // The eaves lie 600 outside the outline, so they are 600 * 0.4 = 240 below the base
            // height of 0.
            EXPECT_EQ(f.record.BaseHeight, -240);
            EXPECT_DOUBLE_EQ(f.record.Koubai, 0.4);
        }
        EXPECT_EQ(BoxOf(all), (Box{-600, -600, 9700, 6060}));
        EXPECT_NEAR(HeightAtVertex(faces, {2730, 2730}), 1092, 1);
        EXPECT_NEAR(HeightAtVertex(faces, {6370, 2730}), 1092, 1);
    };
    const auto flat = [](const std::vector<RoofFace>& faces) {
        ASSERT_EQ(faces.size(), 1u);
        EXPECT_EQ(faces[0].points,
                  (std::vector<Point>{{-600, -600}, {9700, -600}, {9700, 6060}, {-600, 6060}}));
        EXPECT_EQ(faces[0].record.Koubai, 0);
        EXPECT_EQ(faces[0].record.BaseHeight, 0);
    };
    return {
        {"R", RectR(), 4, none, r600, asR},
        {"RGables",
         RectR(),
         4,
         [](RoofsFixture& f) {
             // Slope 0 on both short sides turns them into gables: only the two long faces remain,
             // meeting at y = 2730, and the ends reach 300 out, to x = -300 and 9400.
             f.Verge({9100, 0}, {9100, 5460}, 0, 300);
             f.Verge({0, 5460}, {0, 0}, 0, 300);
         },
         {600, 300, 600, 300},
         [](const std::vector<RoofFace>& faces) {
             ASSERT_EQ(faces.size(), 2u);
             std::vector<Box> boxes{BoxOf(faces[0].points), BoxOf(faces[1].points)};
             std::sort(boxes.begin(), boxes.end(), [](Box a, Box b) { return a.y1 < b.y1; });
             EXPECT_EQ(boxes[0], (Box{-300, -600, 9400, 2730}));
             EXPECT_EQ(boxes[1], (Box{-300, 2730, 9400, 6060}));
         }},
        {"REastSteep", RectR(), 4,
         [](RoofsFixture& f) {
             // The steep face also starts from the eaves at x = 9700 and height -240. To reach
             // 1092 it rises 1332, which at 0.8 takes 1665, so the ridge ends at 9700 - 1665 =
             // 8035. The overhang of 0 given here still leaves this side at 600.
             f.Verge({9100, 0}, {9100, 5460}, 8, 0);
         },
         r600,
         [](const std::vector<RoofFace>& faces) {
             ASSERT_EQ(faces.size(), 4u);
             EXPECT_NEAR(HeightAtVertex(faces, {2730, 2730}), 1092, 1);
             EXPECT_NEAR(HeightAtVertex(faces, {8035, 2730}), 1092, 1);
             int steep = 0;
             for (const RoofFace& f : faces)
                 if (BoxOf(f.points).x2 == 9700 && BoxOf(f.points).x1 == 8035) {
                     // The box picks out the east face alone, and the count makes sure that it was
                     // there to be checked.
                     EXPECT_DOUBLE_EQ(f.record.Koubai, 0.8);
                     ++steep;
                 }
             EXPECT_EQ(steep, 1);
         }},
        {"RVergeBackwards", RectR(), 4,
         [](RoofsFixture& f) {
             // A verge drawn against the direction of the outline's edge has no effect: the result
             // is the plain hipped roof.
             f.Verge({9100, 5460}, {9100, 0}, 0, 300);
         },
         r600, asR},
        {"RVergeTwoAway", RectR(), 4,
         [](RoofsFixture& f) {
             // Starting 2 units away from the corner is enough for the verge to be ignored.
             f.Verge({9100, 2}, {9100, 5460}, 0, 300);
         },
         r600, asR},
        {"RFlat", RectR(), 0, none, r600, flat},
        {"RVergesEverywhere", RectR(), 4,
         [](RoofsFixture& f) {
             // With a verge on every edge the roof becomes the single flat face, even though each
             // verge has the roof's own slope of 4.
             const auto r = RectR();
             for (size_t i = 0; i < r.size(); ++i) f.Verge(r[i], r[(i + 1) % r.size()], 4, 0);
         },
         r600, flat},
        {"RNegative", RectR(), -4, none, r600,
         [](const std::vector<RoofFace>& faces) {
             ASSERT_EQ(faces.size(), 4u);
             for (const RoofFace& f : faces) EXPECT_DOUBLE_EQ(f.record.Koubai, -0.4);
         }},
        {"L", roofs_testing::ShapeL(), 4, none, std::vector<int32_t>(6, 600),
         [](const std::vector<RoofFace>& faces) {
             // One face for each of the six edges. The arms are 3640 wide, so their ridges meet
             // 1820 in from the outer sides, at 1820 * 0.4 = 728.
             EXPECT_EQ(faces.size(), 6u);
             EXPECT_NEAR(HeightAtVertex(faces, {1820, 1820}), 728, 1);
         }},
        {"T", roofs_testing::ShapeT(), 4, none, std::vector<int32_t>(8, 600),
         [](const std::vector<RoofFace>& faces) {
             // Eight edges give eight faces. The bar is 10920 by 3640: its ridge ends at x = 1820
             // and 10920 - 1820 = 9100, and x = 5460 is its middle.
             EXPECT_EQ(faces.size(), 8u);
             EXPECT_NEAR(HeightAtVertex(faces, {5460, 1820}), 728, 1);
             EXPECT_NEAR(HeightAtVertex(faces, {1820, 1820}), 728, 1);
             EXPECT_NEAR(HeightAtVertex(faces, {9100, 1820}), 728, 1);
         }},
        {"LTwoSteep", roofs_testing::ShapeL(), 4,
         [](RoofsFixture& f) {
             // Both arm ends are steepened. Only a lower bound on the face count is set, so the
             // planes, heights and area are left to the shared check; the T case below does the
             // same.
             f.Verge({7280, 0}, {7280, 3640}, 8, 0);
             f.Verge({3640, 7280}, {0, 7280}, 8, 0);
         },
         std::vector<int32_t>(6, 600),
         [](const std::vector<RoofFace>& faces) { EXPECT_GE(faces.size(), 6u); }},
        {"TTwoSteep", roofs_testing::ShapeT(), 4,
         [](RoofsFixture& f) {
             f.Verge({10920, 0}, {10920, 3640}, 8, 0);
             f.Verge({0, 3640}, {0, 0}, 8, 0);
         },
         std::vector<int32_t>(8, 600),
         [](const std::vector<RoofFace>& faces) { EXPECT_GE(faces.size(), 8u); }},
    };
}

class AutoYaneCases : public ::testing::TestWithParam<RoofCase> {};

// The verges go into the plan before the roof is made from it. An ASSERT that fails inside expect
// returns from that lambda only, so ExpectSoundRoof still runs and reports.
TEST_P(AutoYaneCases, GivesItsFacesAndASoundRoof) {
    const RoofCase& c = GetParam();
    RoofsFixture f;
    c.verges(f);
    ASSERT_TRUE(roofs::MakeAutoYane(f.plan, Input(c.outline, c.slope)).ok());
    const std::vector<RoofFace> faces = f.Faces();
    c.expect(faces);
    roofs_testing::ExpectSoundRoof(faces, roofs_testing::Area(Offset(c.outline, c.overhangs)));
}

// The case name becomes part of the test name, so it must be unique and hold only letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Table, AutoYaneCases, ::testing::ValuesIn(RoofCases()),
                         [](const auto& info) { return info.param.name; });

}  // namespace

namespace {

TEST(AutoYane, AFailedRoofLeavesThePlanAsItWasAndSaysWhy) {
    RoofsFixture f;
    const std::vector<Point> r = roofs_testing::RectR();
    ASSERT_TRUE(roofs::MakeAutoYane(f.plan, Input(r)).ok());
    // A roof is already in place, so a failing call that cleared the old faces first would show up
    // here.
    const auto before = f.Faces();
    // The side fits in an int32_t, but with 600 added at both ends it is 2147484200, above the
    // limit of 2147483647.
    const std::vector<Point> huge{{0, 0}, {2147483000, 0}, {2147483000, 5000}, {0, 5000}};
    const platform::Status made = roofs::MakeAutoYane(f.plan, Input(huge));
    ASSERT_FALSE(made.ok());
    EXPECT_NE(made.error().message.find("roof"), std::string::npos);
    const auto after = f.Faces();
    ASSERT_EQ(after.size(), before.size());
    for (size_t i = 0; i < after.size(); ++i) EXPECT_EQ(after[i].points, before[i].points);
}

TEST(AutoYane, AnOutlineRunningTheOtherWayGivesTheSameRoof) {
    std::vector<Point> backwards = roofs_testing::RectR();
    std::reverse(backwards.begin(), backwards.end());
    RoofsFixture f, g;
    ASSERT_TRUE(roofs::MakeAutoYane(f.plan, Input(roofs_testing::RectR())).ok());
    ASSERT_TRUE(roofs::MakeAutoYane(g.plan, Input(backwards)).ok());
    const auto a = f.Faces(), b = g.Faces();
    ASSERT_EQ(a.size(), b.size());
    // Boxes are compared because they do not depend on which corner a face starts from; the faces
    // themselves must still come in the same order.
    for (size_t i = 0; i < a.size(); ++i) EXPECT_EQ(BoxOf(a[i].points), BoxOf(b[i].points));
}

TEST(AutoYane, TheFlatFaceTakesTheLevelSoffitFlagAndTheSlopedOnesTheThickness) {
    RoofsFixture f;
    const auto base = f.NokiBase(roofs_testing::RectR(), 3400);
    // The thickness of 150 is set on the eaves element, from which the sloped faces are expected
    // to take it.
    f.plan.roofThickness.NokiAtumiRecords[f.plan.elements.At(base).KindIndex.slot()].Atumi = 150;
    const std::vector<Point> r = roofs_testing::RectR();
    roofs::AutoYaneInput in = Input(r, 0);
    in.suiheiNokiUra = -1;
    in.nokiElement = base;
    ASSERT_TRUE(roofs::MakeAutoYane(f.plan, in).ok());
    // The same input is used again with only the slope and floor changed, so the soffit flag and
    // the eaves element carry over. The second floor keeps these faces apart from the flat one on
    // the first.
    in.koubai = 4;
    in.kai = model::kFloor2;
    ASSERT_TRUE(roofs::MakeAutoYane(f.plan, in).ok());
    const auto flat = f.Faces(model::kFloor1);
    ASSERT_EQ(flat.size(), 1u);
    EXPECT_EQ(flat[0].record.SuiheiNokiUra, -1);
    EXPECT_EQ(f.plan.elements.At(flat[0].element).Extra, base.value());
    for (const RoofFace& face : f.Faces(model::kFloor2)) {
        EXPECT_EQ(face.record.SuiheiNokiUra, -1);
        EXPECT_EQ(
            f.plan.roofThickness.YaneAtumiRecords[f.plan.elements.At(face.element).KindIndex.slot()].Atumi,
            150);
    }
}

}  // namespace
