/*
 * Turns an eaves strip into a flat slab and a verge edge into a board, both as planes of the 3D
 * scene. The slab's strip is first cut by the floor outline; what is left gives the underside, the
 * top and the sides, and the sloped plane of the face record then gives the closing triangles at
 * the wall. A geometry error during the cut ends the work before the scene is touched, while one
 * in the closing step costs only the triangles not yet emitted. The board shares nothing with the
 * slab: it is laid out along a straight axis, then turned and moved onto its edge.
 */
#include "elements/roofs/eaves_slab.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "elements/roofs/roof_planes.h"
#include "model/floor_levels.h"
#include "model/geometry/geometry.h"
#include "model/geometry/geometry_planes.h"
#include "model/geometry/polygon_booleans.h"
#include "model/geometry/polygon_helpers.h"
#include "model/geometry/polygon_offset.h"
#include "model/geometry/rotate_points_3d.h"
#include "model/outline/floor_outline.h"
#include "model/outline/gaisyu_set.h"
#include "model/outline/gaisyu_set_chain.h"
#include "model/plan.h"
#include "platform/numbers.h"
#include "threed/model/plane_builders.h"

namespace roofs {

namespace {

using model::Point;

// Least cosine between a wall line and the downhill direction. A wall line running level across
// the slope gives about 0 and is passed over.
constexpr double kDownhill = 0.001;
// Tolerance, in plan units, for a crossing point to count as lying on the shifted eaves line.
constexpr int16_t kOnLine = 3;

// The strip less the floor outline as one cleaned polygon; the strip itself without an outline.
std::vector<Point> OutsideOutline(const model::Plan& plan, model::FloorIndex floor,
                                  const std::array<Point, 4>& strip) {
    const model::ElementIndex outline = model::FindGaisyuElement(plan, floor);
    std::vector<Point> c(strip.begin(), strip.end());
    if (plan.elements.Holds(outline)) {
        const auto walls = model::ElementVertices(plan.elements.At(outline));
        model::GaisyuSet set;
        const platform::Result<bool> cut = model::GaisyuSubtract(set, c, walls);
        int16_t n = 0;
        if (cut.ok()) model::ChainGaisyuPolygon(set, c, n);
        model::EraseGaisyu(set);
        // A failed cut counts as nothing left, not as an uncut strip, so the caller builds no
        // slab.
        c.resize(cut.ok() ? static_cast<size_t>(std::max<int16_t>(n, 0)) : 0);
    }
    // The cleanup answers how many points remain valid at the front; a negative answer is raised
    // to 0 before the cast to size_t.
    c.resize(static_cast<size_t>(std::max<int16_t>(model::CleanupPolygon(c), 0)));
    return c;
}

// Triangles closing the gap between the slab's top and the sloped underside along the outer wall of the
// face's eaves base, where a downhill wall line crosses the line on which the underside meets the top.
void ClosingFaces(const threed::WallBuildEnv& env, model::FloorIndex floor, model::RecordIndex faceRecord,
                  const std::array<Point, 4>& strip, int32_t top, double thickness) {
    const model::Plan& plan = env.scene.plan();
    const model::YaneFaceRecord& r = plan.records.YaneFaceRecords[faceRecord];
    if (!plan.elements.Holds(r.Owner)) return;
    const model::PlanElement& owner = plan.elements.At(r.Owner);
    const model::ElementIndex base{owner.Extra};
    if (!plan.elements.Holds(base)) return;
    const double a = r.Plane[0], c = r.Plane[2];
    const double along = std::sqrt(a * a + c * c);
    // A level plane has no downhill direction, and a slope of 0 would divide by zero in run below.
    if (!(along > 0) || r.Koubai == 0) return;
    std::vector<Point> walls;
    model::OffsetPolygon(model::ElementVertices(plan.elements.At(base)), walls,
                         static_cast<int16_t>(-env.KabeHalfWidth));
    // The loops below wrap with (k + 1) % n, so the offset polygon is held to as many corners as
    // the base has.
    walls.resize(model::ElementVertices(plan.elements.At(base)).size());
    // (di, dj) is the unit downhill direction, and l0-l1 is the eaves edge moved against it by
    // run. With thickness 150 and Koubai 0.5, run is 300; for the direction (0, 1) a strip point
    // (0, 0) moves to (0, -300).
    const double di = a / along, dj = c / along, run = thickness / r.Koubai;
    const Point l0{platform::Round32(strip[0].x - run * di), platform::Round32(strip[0].y - run * dj)};
    const Point l1{platform::Round32(strip[1].x - run * di), platform::Round32(strip[1].y - run * dj)};
    const auto ownerPoints = model::ElementVertices(owner);
    std::vector<platform::RegionPoint> corners;
    for (const Point& p : ownerPoints) corners.push_back({p.x, p.y});
    const platform::PolygonRegion roof =
        platform::PolygonRegion::FromPolygon(corners, platform::FillRule::Winding);
    const int32_t level = model::GetKaiLevel(plan, owner.SubTypeFloor());
    const model::FacePlane plane{r.Plane[0], r.Plane[1], r.Plane[2], r.Plane[3]};
    const size_t n = walls.size();
    // Each wall edge is tried in both directions, and the downhill test lets at most one through.
    // Pass 0 takes the edges in polygon order, pass 1 reversed, so the triangles also come out in
    // that order.
    for (int pass = 0; pass < 2; ++pass) {
        for (size_t k = 0; k < n; ++k) {
            const Point s = pass == 0 ? walls[k] : walls[(k + 1) % n];
            const Point e = pass == 0 ? walls[(k + 1) % n] : walls[k];
            // Only the end point e, the lower one once the downhill test has passed, must lie
            // within the roof face.
            if (!roof.Contains(e.x, e.y)) continue;
            const model::DirectionAndLength u = model::UnitVectorAndLength(s, e);
            if (!(u.dx * di + u.dy * dj > kDownhill)) continue;
            Point x;
            if (!model::IntersectLines(s, e, l0, l1, x) || !model::PointOnSegment(x, l0, l1, kOnLine))
                continue;
            // The plane of the record gives heights relative to the floor, so the floor's level is
            // added to compare with top.
            const int32_t under = platform::Round32(model::PlaneZAt(plane, e) + level);
            // The corners are the same in both passes, but pass 1 lists them backwards because its
            // edge runs backwards; without this its triangle would face the other way.
            threed::WallPolygon triangle =
                pass == 0 ? threed::WallPolygon{{e.x, top, e.y}, {e.x, under, e.y}, {x.x, top, x.y}}
                          : threed::WallPolygon{{x.x, top, x.y}, {e.x, under, e.y}, {e.x, top, e.y}};
            threed::EmitKabeFace(env, floor, triangle);
        }
    }
}

}  // namespace

void BuildNokiuraSlab(const threed::WallBuildEnv& env, model::FloorIndex floor, model::RecordIndex faceRecord,
                      const std::array<Point, 4>& strip, int32_t top, double thickness) {
    threed::Scene& scene = env.scene;
    const model::Plan& plan = scene.plan();
    if (!plan.records.YaneFaceRecords.Holds(faceRecord)) return;
    std::vector<Point> c;
    try {
        c = OutsideOutline(plan, floor, strip);
    } catch (const model::GeometryError&) {
        return;
    }
    const size_t n = c.size();
    // Covers a strip lying wholly inside the outline as well as a failed cut, both of which leave
    // no polygon.
    if (n < 3) return;
    scene.ReservePlanes(2);
    const int32_t bottomHeight = platform::Round32(top - thickness);
    std::vector<int32_t> bottom(n), upper(n);
    size_t m = n;  // the vertex at strip point 0; none when n
    for (size_t i = 0; i < n; ++i) {
        bottom[i] = scene.AddVertex(c[i].x, bottomHeight, c[i].y);
        if (m == n && model::PointsEqual(c[i], strip[0])) m = i;
    }
    const int32_t axisHeight = platform::Round32(top + thickness);
    EmitRoofPlane(env, bottom, kRoofSurfaceFlag, threed::kNokiuraSlot,
                  scene.AddVertex(strip[0].x, axisHeight, strip[0].y),
                  scene.AddVertex(strip[1].x, axisHeight, strip[1].y), threed::PartKindUnderside);
    for (size_t i = 0; i < n; ++i) upper[i] = scene.AddVertex(c[i].x, top, c[i].y);
    // The same outline as the underside but in reverse order, so that the two faces look in
    // opposite directions.
    const std::vector<int32_t> topFace(upper.rbegin(), upper.rend());
    EmitRoofPlane(env, topFace, kRoofSurfaceFlag, kYaneSlot, scene.AddVertex(strip[1].x, top, strip[1].y),
                  scene.AddVertex(strip[2].x, top, strip[2].y), threed::PartKindUnderside);
    for (size_t i = 0; i < n; ++i) {
        // The side starting at strip point 0 is left open. For an uncut strip m is 0 and the sides
        // 1, 2 and 3 are built; if the cut removed that point, m stays n and no side is skipped.
        if (i == m) continue;
        const size_t j = (i + 1) % n;
        const std::array<int32_t, 4> side{upper[j], bottom[j], bottom[i], upper[i]};
        EmitRoofPlane(env, side, 0, kHanakakusiSlot, side[3], side[0], PartKindHanakakusi);
    }
    try {
        ClosingFaces(env, floor, faceRecord, strip, top, thickness);
    } catch (const model::GeometryError&) {
        // The slab stands without its closing faces.
    }
}

void BuildKerabaBoard(const threed::WallBuildEnv& env, Point p, Point q, int32_t hp, int32_t hq, bool forward,
                      int16_t width, double thickness, int32_t foot) {
    static_cast<void>(width);
    static_cast<void>(foot);
    const double dx = double(q.x) - p.x, dy = double(q.y) - p.y, dh = double(hq) - hp;
    const double l = std::sqrt(dx * dx + dy * dy), s = std::sqrt(dx * dx + dy * dy + dh * dh);
    // A level or falling edge gets no board, so the caller must pass the lower end as p. The test
    // also keeps sine and l from being zero in the divisions below.
    if (!(l > 0) || !(dh > 0)) return;
    const double cosine = l / s, sine = dh / s;
    const double t = env.scene.plan().roofThickness.DefaultYaneAtumi;
    // Horizontal distance over which the edge rises by thickness. For l = 4000 and dh = 3000 the
    // cosine is 0.8 and the sine 0.6, so a thickness of 150 gives g = 200.
    const int32_t g = platform::Round32(cosine * thickness / sine);
    const int32_t run = platform::Round32(l);
    // Laid out with p at the origin and the run along x. Dividing t by the cosine turns a
    // thickness square to the slope into a vertical one: with the numbers above and t = 80, the
    // lower corner at q stands at 3000 - 100 = 2900.
    std::array<model::ScenePoint, 4> points{{
        {g, 0, 0},
        {run, platform::Round32(dh - t / cosine), 0},
        {run, platform::Round32(dh), 0},
        {0, 0, 0},
    }};
    // Reversing the corner order turns the board's face to the other side without moving it.
    if (!forward) std::reverse(points.begin(), points.end());
    // The run axis onto the direction from p to q.
    model::RotatePoints3D(points, -dy / l, dx / l);
    std::array<model::Vertex3, 4> placed;
    for (size_t k = 0; k < points.size(); ++k)
        placed[k] = {points[k].x + p.x, points[k].height + hp, points[k].y + p.y};
    static constexpr std::array<int16_t, 4> kOrder{0, 1, 2, 3};
    const auto texture = static_cast<int16_t>(threed::SlotTexture(env, kHanakakusiSlot));
    const platform::Result<int32_t> plane = threed::AddPolygonPlane(env.scene, placed, kOrder, 4, texture);
    // Drawn whether or not the plane was made, so a failed plane does not shift the serials of
    // later parts.
    const int32_t serial = env.builds.NextPartSerial();
    if (plane.ok())
        env.builds.ApplyTextureMark(env.builds.GetPartSource(), PartKindKeraba, serial, plane.value());
}

}  // namespace roofs
