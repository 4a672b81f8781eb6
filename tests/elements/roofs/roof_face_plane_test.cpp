// Face planes and heights: a single face's heights along its slope, the level face of an odd base
// height, which of two overlapping faces a point picks, and a face drawn the other way round.
#include "elements/roofs/roof_face_plane.h"

#include <gtest/gtest.h>

#include "model/floor_levels.h"
#include "roofs_fixture.h"

namespace {

using model::Point;
using roofs_testing::RoofsFixture;

// The helper sets only the fields these tests vary; the others keep the input's defaults. Callers
// give the slope as the rise in ten, so 4 means 0.4.
roofs::YaneOneFaceInput OneFace(const std::vector<Point>& points, int32_t eaves, float slope, Point first,
                                Point second) {
    roofs::YaneOneFaceInput in;
    in.points = points;
    in.eavesHeight = eaves;
    in.slope = slope;
    in.first = first;
    in.second = second;
    return in;
}

// The first slope point carries the eaves height given, and the face drops from there along the
// line to the second. With slope 4 the run of 2000 costs 0.4 · 2000 = 800, so 3400 at y = 0
// becomes 2600 at y = 2000.
TEST(YaneFacePlane, ASingleFaceFallsFromItsFirstSlopePointTowardsTheSecond) {
    RoofsFixture f;
    const std::vector<Point> box{{0, 0}, {4000, 0}, {4000, 2000}, {0, 2000}};
    const auto made = roofs::MakeYaneOneFace(f.plan, OneFace(box, 3400, 4, {0, 0}, {0, 2000}));
    ASSERT_TRUE(made.ok());
    EXPECT_EQ(roofs::GetYanePointHeight(f.plan, made.value(), {0, 0}), 3400);
    EXPECT_EQ(roofs::GetYanePointHeight(f.plan, made.value(), {0, 2000}), 2600);
    const model::PlanElement& e = f.plan.elements.At(made.value());
    // A face made on its own carries its own element number in Extra. Tests that need two faces
    // with one eaves base have to overwrite it.
    EXPECT_EQ(e.Extra, made.value().value());
    EXPECT_EQ(e.Flags, model::KindCode(model::KindYaneFace));
    EXPECT_GT(f.plan.records.YaneFaceRecords[e.KindIndex].Plane[1], 0);
}

// The level face keeps an even base height and raises an odd one by one: 100 stays 100, while 101
// gives 100 + 1 · 2 = 102. Slope 0 also makes the plane's normal exactly upright, which is why the
// three components are compared with 0, 1 and 0.
TEST(YaneFacePlane, ALevelFaceAtAnOddBaseHeightStandsOneHigher) {
    RoofsFixture f;
    const int32_t level = model::GetKaiLevel(f.plan, model::kFloor1);
    const std::vector<Point> box{{0, 0}, {4000, 0}, {4000, 2000}, {0, 2000}};
    for (const int32_t base : {100, 101}) {
        const auto made = roofs::MakeYaneOneFace(f.plan, OneFace(box, level + base, 0, {0, 0}, {0, 2000}));
        ASSERT_TRUE(made.ok());
        const auto& plane = f.plan.records.YaneFaceRecords[f.plan.elements.At(made.value()).KindIndex].Plane;
        EXPECT_NEAR(plane[0], 0, 1e-12);
        EXPECT_NEAR(plane[1], 1, 1e-12);
        EXPECT_NEAR(plane[2], 0, 1e-12);
        EXPECT_EQ(roofs::GetYanePointHeight(f.plan, made.value(), {2000, 1000}),
                  level + 100 + (base % 2) * 2);
    }
}

TEST(YaneFacePlane, OverlappingFacesGoByTheirScore) {
    RoofsFixture f;
    // The point lies 1500 from the first face's first edge and 500 from the second's.
    const auto far = roofs::MakeYaneOneFace(
        f.plan, OneFace({{0, 0}, {4000, 0}, {4000, 2000}, {0, 2000}}, 3400, 4, {0, 0}, {0, 2000}));
    const auto near = roofs::MakeYaneOneFace(
        f.plan, OneFace({{0, 1000}, {4000, 1000}, {4000, 3000}, {0, 3000}}, 3400, 4, {0, 1000}, {0, 3000}));
    ASSERT_TRUE(far.ok() && near.ok());
    // Both faces contain (2000, 1500), and the one whose first edge lies farther away wins,
    // although it was made earlier. At (2000, 2500) only the second face is left. The last two
    // lookups find nothing, one for the wrong floor and one for a point outside both outlines.
    EXPECT_EQ(roofs::FindYaneFaceAt(f.plan, {2000, 1500}, model::kFloor1), far.value());
    EXPECT_EQ(roofs::FindYaneFaceAt(f.plan, {2000, 2500}, model::kFloor1), near.value());
    EXPECT_EQ(roofs::FindYaneFaceAt(f.plan, {2000, 1500}, model::kFloor2), model::kNoElement);
    EXPECT_EQ(roofs::FindYaneFaceAt(f.plan, {9000, 1500}, model::kFloor1), model::kNoElement);
}

// In the order given, the shoelace sum of this outline is -16,000,000. The stored corners have to
// give a positive area, and the plane's normal has to point upwards, whichever way round the
// caller listed the points.
TEST(YaneFacePlane, AFaceDrawnTheOtherWayRoundIsStoredReversed) {
    RoofsFixture f;
    const std::vector<Point> backwards{{0, 2000}, {4000, 2000}, {4000, 0}, {0, 0}};
    const auto made = roofs::MakeYaneOneFace(f.plan, OneFace(backwards, 3400, 4, {0, 0}, {0, 2000}));
    ASSERT_TRUE(made.ok());
    const model::PlanElement& e = f.plan.elements.At(made.value());
    EXPECT_GT(model::TwicePolygonArea(model::ElementVertices(e)), 0);
    EXPECT_GT(f.plan.records.YaneFaceRecords[e.KindIndex].Plane[1], 0);
}

// Two equal slope points give no direction to fall in, and three corners on one line enclose no
// area. Both inputs are refused, and neither call may leave a face in the plan.
TEST(YaneFacePlane, AFaceNeedsTwoSlopePointsAndThreeCorners) {
    RoofsFixture f;
    EXPECT_FALSE(
        roofs::MakeYaneOneFace(f.plan, OneFace({{0, 0}, {10, 0}, {10, 10}}, 0, 4, {0, 0}, {0, 0})).ok());
    EXPECT_FALSE(
        roofs::MakeYaneOneFace(f.plan, OneFace({{0, 0}, {10, 0}, {20, 0}}, 0, 4, {0, 0}, {0, 5})).ok());
    EXPECT_TRUE(f.Faces().empty());
}

}  // namespace
