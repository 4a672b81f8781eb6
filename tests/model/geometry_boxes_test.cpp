/*
 * Checks box, segment, local frame, face plane and canvas helpers against results worked out by
 * hand. The tests share no state, so their order does not matter. Several helpers write through
 * their arguments, so a test hands over a local object and reads it back, and the table loops copy
 * each case first. Bad input must show as a false result or a thrown GeometryError.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <numbers>
#include <vector>

#include "model/geometry/geometry.h"

namespace {

using model::BoundingBox;
using model::GeometryError;
using model::Point;

TEST(BoundingBoxes, EmptyBoxAndTheInitRule) {
    const Point one[] = {{5, -3}};
    // Min starts at the largest value and max at the smallest, so the first point taken in
    // replaces both.
    BoundingBox box = model::InitBoundingBox();
    model::PointsBoundingBox(one, box, model::BoxStart::KeepBox);  // vertex 0 is not used
    EXPECT_EQ(box.min, (Point{INT32_MAX, INT32_MAX}));
    EXPECT_EQ(box.max, (Point{INT32_MIN, INT32_MIN}));

    const Point tri[] = {{5, -3}, {-2, 8}, {4, 1}};
    model::PointsBoundingBox(tri, box, model::BoxStart::FromFirstVertex);
    EXPECT_EQ(box.min, (Point{-2, -3}));
    EXPECT_EQ(box.max, (Point{5, 8}));
    model::ExtendBoundingBox(box, {10, -10});
    EXPECT_EQ(box.min, (Point{-2, -10}));
    EXPECT_EQ(box.max, (Point{10, 8}));

    auto corners = model::RectFromPoints({7, 1}, {2, 9});
    EXPECT_EQ(corners[0], (Point{2, 1}));
    EXPECT_EQ(corners[1], (Point{7, 9}));
}

TEST(BoundingBoxes, NormalizeRectRefusesFlatRectangles) {
    struct Case {
        model::RectRecord in;
        bool ok;
        model::RectRecord out;
    } cases[] = {
        {{10, 20, 0, 5}, true, {0, 5, 10, 20}},
        {{0, 5, 10, 20}, true, {0, 5, 10, 20}},
        {{10, 5, 0, 5}, false, {10, 5, 0, 5}},
        {{3, 20, 3, 5}, false, {3, 20, 3, 5}},
    };
    // A refusal must leave the record unswapped: {10, 5, 0, 5} has no height, so x1 stays 10
    // although it exceeds x2.
    for (auto c : cases) {
        EXPECT_EQ(model::NormalizeRect(c.in), c.ok);
        EXPECT_EQ(c.in.x1, c.out.x1);
        EXPECT_EQ(c.in.y1, c.out.y1);
        EXPECT_EQ(c.in.x2, c.out.x2);
        EXPECT_EQ(c.in.y2, c.out.y2);
    }
}

// Both ends share the change: going from 1000 to 900 takes 50 off each, and from 500 to 400 along
// (3, 4) moves each end by (30, 40).
TEST(SegmentLength, KeepsTheMidpoint) {
    struct Case {
        Point p, q;
        int32_t length;
        Point p2, q2;
    } cases[] = {
        {{0, 0}, {1000, 0}, 900, {50, 0}, {950, 0}},   {{0, 0}, {1000, 0}, 1100, {-50, 0}, {1050, 0}},
        {{0, 0}, {0, -400}, 300, {0, -50}, {0, -350}}, {{0, 0}, {300, 400}, 400, {30, 40}, {270, 360}},
        {{7, 7}, {7, 7}, 100, {7, 7}, {7, 7}},  // no direction: nothing moves
    };
    for (auto c : cases) {
        model::SetSegmentLength(c.p, c.q, c.length);
        EXPECT_EQ(c.p, c.p2);
        EXPECT_EQ(c.q, c.q2);
    }
}

TEST(LocalFrames, ToAndFromRoundTrip) {
    const double a = std::numbers::pi / 6;
    const model::LocalFrame frame{{1000, 2000}, std::cos(a), std::sin(a)};
    // Local x comes to 866 * cos + 500 * sin = 999.98, which must round to 1000; truncation would
    // give 999.
    const Point local = model::ToLocalFrame({1000 + 866, 2000 + 500}, frame);
    EXPECT_EQ(local, (Point{1000, 0}));
    EXPECT_EQ(model::FromLocalFrame(local, frame), (Point{1866, 2500}));
    const model::LocalFrame axes{{10, 10}, 1, 0};
    EXPECT_EQ(model::ToLocalFrame({13, 6}, axes), (Point{3, -4}));
    EXPECT_EQ(model::FromLocalFrame({3, -4}, axes), (Point{13, 6}));
}

TEST(FacePlanes, HeightIsTruncatedTowardZero) {
    // Rises 5 per 10 of plan y: height = base + y / 2.
    const model::Vertex3 up[] = {{0, 3000, 0}, {1000, 3000, 0}, {0, 3500, 1000}};
    // A vertex lists x, height and z, with plan y in z. At y = 601 the two planes stand at 3300.5
    // and -300.5, and rounding down would turn the second into -301.
    const model::Vertex3 down[] = {{0, 0, 0}, {1000, 0, 0}, {0, -500, 1000}};
    auto plane = model::MakePlaneEquation(up);
    EXPECT_NEAR(plane.a * plane.a + plane.b * plane.b + plane.c * plane.c, 1, 1e-12);
    EXPECT_EQ(model::PlaneZAt(plane, {400, 600}), 3300);
    EXPECT_EQ(model::PlaneZAt(plane, {400, 601}), 3300);
    EXPECT_EQ(model::PlaneZAt(model::MakePlaneEquation(down), {0, 601}), -300);

    const model::Vertex3 collinear[] = {{0, 0, 0}, {10, 0, 0}, {20, 0, 0}};
    EXPECT_THROW(model::MakePlaneEquation(collinear), GeometryError);
    // Products past 32 bits: a roof over 100 m wide still gets its plane.
    const model::Vertex3 huge[] = {{0, 0, 0}, {100'000, 0, 100'000}, {100'000, 100, 0}};
    const model::FacePlane wide = model::MakePlaneEquation(huge);
    for (const model::Vertex3& v : huge)
        EXPECT_NEAR(-(wide.a * v.x + wide.c * v.z + wide.d) / wide.b, v.height, 1e-6);
    // With b = 0 the plane is vertical, and solving it for a height would divide by zero.
    const model::FacePlane wall{1, 0, 0, 0};
    EXPECT_THROW(model::PlaneZAt(wall, {1, 1}), GeometryError);
}

TEST(CanvasPoints, OneSpareEntryAndRoundedPixels) {
    const Point pts[] = {{100, 200}, {127, 254}, {140, 281}};
    std::vector<Point> device;
    model::PlanToCanvasPoints({100, 200}, pts, 27, 27, device);
    ASSERT_EQ(device.size(), 4u);
    EXPECT_EQ(device[0], (Point{0, 0}));
    EXPECT_EQ(device[1], (Point{1, 2}));
    EXPECT_EQ(device[2], (Point{1, 3}));  // 40/27 = 1.48, 81/27 = 3
    // The vector is reused, so it has to shrink from four entries to two: one point plus the
    // spare, whose value is not checked.
    model::PlanToCanvasPoints({-13.5, 0}, std::span(pts, 1), 27, 1, device);
    ASSERT_EQ(device.size(), 2u);
    EXPECT_EQ(device[0], (Point{4, 200}));  // 113.5/27 = 4.2
    EXPECT_THROW(model::PlanToCanvasPoints({0, 0}, pts, 0, 27, device), GeometryError);
}

}  // namespace
