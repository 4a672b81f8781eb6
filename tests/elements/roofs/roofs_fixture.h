/*
 * Builds small plans for the roof tests and judges the finished roofs as a whole. A test adds
 * verges and eaves bases to the fixture's plan, or lets the roof code fill it, and then collects
 * the faces of one floor. What it gets are copies of outline and plane record, so they have to be
 * collected after the roof is made and do not follow later changes. The soundness check takes
 * these copies, using Boost for the areas and a distance test of its own to find where two faces
 * touch.
 */
#pragma once
// A plan with eaves outlines, verge edges and eaves bases placed for the roof tests, the outlines of the
// roof cases, and the checks every generated roof must pass: faces of the floor, shared heights, areas.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "elements/roofs/roof_face_plane.h"
#include "model/element_builders.h"
#include "model/element_store.h"
#include "model/geometry/geometry.h"
#include "model/geometry/geometry_planes.h"
#include "model/plan.h"
#include "model/records/kind_records.h"
#include "support/boost_geometry.h"

namespace roofs_testing {

using model::Point;

// Half the short side is 2730, so with equal slopes the ridge runs from (2730, 2730) to (6370,
// 2730).
inline std::vector<Point> RectR() {
    return {{0, 0}, {9100, 0}, {9100, 5460}, {0, 5460}};
}
// Both arms are 3640 wide and the one reflex corner is at (3640, 3640).
inline std::vector<Point> ShapeL() {
    return {{0, 0}, {7280, 0}, {7280, 3640}, {3640, 3640}, {3640, 7280}, {0, 7280}};
}
// Has two reflex corners, (7280, 3640) and (3640, 3640), and the eaves edges beside them lie in
// one line on either side of the stem.
inline std::vector<Point> ShapeT() {
    return {{0, 0},       {10920, 0},   {10920, 3640}, {7280, 3640},
            {7280, 7280}, {3640, 7280}, {3640, 3640},  {0, 3640}};
}

struct RoofFace {
    model::ElementIndex element;
    std::vector<Point> points;
    model::YaneFaceRecord record;
};

struct RoofsFixture {
    model::Plan plan;

