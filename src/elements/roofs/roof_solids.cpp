/*
 * Builds the 3-D solid of one roof face: a top plane, an underside and whatever closes the edges
 * between them. MakeYane3D gathers the face's plane, thickness and heights in a YaneFaceBuild,
 * writes the top and then picks one of two undersides. The sloped one closes its sides with
 * upright strips, while the level one leaves the edges to BuildYaneEdgeParts. The top has to be
 * written first, since both undersides depend on its vertices or heights and the sloped one also
 * reads its normal back from the scene.
 */
#include "elements/roofs/roof_solids.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <vector>

#include "elements/roofs/roof_edge_parts.h"
#include "elements/roofs/roof_planes.h"
#include "model/floor_levels.h"
#include "model/geometry/geometry.h"
#include "model/geometry/polygon_offset.h"
#include "model/plan.h"
#include "model/records/kind_records.h"
#include "platform/numbers.h"

namespace roofs {

namespace {

using model::Point;

// Below this length the horizontal part of the plane's normal counts as zero: the face is flat and
// has no contour direction.
constexpr double kFlatContour = 0.0001;
constexpr double kAlongContour = 0.01;
constexpr double kShortEdge = 10;
constexpr double kAxisReach = 100;

// The overhang of the face's eaves base, or the plan's default.
int16_t Overhang(const model::Plan& plan, const model::YaneFaceRecord& r) {
    // Goes from the face record to its owner and on through Extra to the eaves base, checking each
    // link. Any broken link falls back to the plan's default.
    const auto& elements = plan.elements;
    if (elements.Holds(r.Owner)) {
        const model::ElementIndex base{elements.At(r.Owner).Extra};
        if (elements.Holds(base) && elements.At(base).Kind() == model::KindNokiBase &&
            plan.records.NokiBaseRecords.Holds(elements.At(base).KindIndex))
            return ClampToInt16(plan.records.NokiBaseRecords[elements.At(base).KindIndex].NokiNode);
    }
    return ClampToInt16(plan.BukkenData.NokiNode);
}

// The top face's second texture axis point: 100 along the contour line from point 0, to the side nearer
// (-c, -a), which keeps the tiles on the contour of oblique faces too.
Point AxisPoint(Point p0, double a, double c) {
    const double r = std::sqrt(a * a + c * c);
    if (r < kFlatContour) return p0;
    // (-c, a) is at right angles to the normal's horizontal part (a, c), so it runs along the
    // contour.
    const double x0 = -c / r, z0 = a / r;
    // The sign is that of the dot product of (-c, a) and (-c, -a). With a = 0.6 and c = 0 the
    // contour is (0, 1) and the sign -1, so the axis point lies at y - 100.
    const double sign = c * c - a * a >= 0 ? 1.0 : -1.0;
    return {platform::Round32(p0.x + sign * kAxisReach * x0),
            platform::Round32(p0.y + sign * kAxisReach * z0)};
}

// Square-cut shifts of the level edges that run with the contour: the underside of a sloped slab ends
// square to the slope, not plumb under the top's edge.
std::vector<int32_t> SquareCutShifts(const YaneFaceBuild& f, double x0, double z0) {
    // The thickness times the sine of the slope is how far a square cut moves the lower edge
    // sideways. T = 100 and k = 0.75 give 100 * 0.75 / 1.25 = 60.
    const double t = f.T * f.k / std::sqrt(f.k * f.k + 1);
    std::vector<int32_t> shifts(f.size(), 0);
    for (size_t i = 0; i < f.size(); ++i) {
        const model::DirectionAndLength e =
            model::UnitVectorAndLength(f.points[i], f.points[(i + 1) % f.size()]);
        // The dot product picks only edges running the same way as the contour, so the opposite
        // level edge stays unshifted. On a flat face x0 and z0 are both 0, the dot product is 0
        // and nothing shifts.
        if (std::abs(x0 * e.dy - e.dx * z0) < kAlongContour && e.length > kShortEdge &&
            x0 * e.dx + z0 * e.dy > 0)
            shifts[i] = platform::Round32(t);
    }
    return shifts;
}

void BuildSlopedSoffit(const threed::WallBuildEnv& env, const YaneFaceBuild& f, std::array<double, 3> normal,
                       double x0, double z0) {
    threed::Scene& scene = env.scene;
    const size_t n = f.size();
    std::vector<Point> soffit = f.points;
    try {
        // The offset works on a copy, so a throw halfway cannot leave soffit partly moved.
        std::vector<Point> moved = f.points;
        model::OffsetPolygonEdges(moved, SquareCutShifts(f, x0, z0));
        soffit = std::move(moved);
    } catch (const model::GeometryError&) {
        // A failing step is skipped: the underside keeps the outline.
    }
    const auto [nx, ny, nz] = normal;
    std::vector<int32_t> under(n);
    for (size_t i = 0; i < n; ++i) {
        // Solves the plane equation for the height at the shifted point, without adding V as the
        // top does. With normal (0.6, 0.8, 0), d = 0, x = -400 and level 3000 the height is 3000 +
        // 240 / 0.8 = 3300.
        const double h = f.level - (nx * soffit[i].x + nz * soffit[i].y + f.plane.d) / ny;
        // A height that is not finite or does not fit falls back to the top vertex lowered by V.
        const int32_t height = std::isfinite(h) && std::abs(h) < std::numeric_limits<int32_t>::max()
                                   ? platform::Round32(h)
                                   : f.tops[i] - platform::Round32(f.V);
        under[i] = scene.AddVertex(soffit[i].x, height, soffit[i].y);
    }
    EmitRoofPlane(env, under, kRoofSurfaceFlag, threed::kNokiuraSlot, under[0], n > 1 ? under[1] : under[0],
                  threed::PartKindUnderside);
    for (size_t i = 0; i < n; ++i) {
        const size_t j = (i + 1) % n;
        // One quad per outline edge, from the underside up to the top and back down; the last one
        // wraps round to point 0.
        const std::array<int32_t, 4> side{under[i], f.topVertices[i], f.topVertices[j], under[j]};
        EmitRoofPlane(env, side, 0, kHanakakusiSlot, side[0], side[3], PartKindHanakakusi);
    }
}

// The underside keeps the outline and lies V below the top at each vertex. The rise, base
// direction and wall region must be filled in before BuildYaneEdgeParts, which receives them
// through f.
void BuildLevelSoffit(const threed::WallBuildEnv& env, YaneFaceBuild& f, const model::YaneFaceRecord& r,
                      int16_t kabeHalfWidth) {
    threed::Scene& scene = env.scene;
    const size_t n = f.size();
    std::vector<int32_t> under(n);
    for (size_t i = 0; i < n; ++i)
        under[i] = scene.AddVertex(f.points[i].x, platform::Round32(f.tops[i] - f.V), f.points[i].y);
    EmitRoofPlane(env, under, kRoofSurfaceFlag, threed::kNokiuraSlot, under[0], n > 1 ? under[1] : under[0],
                  threed::PartKindUnderside);
    const auto [low, high] = std::minmax_element(f.tops.begin(), f.tops.end());
    // Each end is rounded in the same way as the underside vertices, so the rise matches them
    // exactly. Tops of 3125 and 3725 with V = 125 give 3600 - 3000 = 600.
    f.rise = platform::Round32(*high - f.V) - platform::Round32(*low - f.V);
    const model::DirectionAndLength base = model::UnitVectorAndLength(r.BaseLine[0], r.BaseLine[1]);
    f.Xb = base.dx;
    f.Zb = base.dy;
    f.wallRegion = model::MakePolygonRegion(f.points, static_cast<int16_t>(-kabeHalfWidth));
    BuildYaneEdgeParts(env, f);
}

}  // namespace

// Returns the number of the top plane, or 0 when the face gets no solid. The model face leads
// through Link to the roof face element, and that one's KindIndex to the record with plane and
// slope.
int32_t MakeYane3D(const threed::WallBuildEnv& env, model::ElementIndex modelFace) {
    threed::Scene& scene = env.scene;
    const model::Plan& plan = scene.plan();
    if (!plan.elements.Holds(modelFace)) return 0;
    const model::PlanElement& el = plan.elements.At(modelFace);
    if (!plan.elements.Holds(el.Link)) return 0;
    YaneFaceBuild f;
    f.record = plan.elements.At(el.Link).KindIndex;
    if (!plan.records.YaneFaceRecords.Holds(f.record)) return 0;
    const model::YaneFaceRecord& r = plan.records.YaneFaceRecords[f.record];
    const auto vertices = model::ElementVertices(el);
    f.points.assign(vertices.begin(), vertices.end());
    const size_t n = f.points.size();
    if (n == 0) return 0;
    f.k = r.Koubai;
    f.plane = {r.Plane[0], r.Plane[1], r.Plane[2], r.Plane[3]};
    // A plane facing down, or standing vertical, has no roof top.
    if (!(f.plane.b > 0)) return 0;
    const auto& thickness = plan.roofThickness;
    // A face without a thickness entry of its own uses the plan's default.
    f.A = f.record.slot() < thickness.YaneAtumiRecords.size()
              ? thickness.YaneAtumiRecords[f.record.slot()].Atumi
              : thickness.DefaultYaneAtumi;
    f.T = thickness.DefaultYaneAtumi;
    f.O = Overhang(plan, r);
    f.option = r.SuiheiNokiUra;
    f.floor = el.SubTypeFloor();
    f.level = model::GetKaiLevel(plan, f.floor);
    // V is the thickness measured straight up. A is taken as it is, while T is measured square to
    // the slope and has to be stretched: T = 100 and k = 0.75 give 125.
    f.V = f.option != 0 && !env.AboSwitch ? f.A : f.T * std::sqrt(f.k * f.k + 1);

    f.tops.resize(n);
    // All heights are checked before the first vertex is added, so a face with an unusable height
    // leaves nothing in the scene.
    for (size_t i = 0; i < n; ++i) {
        const double h = f.level + f.HeightAt(f.points[i].x, f.points[i].y) + f.V;
        if (!std::isfinite(h) || std::abs(h) >= std::numeric_limits<int32_t>::max()) return 0;
        f.tops[i] = platform::Round32(h);
    }
    scene.ReservePlanes(3);
    const double r2 = std::sqrt(f.plane.a * f.plane.a + f.plane.c * f.plane.c);
    const double x0 = r2 < kFlatContour ? 0 : -f.plane.c / r2;
    const double z0 = r2 < kFlatContour ? 0 : f.plane.a / r2;

    f.topVertices.resize(n);
    for (size_t i = 0; i < n; ++i)
        f.topVertices[i] = scene.AddVertex(f.points[i].x, f.tops[i], f.points[i].y);
    // The top takes its vertices in reverse while the undersides keep the outline's order, which
    // makes the two face opposite ways.
    const std::vector<int32_t> topFace(f.topVertices.rbegin(), f.topVertices.rend());
    const Point axis = AxisPoint(f.points[0], f.plane.a, f.plane.c);
    // The axis end shares the height of point 0 because a contour line is level.
    const int32_t axisEnd = scene.AddVertex(axis.x, f.tops[0], axis.y);
    // A degenerate top is not counted, and the face gets nothing else.
    if (!WriteRoofPlane(env, topFace, kRoofSurfaceFlag, kYaneSlot, f.topVertices[0], axisEnd)) return 0;
    const int32_t top = CountRoofPlane(env, PartKindYaneTop);

    // A flat face goes to the sloped builder even when its record asks for a level soffit.
    if (f.k != 0 && f.option != 0)
        BuildLevelSoffit(env, f, r, env.KabeHalfWidth);
    else
        BuildSlopedSoffit(
            env, f, {scene.PlaneAt(top).NormalX, scene.PlaneAt(top).NormalY, scene.PlaneAt(top).NormalZ}, x0,
            z0);
    return top;
}

}  // namespace roofs
