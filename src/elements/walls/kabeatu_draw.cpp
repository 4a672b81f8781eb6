/*
 * Turns wall-thickness marks into canvas shapes in two passes that share the WallsRun tables. The
 * joint pass gathers the walls meeting at each mark end, reduces them to two directions and
 * computes a four-cornered pixel patch to fill. The opening pass first records how thick the walls
 * at the two ends of each fitting are, then clips the marks to the fitting and paints white
 * pieces, shortened by those thicknesses. Geometry is worked out in plan units and converted to
 * pixels late, through the zoom and scale origin of the draw context.
 */
#include "elements/walls/kabeatu_draw.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "model/element_chain.h"
#include "model/floor_levels.h"
#include "model/geometry/geometry_boxes.h"
#include "model/geometry/polygon_offset.h"
#include "model/records/kind_record_types.h"
#include "platform/canvas_gdi.h"
#include "platform/canvas_state.h"
#include "platform/numbers.h"

namespace walls {
namespace {

constexpr platform::Color kFaceWhite = 0xFFFFFF;
constexpr platform::Color kBlack = 0x000000;
// The sine above which a fitting counts as crossing a wall (about 52 degrees), as single precision.
constexpr float kCrossingSine = 0.7853982f;
constexpr double kOpeningReach = 300.0;  // how far across a fitting's line a mark may lie and still cut it
// Points hold whole numbers, so a unit direction would lose its angle when rounded; a ray this
// long keeps it.
constexpr double kRayLength = 2000.0;

int32_t Round(double v) {
    return platform::Round32(v);
}

// The zoom is plan units per pixel: with ScaleLeft 1000 and ZoomX 10, x = 1500 lands on pixel 50.
model::Point PlanPointToCanvas(const planview::DrawContext& ctx, double x, double y) {
    return {Round((x - ctx.target.ScaleLeft()) / ctx.ZoomX), Round((y - ctx.target.ScaleTop()) / ctx.ZoomY)};
}

int32_t Pixels(const planview::DrawContext& ctx, double mm) {
    return Round(mm / ctx.ZoomX);
}

struct Axis {
    double ux = 0;
    double uy = 0;
    double length = 0;
};

// The unit direction and length from a to b: a step of (3, 4) gives (0.6, 0.8) and 5. Equal points
// give all zeros, which callers detect by the length. The subtraction is done in double so that
// far-apart coordinates cannot overflow.
Axis AxisOf(model::Point a, model::Point b) {
    const double dx = double(b.x) - a.x;
    const double dy = double(b.y) - a.y;
    const double l = std::hypot(dx, dy);
    if (l == 0) return {};
    return {dx / l, dy / l, l};
}

// (along, across) of p on the line from a along u, rounded.
struct Along {
    int32_t along = 0;
    int32_t across = 0;
};
// Across is signed by side. With a at the origin and u = (1, 0), the point (300, -40) gives along
// 300 and across -40.
Along PointAlongLine(model::Point p, model::Point a, const Axis& u) {
    const double dx = double(p.x) - a.x;
    const double dy = double(p.y) - a.y;
    return {Round(dx * u.ux + dy * u.uy), Round(-dx * u.uy + dy * u.ux)};
}

template <typename Visit>
void ForEachOfKind(const model::Plan& plan, model::LayerIndex layer, model::ElementKind kind, Visit visit) {
    for (model::ElementIndex i : model::LayerElements(plan, layer)) {
        const model::PlanElement& el = model::ElementAt(plan, i);
        if (el.Kind() == kind) visit(i, el);
    }
}

// The two ends of a two-point element; none for an element holding fewer points.
bool Ends(const model::PlanElement& el, model::Point& a, model::Point& b) {
    const auto v = model::ElementVertices(el);
    if (v.size() < 2) return false;
    a = v[0];
    b = v[1];
    return true;
}

// Offers one more wall to a joint. The cross product of two unit directions is the sine of their
// angle, so the joint keeps as its second wall the one nearest to square with the first. For a
// first wall (1, 0), a wall (0.6, 0.8) is taken with sine 0.8, and a later (0, 1) replaces it with
// sine 1. While there is no second wall, a wall in line with the first only raises Thick1 to the
// larger thickness.
void TakeWall(KabeatuJoint& j, model::ElementIndex element, float dx, float dy, float length, int32_t thick) {
    const float c = std::abs(j.Dir1X * dy - j.Dir1Y * dx);
    float compare = 0;
    if (j.State == 1) {
        if (c < 0.001f) j.Thick1 = std::max(j.Thick1, thick);
    } else {
        compare = std::abs(j.Dir2Y * j.Dir1X - j.Dir2X * j.Dir1Y);
    }
    if (c > compare) {
        j.Thick2 = thick;
        j.Dir2X = dx;
        j.Dir2Y = dy;
        j.Len2 = length;
        j.Element2 = element;
        j.State = 2;
    }
}

// Enters both ends of a mark in the joint table. Ends join only where their coordinates are
// exactly equal. Marks (0,0)-(1000,0) and (1000,0)-(1000,2000) give three joints: the middle one
// in State 2, the outer two in State 1. The caller must leave out marks with equal ends, which
// have no direction.
void AddKabeatuJointWall(std::vector<KabeatuJoint>& joints, model::ElementIndex element, model::Point a,
                         model::Point b, int32_t thickness) {
    const Axis u = AxisOf(a, b);
    const auto ux = static_cast<float>(u.ux);
    const auto uy = static_cast<float>(u.uy);
    const auto len = static_cast<float>(u.length);
    bool atA = false;
    bool atB = false;
    for (KabeatuJoint& j : joints) {
        if (atA && atB) break;
        if (!atA && j.X == a.x && j.Y == a.y) {
            TakeWall(j, element, ux, uy, len, thickness);
            atA = true;
        } else if (!atB && j.X == b.x && j.Y == b.y) {
            // The direction is reversed at the b end, so every direction stored in a joint points
            // away from it along its wall.
            TakeWall(j, element, -ux, -uy, len, thickness);
            atB = true;
        }
    }
    auto add = [&](model::Point p, float dx, float dy) {
        KabeatuJoint j;
        j.X = p.x;
        j.Y = p.y;
        j.State = 1;
        j.Element1 = element;
        j.Dir1X = dx;
        j.Dir1Y = dy;
        j.Len1 = len;
        j.Thick1 = thickness;
        joints.push_back(j);
    };
    if (!atA) add(a, ux, uy);
    if (!atB) add(b, -ux, -uy);
}

void MakeJointQuad(KabeatuJoint& j, const planview::DrawContext& ctx) {
    // A free end, or one with only collinear walls, has no second direction. A perpendicular one
    // with the standard wall width is used, so that the four corners below can still be computed.
    if (j.State == 1) {
        j.Thick2 = ctx.KabeWidth;
        j.Dir2X = -j.Dir1Y;
        j.Dir2Y = j.Dir1X;
    }
    // Halved as double, so an odd pixel width keeps its half: 15 pixels give 7.5.
    const double w1 = Pixels(ctx, j.Thick1) / 2.0;
    const double w2 = Pixels(ctx, j.Thick2) / 2.0;
    auto ray = [&](double dx, double dy) {
        const model::Point p{Round(j.X + kRayLength * dx), Round(j.Y + kRayLength * dy)};
        return PlanPointToCanvas(ctx, p.x, p.y);
    };
    const model::Point jp = PlanPointToCanvas(ctx, j.X, j.Y);
    const model::Point a = ray(j.Dir1X, j.Dir1Y);
    const model::Point b = ray(j.Dir2X, j.Dir2Y);
    const model::Point a2 = ray(-j.Dir1X, -j.Dir1Y);
    const model::Point b2 = ray(-j.Dir2X, -j.Dir2Y);
    // The rays run round the joint as a, b, a2, b2, and each corner lies between two neighbours.
    // The widths swap along with the rays, since a and a2 belong to wall 1 and b and b2 to wall 2.
    j.Quad[0] = model::OffsetCornerPointFix(jp, a, b, w1, w2);
    j.Quad[1] = model::OffsetCornerPointFix(jp, b, a2, w2, w1);
    j.Quad[2] = model::OffsetCornerPointFix(jp, a2, b2, w1, w2);
    j.Quad[3] = model::OffsetCornerPointFix(jp, b2, a, w2, w1);
}

// A fitting of the floor as the pairs see it: its pair slot, ends and direction, found once a pass.
struct PairedFitting {
    std::size_t index = 0;
    model::Point p0;
    model::Point p1;
    Axis f;
};

// Leaves out fittings without two points or without a slot in the pair table, so later code can
// index the pairs directly. The table must already have its size for this floor pass.
std::vector<PairedFitting> PairedFittings(const WallsRun& run, const model::Plan& plan,
                                          model::FloorIndex floor) {
    std::vector<PairedFitting> fittings;
    ForEachOfKind(plan, model::KaiToTateguLayer(floor), model::KindTategu,
                  [&](model::ElementIndex, const model::PlanElement& el) {
                      PairedFitting f;
                      if (!Ends(el, f.p0, f.p1)) return;
                      // Tested before the cast, which would turn a negative index into a huge one.
                      if (el.KindIndex.value() < 0) return;
                      f.index = static_cast<std::size_t>(el.KindIndex.value());
                      if (f.index >= run.KabeatuPairs.pairs.size()) return;
                      f.f = AxisOf(f.p0, f.p1);
                      fittings.push_back(f);
                  });
    return fittings;
}

// Stores t in the pair of each fitting that has an end on the wall a-b and crosses it steeply
// enough. At most one end is set per wall, and a later wall overwrites an earlier one.
void SetKabeatuPairsFromWall(WallsRun& run, const std::vector<PairedFitting>& fittings, model::Point a,
                             model::Point b, int32_t t) {
    const Axis u = AxisOf(a, b);
    if (u.length == 0) return;
    // The band reaches t to each side and t past both ends. For t = 120 and a length of 1000,
    // along may run from -119 to 1119 and across from -119 to 119.
    auto onWall = [&](model::Point p, bool& near) {
        const Along s = PointAlongLine(p, a, u);
        near = std::abs(s.across) < t;
        return near && -t < s.along && s.along < u.length + t;
    };
    // A fitting with both ends well outside the wall's box touches neither end of it: a point on the
    // wall lies less than t along and t across from it, so less than 2t in x and in y.
    const int64_t reach = 2 * int64_t(std::abs(t)) + 2;
    // The box is kept in 64 bits, so adding the reach to extreme coordinates cannot overflow.
    const int64_t left = int64_t(std::min(a.x, b.x)) - reach, right = int64_t(std::max(a.x, b.x)) + reach;
    const int64_t low = int64_t(std::min(a.y, b.y)) - reach, high = int64_t(std::max(a.y, b.y)) + reach;
    auto outside = [&](model::Point p) { return p.x < left || p.x > right || p.y < low || p.y > high; };
    for (const PairedFitting& fitting : fittings) {
        if (outside(fitting.p0) && outside(fitting.p1)) continue;
        const Axis& f = fitting.f;
        const auto sine = static_cast<float>(std::abs(u.ux * f.uy - u.uy * f.ux));
        // A fitting at 45 degrees has sine 0.707 and is passed over; one at 60 degrees has 0.866
        // and counts. A fitting lying along the wall, or one of zero length with its zero axis,
        // gives 0.
        if (!(sine > kCrossingSine)) continue;
        planview::KabeatuPair& pair = run.KabeatuPairs.pairs[fitting.index];
        bool near = false;
        if (onWall(fitting.p0, near)) {
            pair.first = static_cast<int16_t>(t);
            continue;
        }
        // The first end is within t of the wall's line but beyond its ends, so the second end is
        // not tried.
        if (near) continue;
        bool nearEnd = false;
        if (onWall(fitting.p1, nearEnd)) pair.second = static_cast<int16_t>(t);
    }
}

// Paints the stretch t0 to t1 of a fitting white across the thickness of the mark. Each end is
// drawn in by half the crossing wall's thickness plus one pixel, to stay off that wall's band. At
// zoom 10, a stretch 0 to 800 with thickness 120 and pair (120, 120) becomes 7 to 73 along and -6
// to 6 across.
void DrawOpeningPiece(planview::DrawContext& ctx, model::Point origin, const Axis& f, int32_t t0, int32_t t1,
                      int32_t thickness, const planview::KabeatuPair& pair) {
    const int32_t a0 = Pixels(ctx, t0);
    const int32_t a1 = Pixels(ctx, t1);
    const int32_t h = Pixels(ctx, thickness) / 2;
    const int32_t e0 = Pixels(ctx, pair.first) / 2 + 1;
    const int32_t e1 = Pixels(ctx, pair.second) / 2 + 1;
    const model::Point o = PlanPointToCanvas(ctx, origin.x, origin.y);
    const std::array<model::Point, 4> local{
        model::Point{a0 + e0, h}, {a0 + e0, -h}, {a1 - e1, -h}, {a1 - e1, h}};
    std::array<model::Point, 4> quad{};
    for (std::size_t i = 0; i < 4; ++i) {
        const double x = local[i].x;
        const double y = local[i].y;
        // Rotates the corner from the fitting's own axes to the canvas, then shifts it by the
        // fitting's first point.
        quad[i] = {static_cast<int32_t>(std::trunc(x * f.ux - y * f.uy)) + o.x,
                   static_cast<int32_t>(std::trunc(x * f.uy + y * f.ux)) + o.y};
    }
    FillKabeatuQuad(ctx, quad, kFaceWhite, kBlack);
}

// A wall-thickness mark of the floor as the openings see it, found once a pass.
struct OpeningMark {
    model::Point m0;
    model::Point m1;
    int16_t thickness = 0;
    model::Point low;  // the corners of its box
    model::Point high;
};

std::vector<OpeningMark> OpeningMarks(const model::Plan& plan, model::FloorIndex floor) {
    std::vector<OpeningMark> marks;
    ForEachOfKind(plan, model::KaiToRoomLayer(floor), model::KindKabeatu,
                  [&](model::ElementIndex, const model::PlanElement& mark) {
                      OpeningMark m;
                      if (!Ends(mark, m.m0, m.m1)) return;
                      m.thickness = mark.SubType;
                      m.low = {std::min(m.m0.x, m.m1.x), std::min(m.m0.y, m.m1.y)};
                      m.high = {std::max(m.m0.x, m.m1.x), std::max(m.m0.y, m.m1.y)};
                      marks.push_back(m);
                  });
    return marks;
}

void DrawOpeningOnMarks(const WallsRun& run, planview::DrawContext& ctx,
                        const std::vector<OpeningMark>& marks, const model::PlanElement& fitting) {
    model::Point o, end;
    if (!Ends(fitting, o, end)) return;
    const Axis f = AxisOf(o, end);
    if (f.length == 0) return;
    const planview::KabeatuPair* pair = planview::FindKabeatuPair(&run.KabeatuPairs, fitting.KindIndex);
    // A fitting without a pair uses the default one, so the piece can still be drawn.
    const planview::KabeatuPair pairOf = pair != nullptr ? *pair : planview::KabeatuPair{};
    // A mark that opens the fitting comes within reach of it: their boxes, the fitting's grown by the
    // reach, meet.
    const int64_t reach = int64_t(kOpeningReach) + 2;
    const int64_t left = int64_t(std::min(o.x, end.x)) - reach, right = int64_t(std::max(o.x, end.x)) + reach;
    const int64_t low = int64_t(std::min(o.y, end.y)) - reach, high = int64_t(std::max(o.y, end.y)) + reach;
    for (const OpeningMark& mark : marks) {
        if (mark.high.x < left || mark.low.x > right || mark.high.y < low || mark.low.y > high) continue;
        const Along s0 = PointAlongLine(mark.m0, o, f);
        const Along s1 = PointAlongLine(mark.m1, o, f);
        // Both ends of the mark must be near the fitting's line, so a long wall that merely
        // crosses the fitting opens nothing.
        if (!(std::abs(s0.across) < kOpeningReach && std::abs(s1.across) < kOpeningReach)) continue;
        int32_t t0 = std::min(s0.along, s1.along);
        int32_t t1 = std::max(s0.along, s1.along);
        // Keeps only the overlap with the fitting: for a length of 800, a mark running from -500
        // to 600 along it gives the piece 0 to 600.
        if (!(t0 < f.length && t1 > 0)) continue;
        t0 = std::max(t0, 0);
        if (t1 > f.length) t1 = Round(f.length);
        // A mark square to the fitting has both ends at the same place along it and so yields no
        // piece.
        if (t0 < t1) DrawOpeningPiece(ctx, o, f, t0, t1, mark.thickness, pairOf);
    }
}

}  // namespace

void DrawKabeatuLine(planview::DrawContext& ctx, int16_t dispMode, model::Point p0, model::Point p1,
                     int16_t thickness, platform::Color colour) {
    if (dispMode > 0) return;
    platform::Canvas& dc = ctx.target;
    const model::Point a = PlanPointToCanvas(ctx, p0.x, p0.y);
    const model::Point b = PlanPointToCanvas(ctx, p1.x, p1.y);
    // Setting the lowest bit makes the width odd and at least 1, so the band has a centre pixel:
    // 12 becomes 13.
    const int32_t width = Pixels(ctx, thickness) | 1;
    platform::SelectedPen pen(
        dc, platform::ExtCreatePen(platform::PS_SOLID | platform::PS_GEOMETRIC | platform::PS_ENDCAP_FLAT |
                                       platform::PS_JOIN_MITER,
                                   width, platform::CreateSolidBrush(colour)));
    const float limit = dc.SetMiterLimit(static_cast<float>(width / 2));
    dc.BeginPath();
    dc.MoveToEx(a.x, a.y);
    dc.LineTo(b.x, b.y);
    dc.EndPath();
    dc.StrokePath();
    // The canvas is shared with other drawing, so the earlier miter limit is put back.
    dc.SetMiterLimit(limit);
}

void FillKabeatuQuad(planview::DrawContext& ctx, const std::array<model::Point, 4>& quad,
                     platform::Color fill, int32_t outline) {
    platform::Canvas& dc = ctx.target;
    platform::SelectedBrush brush(dc, platform::CreateSolidBrush(fill));
    model::PushedPen pen(ctx.pens, dc, platform::PS_SOLID, static_cast<int32_t>(fill), 1);
    dc.BeginPath();
    dc.MoveToEx(quad[0].x, quad[0].y);
    for (std::size_t i = 1; i < 4; ++i) dc.LineTo(quad[i].x, quad[i].y);
    dc.CloseFigure();
    dc.EndPath();
    dc.FillPath();
    // Checked before the cast to a colour. Black is 0, so no outline needs a value of its own.
    if (outline == -1) return;
    platform::SelectedPen edge(
        dc, platform::CreatePen(platform::PS_SOLID, 1, static_cast<platform::Color>(outline)));
    for (std::size_t i = 0; i < 4; ++i) {
        dc.MoveToEx(quad[i].x, quad[i].y);
        dc.LineTo(quad[(i + 1) % 4].x, quad[(i + 1) % 4].y);
    }
}

void MakeKabeatuJoints(WallsRun& run, const planview::DrawContext& ctx, const model::Plan& plan,
                       model::FloorIndex floor) {
    // Cleared before the mode test, so joints of an earlier pass do not linger in magnified mode.
    run.KabeatuJoints.clear();
    if (run.KabeatuDispMode > 0) return;
    ForEachOfKind(plan, model::KaiToRoomLayer(floor), model::KindKabeatu,
                  [&](model::ElementIndex i, const model::PlanElement& el) {
                      model::Point a, b;
                      if (!Ends(el, a, b) || a == b) return;
                      AddKabeatuJointWall(run.KabeatuJoints, i, a, b, el.SubType);
                  });
    // The quads wait until every mark is entered, because a later mark can still change a joint's
    // thickness or second wall.
    for (KabeatuJoint& j : run.KabeatuJoints) MakeJointQuad(j, ctx);
}

void DrawKabeatuJoints(const WallsRun& run, planview::DrawContext& ctx, platform::Color colour) {
    if (run.KabeatuDispMode > 0) return;
    for (const KabeatuJoint& j : run.KabeatuJoints)
        if (j.State > 0) FillKabeatuQuad(ctx, {j.Quad[0], j.Quad[1], j.Quad[2], j.Quad[3]}, colour, -1);
}

void MakeKabeatuPairs(WallsRun& run, const planview::DrawContext& ctx, const model::Plan& plan,
                      model::FloorIndex floor) {
    // The reset must come before PairedFittings, which compares each record index with the size of
    // this table.
    planview::ResetKabeatuPairs(run.KabeatuPairs, plan.records.TateguRecords.Header.Capacity);
    const model::LayerIndex rooms = model::KaiToRoomLayer(floor);
    const std::vector<PairedFitting> fittings = PairedFittings(run, plan, floor);
    if (run.KabeatuDispMode == 0) {
        ForEachOfKind(plan, rooms, model::KindKabeatu,
                      [&](model::ElementIndex, const model::PlanElement& el) {
                          model::Point a, b;
                          if (Ends(el, a, b)) SetKabeatuPairsFromWall(run, fittings, a, b, el.SubType);
                      });
        return;
    }
    // Outside marks mode the room outlines act as the walls, except for rooms flagged as having
    // none.
    ForEachOfKind(plan, rooms, model::KindRoom, [&](model::ElementIndex, const model::PlanElement& el) {
        if ((el.SubType & model::kRoomFlagNoKabe) != 0) return;
        const auto v = model::ElementVertices(el);
        const std::size_t n = v.size();
        if (n < 2) return;
        // The closing edge from last corner to first comes first; the loop then takes the others.
        // Four corners give 3-0, 0-1, 1-2 and 2-3.
        SetKabeatuPairsFromWall(run, fittings, v[n - 1], v[0], ctx.KabeWidth);
        for (std::size_t k = 0; k + 1 < n; ++k)
            SetKabeatuPairsFromWall(run, fittings, v[k], v[k + 1], ctx.KabeWidth);
    });
}

void DrawKabeatuOpenings(WallsRun& run, planview::DrawContext& ctx, const model::Plan& plan,
                         model::FloorIndex floor) {
    MakeKabeatuPairs(run, ctx, plan, floor);
    // Set before the mode test because fittings read the pairs in either mode. The context keeps a
    // pointer into run, so run must outlive that use.
    ctx.kabeatuPairs = &run.KabeatuPairs;
    if (run.KabeatuDispMode > 0) return;
    const std::vector<OpeningMark> marks = OpeningMarks(plan, floor);
    ForEachOfKind(
        plan, model::KaiToTateguLayer(floor), model::KindTategu,
        [&](model::ElementIndex, const model::PlanElement& el) { DrawOpeningOnMarks(run, ctx, marks, el); });
}

}  // namespace walls