    // Element and record point at each other through `Owner` and `KindIndex`. Both links have to
    // be set, since code may start from either end.
    model::ElementIndex Verge(Point a, Point b, float slope, int32_t node,
                              model::FloorIndex kai = model::kFloor1) {
        const model::ElementIndex e =
            model_testing::AddElement(plan, model::LayerYane, model::KindKeraba, {a, b}, kai.value());
        const model::RecordIndex r = model::NewKerabaRecord(plan);
        plan.records.KerabaRecords[r].Owner = e;
        plan.records.KerabaRecords[r].KerabaType = 1;
        plan.records.KerabaRecords[r].KerabaNode = node;
        plan.records.KerabaRecords[r].Koubai = slope;
        plan.elements.At(e).KindIndex = r;
        return e;
    }
    // Sets the owner and the height; the other fields stay as the new record has them, so a test
    // that needs a slope or an overhang must write it.
    model::ElementIndex NokiBase(std::vector<Point> outline, int32_t height,
                                 model::FloorIndex kai = model::kFloor1) {
        const model::ElementIndex e = model_testing::AddElement(plan, model::LayerYane, model::KindNokiBase,
                                                                std::move(outline), kai.value());
        const model::RecordIndex r = model::NewNokiBaseRecord(plan);
        plan.records.NokiBaseRecords[r].Owner = e;
        plan.records.NokiBaseRecords[r].NokiHeight = height;
        plan.elements.At(e).KindIndex = r;
        return e;
    }
    // Follows the layer's list from its head, so the faces come in list order. The kind is checked
    // before `KindIndex` is used, because that index refers to the face records only for elements
    // of this kind.
    std::vector<RoofFace> Faces(model::FloorIndex kai = model::kFloor1) const {
        std::vector<RoofFace> faces;
        for (model::ElementIndex i = plan.elements.LayerHeads[model::LayerYane].Head; i != model::kNoElement;
             i = plan.elements.At(i).LayerNext) {
            const model::PlanElement& e = plan.elements.At(i);
            if (e.Kind() != model::KindYaneFace || e.SubTypeFloor() != kai) continue;
            const auto v = model::ElementVertices(e);
            faces.push_back({i, {v.begin(), v.end()}, plan.records.YaneFaceRecords[e.KindIndex]});
        }
        return faces;
    }
};

using BoostPoint = boost::geometry::model::d2::point_xy<double>;
using BoostPolygon = boost::geometry::model::polygon<BoostPoint, false>;  // counter-clockwise in y-up terms

// The outline needs at least one point, since the first is repeated to close the ring. `correct`
// then turns the ring to the direction the polygon type declares.
inline BoostPolygon ToBoost(const std::vector<Point>& points) {
    BoostPolygon p;
    for (const Point q : points) p.outer().push_back({double(q.x), double(q.y)});
    p.outer().push_back({double(points.front().x), double(points.front().y)});
    boost::geometry::correct(p);
    return p;
}

inline double Area(const std::vector<Point>& points) {
    return std::abs(boost::geometry::area(ToBoost(points)));
}

// `t` is the place along the segment, 0 at a and 1 at b. Points past an end are refused even
// within reach: on (0, 0) to (1000, 0) with reach 1, (500, 1) passes and (1001, 0) does not. A
// segment of no length is treated as a point.
inline bool OnSegment(Point p, Point a, Point b, double reach) {
    const double dx = double(b.x) - a.x, dy = double(b.y) - a.y, l2 = dx * dx + dy * dy;
    if (l2 == 0) return std::hypot(double(p.x) - a.x, double(p.y) - a.y) <= reach;
    const double t = ((double(p.x) - a.x) * dx + (double(p.y) - a.y) * dy) / l2;
    if (t < -1e-9 || t > 1 + 1e-9) return false;
    return std::abs((double(p.y) - a.y) * dx - (double(p.x) - a.x) * dy) / std::sqrt(l2) <= reach;
}

// Faces in their planes (within `planeReach` mm), neighbours at one height along what they share, and
// areas summing to `covered`.
inline void ExpectSoundRoof(const std::vector<RoofFace>& faces, double covered, double planeReach = 1.0) {
    double sum = 0;
    for (const RoofFace& f : faces) {
        sum += Area(f.points);
        const model::FacePlane plane{f.record.Plane[0], f.record.Plane[1], f.record.Plane[2],
                                     f.record.Plane[3]};
        // Above zero means the face looks up; b is also the divisor of the height worked out
        // below.
        EXPECT_GT(plane.b, 0) << "face " << f.element;
        for (const Point p : f.points)
            // The plane's own height, not PlaneZAt's truncated one: truncation alone may lose 1 mm.
            EXPECT_NEAR(-(plane.a * p.x + plane.c * p.y + plane.d) / plane.b,
                        roofs::YaneHeightRule(f.record, p), planeReach)
                << "face " << f.element << " at " << p.x << "," << p.y;
    }
    for (const RoofFace& f : faces)
        for (const RoofFace& g : faces) {
            if (f.element == g.element) continue;
            for (const Point p : f.points)
                for (size_t k = 0; k < g.points.size(); ++k) {
                    // Corners of one face are tried against whole edges of the other, so a corner
                    // in the middle of a neighbour's long edge is found too. Each pair comes up in
                    // both orders, which covers corners of either face.
                    if (!OnSegment(p, g.points[k], g.points[(k + 1) % g.points.size()], 1.0)) continue;
                    EXPECT_NEAR(roofs::YaneHeightRule(f.record, p), roofs::YaneHeightRule(g.record, p), 2.0)
                        << "faces " << f.element << " and " << g.element << " at " << p.x << "," << p.y;
                }
        }
    // The margin is a millionth of the area plus 5000 mm² for corners rounded to whole
    // millimetres. For the plain rectangle of 49686000 mm² that is about 5050.
    EXPECT_NEAR(sum, covered, covered * 1e-6 + 5000.0);
}

}  // namespace roofs_testing
