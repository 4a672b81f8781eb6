// With equal slopes a roof is the straight skeleton of the outline it covers: the faces' shared edges
// lie on the skeleton's bisectors and the skeleton's nodes stand at time × slope / 10 above the start.
// Checked against CGAL's skeleton; built only where CGAL is installed.
#if KEST_HAVE_CGAL

#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>
#include <CGAL/Polygon_2.h>
#include <CGAL/create_straight_skeleton_2.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "elements/roofs/auto_roof.h"
#include "model/geometry/polygon_offset.h"
#include "rectilinear_outlines.h"
#include "roofs_fixture.h"

namespace {

using model::Point;
using roofs_testing::RoofFace;

using SkeletonKernel = CGAL::Exact_predicates_inexact_constructions_kernel;

// The ends of a bisector in plan, kept as doubles because the skeleton's points seldom fall on
// whole millimetres.
struct SkeletonSegment {
    double x1, y1, x2, y2;
};
// `time` is how far the edges have moved inward when they meet at this node, in the outline's own
// unit. Multiplied by the slope per ten and divided by 10 it gives a rise.
struct SkeletonNode {
    double x, y, time;
};
struct Skeleton {
    std::vector<SkeletonSegment> bisectors;
    std::vector<SkeletonNode> nodes;
};

// A halfedge points at its `vertex()`, so its start is the opposite one's vertex. Both ends of the
// second edge must lie on the first edge's line, and both edges must run the same way; edges in
// one line but running against each other would slope to opposite sides.
template <class ContourEdge>
bool InOneLine(ContourEdge e1, ContourEdge e2) {
    const auto p1 = e1->opposite()->vertex()->point(), q1 = e1->vertex()->point();
    const auto p2 = e2->opposite()->vertex()->point(), q2 = e2->vertex()->point();
    // Twice the signed area of the triangle a, b, c. The contour's corners are whole millimetres,
    // so the result is a whole number and the limit of 1e-6 lets through exact alignment alone.
    const auto cross = [](auto a, auto b, auto c) {
        return CGAL::to_double((b.x() - a.x()) * (c.y() - a.y()) - (b.y() - a.y()) * (c.x() - a.x()));
    };
    const double along =
        CGAL::to_double((q1.x() - p1.x()) * (q2.x() - p2.x()) + (q1.y() - p1.y()) * (q2.y() - p2.y()));
    return std::abs(cross(p1, q1, p2)) < 1e-6 && std::abs(cross(p1, q1, q2)) < 1e-6 && along > 0;
}

// Expects a simple outline in counter-clockwise order, as CGAL does for an outer boundary.
// Bisectors and inner nodes are copied out as doubles, so the checks need no CGAL types.
Skeleton SkeletonOf(const std::vector<Point>& outline) {
    CGAL::Polygon_2<SkeletonKernel> polygon;
    for (const Point p : outline) polygon.push_back(SkeletonKernel::Point_2(p.x, p.y));
    const auto ss =
        CGAL::create_interior_straight_skeleton_2(polygon.vertices_begin(), polygon.vertices_end());
    Skeleton s;
    for (auto h = ss->halfedges_begin(); h != ss->halfedges_end(); ++h) {
        // A bisector is stored as two opposite halfedges. Keeping the one with the lower id takes
        // each bisector once, and contour edges are left out.
        if (!h->is_bisector() || h->id() > h->opposite()->id()) continue;
        // Between the faces of two eaves edges in one line the roof is flat: one face covers both sides.
        if (InOneLine(h->defining_contour_edge(), h->opposite()->defining_contour_edge())) continue;
        const auto a = h->opposite()->vertex()->point(), b = h->vertex()->point();
        s.bisectors.push_back(
            {CGAL::to_double(a.x()), CGAL::to_double(a.y()), CGAL::to_double(b.x()), CGAL::to_double(b.y())});
    }
    // The contour's own corners are vertices of the skeleton as well, at time 0. They are skipped,
    // leaving the points where the moving edges meet.
    for (auto v = ss->vertices_begin(); v != ss->vertices_end(); ++v)
        if (v->is_skeleton())
            s.nodes.push_back({CGAL::to_double(v->point().x()), CGAL::to_double(v->point().y()), v->time()});
    return s;
}

// Clamping `t` measures to the nearer end when the foot of the perpendicular falls outside: from
// (13, 4) to the segment (0, 0) to (10, 0), `t` goes from 1.3 to 1 and the distance is 5. A
// segment of no length gives the distance to its point.
double DistanceToSegment(double px, double py, double ax, double ay, double bx, double by) {
    const double dx = bx - ax, dy = by - ay, l2 = dx * dx + dy * dy;
    double t = l2 == 0 ? 0 : ((px - ax) * dx + (py - ay) * dy) / l2;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(px - (ax + t * dx), py - (ay + t * dy));
}

bool NearSkeleton(const Skeleton& s, double x, double y, double reach) {
    for (const SkeletonSegment& b : s.bisectors)
        if (DistanceToSegment(x, y, b.x1, b.y1, b.x2, b.y2) <= reach) return true;
    return false;
}

// True near the boundary, not for points well inside. The last corner is joined to the first, so
// the outline is passed without repeating a point.
bool OnOutline(const std::vector<Point>& outline, double x, double y, double reach) {
    for (size_t i = 0; i < outline.size(); ++i) {
        const Point a = outline[i], b = outline[(i + 1) % outline.size()];
        if (DistanceToSegment(x, y, a.x, a.y, b.x, b.y) <= reach) return true;
    }
    return false;
}

// Another face runs along the point in the same plane as `face`: the edge there is a flat seam.
bool FlatSeam(const std::vector<RoofFace>& faces, const RoofFace& face, double x, double y) {
    // Faces whose boundary passes more than 3 mm from the point cannot share the seam and are
    // skipped, as is the face itself.
    for (const RoofFace& g : faces) {
        if (g.element == face.element || !OnOutline(g.points, x, y, 3.0)) continue;
        bool same = true;
        // The planes are compared at the corners of both faces. At the seam alone this would prove
        // nothing, since two faces meeting at a ridge have the same height there too; corners away
        // from it tell one plane from two.
        for (const std::vector<Point>* points : {&face.points, &g.points})
            for (const Point p : *points)
                same = same && std::abs(roofs::YaneHeightRule(face.record, p) -
                                        roofs::YaneHeightRule(g.record, p)) <= 2.0;
        if (same) return true;
    }
    return false;
}

// The faces whose boundary passes within the reach of the point.
int FacesThrough(const std::vector<RoofFace>& faces, double x, double y, double reach) {
    // Each face adds 1 at most, however many of its edges pass. A plain shared edge gives 2, and a
    // node where several faces meet gives more.
    int count = 0;
    for (const RoofFace& f : faces) count += OnOutline(f.points, x, y, reach);
    return count;
}

// `koubai` is the rise per ten of run, used for all edges of the outline, and `overhang` is in
// millimetres.
struct OracleCase {
    std::string name;
    std::vector<Point> outline;
    int16_t overhang;
    double koubai = 4;
};

// Each outline is taken twice, flush and with an overhang of 600. The names become test names,
// which must be unique and made of letters, digits and underscores; that is why the slopes are
// spelled out as "Tenth" and "Half".
std::vector<OracleCase> OracleCases() {
    std::vector<OracleCase> cases;
    for (const int16_t overhang : {0, 600}) {
        const std::string o = overhang == 0 ? "Flush" : "Overhang";
        cases.push_back({"R" + o, roofs_testing::RectR(), overhang});
        cases.push_back({"L" + o, roofs_testing::ShapeL(), overhang});
        cases.push_back({"T" + o, roofs_testing::ShapeT(), overhang});
        // Three eaves edges in one line once two notches between them have closed at one height.
        cases.push_back({"ThreeEavesInLine" + o,
                         {{6825, 13650},
                          {13650, 13650},
                          {13650, 16380},
                          {12285, 16380},
                          {12285, 17745},
                          {10920, 17745},
                          {10920, 16380},
                          {9555, 16380},
                          {9555, 17745},
                          {8190, 17745},
                          {8190, 16380},
                          {6825, 16380}},
                         overhang});
        // Two edges in one line whose faces meet where a square collapses to a point.
        cases.push_back({"SquareCollapsesOnAFlatSeam" + o,
                         {{6825, 9555},
                          {8190, 9555},
                          {8190, 6825},
                          {9555, 6825},
                          {9555, 8190},
                          {13650, 8190},
                          {13650, 9555},
                          {16380, 9555},
                          {16380, 10920},
                          {15015, 10920},
                          {15015, 13650},
                          {8190, 13650},
                          {8190, 12285},
                          {6825, 12285}},
                         overhang});
        // At the lowest slopes a face rises a few millimetres over tens of metres.
        for (const auto& [slope, koubai] : {std::pair{"Tenth", 0.1}, {"Half", 0.5}}) {
            cases.push_back({std::string("Rect35x50Slope") + slope + o,
                             {{0, 0}, {35000, 0}, {35000, 50000}, {0, 50000}},
                             overhang,
                             koubai});
            cases.push_back({std::string("Quad35x50Slope") + slope + o,
                             {{0, 0}, {35000, 0}, {33000, 50000}, {1000, 48000}},
                             overhang,
                             koubai});
        }
        for (uint32_t seed = 1; seed <= 18; ++seed) {
            // Seed 1 gives 8 corners and seed 17 gives 40. Seed 18 starts again at 8, with a
            // different outline because the seed differs.
            const int corners = 8 + 2 * static_cast<int>((seed - 1) % 17);  // 8 to 40
            cases.push_back({"Seed" + std::to_string(seed) + "Edges" + std::to_string(corners) + o,
                             roofs_testing::RectilinearOutline(seed, corners, 1365), overhang});
        }
    }
    return cases;
}

class SkeletonOracle : public ::testing::TestWithParam<OracleCase> {};

TEST_P(SkeletonOracle, SharedEdgesAndHeightsAreTheSkeletons) {
    const OracleCase& c = GetParam();
    roofs_testing::RoofsFixture f;
    roofs::AutoYaneInput in;
    in.outline = c.outline;
    in.koubai = c.koubai;
    in.nokiNode = c.overhang;
    const platform::Status made = roofs::MakeAutoYane(f.plan, in);
    ASSERT_TRUE(made.ok()) << made.error().message;
    const std::vector<RoofFace> faces = f.Faces();

    // The roof covers the outline pushed out by the overhang, so the skeleton must be taken from
    // that larger shape. There is one move per edge, and a negative one goes outward: at 600 the
    // plain rectangle of 9100 by 5460 becomes 10300 by 6660.
    std::vector<Point> covered = c.outline;
    std::vector<int32_t> moves(covered.size(), -c.overhang);
    model::OffsetPolygonEdges(covered, moves);
    const Skeleton s = SkeletonOf(covered);
    ASSERT_FALSE(s.nodes.empty()) << "no skeleton";
    // Height 0 belongs to the outline as drawn, and the slope runs on downward past it. At 4 in 10
    // an overhang of 600 puts the lower rim at -240.
    const double start = -(c.koubai * c.overhang / 10.0);

    // Every inner face edge lies on the skeleton.
    for (const RoofFace& face : faces)
        for (size_t k = 0; k < face.points.size(); ++k) {
            const Point a = face.points[k], b = face.points[(k + 1) % face.points.size()];
            const double mx = (a.x + b.x) / 2.0, my = (a.y + b.y) / 2.0;
            // An edge whose middle lies on the covered outline is an eaves edge and has no
            // bisector to match.
            if (OnOutline(covered, mx, my, 1.0)) continue;
            // Both ends and the middle are tested, because an edge can start and end on the
            // skeleton and still cut across between. The seam test uses the middle for all three,
            // since other faces may meet at the ends.
            for (const auto& [x, y] :
                 {std::pair<double, double>{double(a.x), double(a.y)}, {double(b.x), double(b.y)}, {mx, my}})
                EXPECT_TRUE(NearSkeleton(s, x, y, 3.0) || FlatSeam(faces, face, mx, my))
                    << "face " << face.element << " edge at " << x << "," << y;
        }
    // Every bisector is an edge shared by two faces.
    for (const SkeletonSegment& b : s.bisectors)
        for (const auto& [x, y] :
             {std::pair{b.x1, b.y1}, {b.x2, b.y2}, {(b.x1 + b.x2) / 2, (b.y1 + b.y2) / 2}}) {
            // Bisectors start at corners of the covered outline; those points are on the rim and
            // say nothing about inner edges.
            if (OnOutline(covered, x, y, 1.0)) continue;
            // This is the reverse of the check above: that one finds face edges the skeleton
            // lacks, this one finds bisectors with no face edge along them, such as a hip
            // swallowed by one large face.
            EXPECT_GE(FacesThrough(faces, x, y, 3.0), 2) << "bisector point " << x << "," << y;
        }
    // Every node stands at the height its time gives, on every face that reaches it.
    for (const SkeletonNode& n : s.nodes) {
        // For the flush rectangle at 4 in 10 the ridge node has time 2730 and stands at 1092. With
        // the overhang of 600 its time is 3330, and -240 + 1332 gives the same 1092, as the slopes
        // themselves have not moved.
        const double expected = start + n.time * c.koubai / 10.0;
        int reached = 0;
        for (const RoofFace& face : faces) {
            if (!OnOutline(face.points, n.x, n.y, 3.0)) continue;
            ++reached;
            // The height rule takes whole points, so the node is rounded first. That shifts it by
            // half a millimetre at most along either axis, well inside the 2 mm allowed.
            const Point p{static_cast<int32_t>(std::lround(n.x)), static_cast<int32_t>(std::lround(n.y))};
            EXPECT_NEAR(roofs::YaneHeightRule(face.record, p), expected, 2.0) << "node " << n.x << "," << n.y;
        }
        // Without this a node touched by no face would pass unnoticed, because the loop above
        // would have compared nothing. One face is enough, since a node on a flat seam may lie on
        // a single joined face.
        EXPECT_GE(reached, 1) << "node " << n.x << "," << n.y;
    }
    // A plane is fitted through vertex heights rounded up to 1 mm; on a large face of many corners the fit
    // may stand a little over 1 mm off at a corner, within the 2 mm the skeleton's heights are held to.
    roofs_testing::ExpectSoundRoof(faces, roofs_testing::Area(covered), 2.0);
}

INSTANTIATE_TEST_SUITE_P(Outlines, SkeletonOracle, ::testing::ValuesIn(OracleCases()),
                         [](const auto& info) { return info.param.name; });

// Off the grid, with no two edges in one line, every eaves edge has its own face: as many faces as the
// skeleton has, each of its skeleton face's area, at any equal slope.
struct SkeletonFace {
    // Rounded to whole millimetres and kept in the contour's direction, so the edge can be
    // compared with a roof face's base line end by end.
    Point a, b;  // the contour edge
    double area;
};

// Goes round each skeleton face by `next()` until it is back at the first halfedge, gathering the
// vertices as a polygon. The one halfedge on the way that is not a bisector is the contour edge
// the face grew from, and it identifies the face later.
std::vector<SkeletonFace> SkeletonFacesOf(const std::vector<Point>& outline) {
    CGAL::Polygon_2<SkeletonKernel> polygon;
    for (const Point p : outline) polygon.push_back(SkeletonKernel::Point_2(p.x, p.y));
    const auto ss =
        CGAL::create_interior_straight_skeleton_2(polygon.vertices_begin(), polygon.vertices_end());
    std::vector<SkeletonFace> faces;
    for (auto f = ss->faces_begin(); f != ss->faces_end(); ++f) {
        CGAL::Polygon_2<SkeletonKernel> face;
        SkeletonFace out{};
        auto h = f->halfedge();
        do {
            face.push_back(h->vertex()->point());
            if (!h->is_bisector()) {
                const auto p = h->opposite()->vertex()->point(), q = h->vertex()->point();
                out.a = {static_cast<int32_t>(std::lround(CGAL::to_double(p.x()))),
                         static_cast<int32_t>(std::lround(CGAL::to_double(p.y())))};
                out.b = {static_cast<int32_t>(std::lround(CGAL::to_double(q.x()))),
                         static_cast<int32_t>(std::lround(CGAL::to_double(q.y())))};
            }
            h = h->next();
        } while (h != f->halfedge());
        out.area = std::abs(CGAL::to_double(face.area()));
        faces.push_back(out);
    }
    return faces;
}

// Turns about the origin, rounds, and then shifts by 20000 both ways. Rounding moves a corner by
// up to half a millimetre along each axis, so the right angles are no longer exact.
std::vector<Point> Turned(const std::vector<Point>& outline, double degrees) {
    const double r = degrees * 3.14159265358979323846 / 180.0;
    std::vector<Point> out;
    for (const Point p : outline)
        out.push_back({static_cast<int32_t>(std::lround(p.x * std::cos(r) - p.y * std::sin(r))) + 20000,
                       static_cast<int32_t>(std::lround(p.x * std::sin(r) + p.y * std::cos(r))) + 20000});
    return out;
}

struct OffGridCase {
    std::string name;
    std::vector<Point> outline;
    double slope;
    int16_t overhang;
};

// Six shapes at three slopes and two overhangs give 36 cases. The slope is named in words without
// a decimal point, as a test name may not contain one.
std::vector<OffGridCase> OffGridCases() {
    const std::vector<std::pair<std::string, std::vector<Point>>> shapes{
        {"RTurned17", Turned(roofs_testing::RectR(), 17)},
        {"LTurned20", Turned(roofs_testing::ShapeL(), 20)},
        {"TTurned33", Turned(roofs_testing::ShapeT(), 33)},
        {"Pentagon", {{1000, 1200}, {8300, 400}, {10100, 5200}, {6100, 9300}, {800, 7700}}},
        {"Trapezoid", {{0, 0}, {11300, 0}, {8700, 4900}, {2100, 4900}}},
        {"HexagonNotched", {{0, 0}, {9400, 700}, {10300, 6100}, {5300, 3900}, {2900, 7700}, {-600, 5200}}},
    };
    std::vector<OffGridCase> cases;
    for (const auto& [name, outline] : shapes)
        for (const auto& [slopeName, slope] :
             {std::pair<std::string, double>{"Slope05", 0.5}, {"Slope4", 4}, {"Slope6", 6}})
            for (const int16_t overhang : {0, 455})
                cases.push_back(
                    {name + slopeName + "Overhang" + std::to_string(overhang), outline, slope, overhang});
    return cases;
}

class SkeletonFaces : public ::testing::TestWithParam<OffGridCase> {};

TEST_P(SkeletonFaces, OneFacePerEdgeOfItsSkeletonFacesArea) {
    const OffGridCase& c = GetParam();
    roofs_testing::RoofsFixture f;
    roofs::AutoYaneInput in;
    in.outline = c.outline;
    in.koubai = c.slope;
    in.nokiNode = c.overhang;
    const platform::Status made = roofs::MakeAutoYane(f.plan, in);
    ASSERT_TRUE(made.ok()) << made.error().message;
    const std::vector<RoofFace> faces = f.Faces();

    // As in the test above, the skeleton is taken from the outline pushed out by the overhang,
    // since the faces reach that far.
    std::vector<Point> covered = c.outline;
    std::vector<int32_t> moves(covered.size(), -c.overhang);
    model::OffsetPolygonEdges(covered, moves);
    const std::vector<SkeletonFace> skeleton = SkeletonFacesOf(covered);
    // With the counts equal, finding a face for each skeleton edge below also means that no extra
    // face is left over.
    ASSERT_EQ(faces.size(), skeleton.size());
    for (const SkeletonFace& s : skeleton) {
        // A face is recognised by its base line, which has to match the contour edge in direction
        // as well, start to start and end to end. The 2 mm cover the rounding on both sides.
        const auto over = std::find_if(faces.begin(), faces.end(), [&](const RoofFace& face) {
            return model::ManhattanDistance(face.record.BaseLine[0], s.a) <= 2 &&
                   model::ManhattanDistance(face.record.BaseLine[1], s.b) <= 2;
        });
        ASSERT_NE(over, faces.end()) << "no face over the edge " << s.a.x << "," << s.a.y;
        // The margin is half a percent plus 2000 mm²: a face of 10000000 mm² may be off by 52000.
        // The fixed part keeps small faces from failing over the rounding of their corners.
        EXPECT_NEAR(roofs_testing::Area(over->points), s.area, s.area * 0.005 + 2000.0)
            << "face over the edge " << s.a.x << "," << s.a.y;
    }
}

INSTANTIATE_TEST_SUITE_P(OffGrid, SkeletonFaces, ::testing::ValuesIn(OffGridCases()),
                         [](const auto& info) { return info.param.name; });

}  // namespace

#endif
