/*
 * Adds, picks, snaps to, moves and retypes the auxiliary lines held in a HojyoTable. Searches walk
 * the table by index and filter by floor, while the commands on selected lines follow the chain
 * that starts at HojyoHead and runs through NextSelected. New or moved end points are followed by
 * RefileHojyoLine, because snapping finds its candidates through an index kept beside the records.
 * Lines can also be made in bulk from the outlines of a floor's rooms, and these go in through the
 * same AddHojyoLine.
 */
#include "model/records/hojyo_line_ops.h"

#include <cmath>
#include <cstdlib>
#include <vector>

#include "model/element_chain.h"
#include "model/floor_levels.h"
#include "model/geometry/geometry.h"
#include "model/outline/gaisyu_set.h"
#include "model/outline/gaisyu_set_steps.h"
#include "model/plan.h"
#include "model/records/hojyo_snap_index.h"
#include "platform/numbers.h"

namespace model {
namespace {

constexpr double kHojyoPickPixels = 10;
constexpr int kHojyoGaisyuShort = 3;
constexpr int kHojyoGaisyuSame = 10;

int HojyoSign(int64_t v) {
    return (v > 0) - (v < 0);
}

// A transformed coordinate, or none when it leaves the 32-bit plan.
std::optional<Point> HojyoTransformed(const HojyoMatrix& m, int32_t x, int32_t y) {
    const std::optional<int32_t> tx = platform::ToInt32(double(m[0]) * x + double(m[1]) * y + double(m[2]));
    const std::optional<int32_t> ty = platform::ToInt32(double(m[3]) * x + double(m[4]) * y + double(m[5]));
    if (!tx || !ty) return std::nullopt;
    return Point{*tx, *ty};
}

// Meant for lines parallel to an axis: an oblique line would come out as vertical, so both callers
// turn those away first. A line whose ends coincide counts as horizontal.
int16_t HojyoDirection(const HojyoLineRecord& r) {
    return r.Y1 != r.Y2 ? kTooriVertical : kTooriHorizontal;
}

}  // namespace

platform::Result<HojyoLineIndex> AddHojyoLine(HojyoTable& t, Point p1, Point p2, FloorIndex floor,
                                              int16_t type) {
    platform::Result<HojyoLineIndex> index = AllocHojyoLine(t);
    if (!index) return index;
    // The reference is taken after the allocation, which may have enlarged the table.
    HojyoLineRecord& r = HojyoLineAt(t, index.value());
    r.X1 = p1.x;
    r.Y1 = p1.y;
    r.X2 = p2.x;
    r.Y2 = p2.y;
    r.Flags = kHojyoFlagAdded;
    r.Floor = floor;
    r.TypeOrNextFree = type;
    r.Label.clear();
    r.NextSelected = kNoHojyoLine;
    // Refiled once the end points and the floor are in place.
    RefileHojyoLine(t, index.value());
    // Both coordinates differing means oblique: the requested type is overridden and no labels are
    // touched.
    if (r.X1 != r.X2 && r.Y1 != r.Y2) {
        r.TypeOrNextFree = LineTypeHojyo;
        return index;
    }
    LabelTooriLines(t, floor, HojyoDirection(r));
    return index;
}

void SelectHojyoInRect(HojyoTable& t, Point corner1, Point corner2, FloorIndex floor) {
    const int32_t left = std::min(corner1.x, corner2.x), right = std::max(corner1.x, corner2.x);
    const int32_t top = std::min(corner1.y, corner2.y), bottom = std::max(corner1.y, corner2.y);
    // A rectangle without width or height selects nothing, so a plain click leaves the selection
    // as it was.
    if (left == right || top == bottom) return;
    // Half-open: with left 0 and right 100, an end at x = 0 is inside and one at x = 100 is not.
    auto inside = [&](int32_t x, int32_t y) { return left <= x && x < right && top <= y && y < bottom; };
    for (HojyoLineIndex i{0}; i.value() < t.HojyoLineCount; ++i) {
        const HojyoLineRecord& r = HojyoLineAt(t, i);
        if (HojyoOnFloor(r, floor) && inside(r.X1, r.Y1) && inside(r.X2, r.Y2)) SelectHojyoLine(t, i);
    }
}

// Picks by distance among the lines whose longer axis spans p. The reach follows the zoom: at 20
// mm per pixel it is 200 mm. The strict comparison with the best so far lets the earlier line in
// the table win a tie.
HojyoLineIndex FindHojyoLineAt(const HojyoTable& t, Point p, FloorIndex floor, double zoomX) {
    double best = zoomX * kHojyoPickPixels;
    HojyoLineIndex found = kNoHojyoLine;
    for (HojyoLineIndex i{0}; i.value() < t.HojyoLineCount; ++i) {
        const HojyoLineRecord& r = HojyoLineAt(t, i);
        if (!HojyoOnFloor(r, floor)) continue;
        // Widened to 64 bits because the difference of two int32_t coordinates can overflow 32
        // bits.
        const int64_t dx = int64_t{r.X1} - r.X2, dy = int64_t{r.Y1} - r.Y2;
        const bool acrossX = std::llabs(dy) < std::llabs(dx);
        // The ends lie on different sides of p when their signs differ. For X from 0 to 100, p.x =
        // 50 gives +1 and -1 and p.x = 0 gives +1 and 0, so both pass; p.x = 150 gives -1 twice
        // and fails. A line of zero length never passes.
        const bool within = acrossX ? HojyoSign(int64_t{r.X2} - p.x) != HojyoSign(int64_t{r.X1} - p.x)
                                    : HojyoSign(int64_t{r.Y2} - p.y) != HojyoSign(int64_t{r.Y1} - p.y);
        if (!within) continue;
        const double d = HojyoLineDistance(r, p.x, p.y);
        if (d < best) {
            best = d;
            found = i;
        }
    }
    return found;
}

std::optional<Point> SnapToHojyo(const HojyoTable& t, Point p, FloorIndex floor, int16_t radius,
                                 double zoomX) {
    // The radius counts tenths of a pixel: zoom 20 and radius 50 give 100 mm. SnapToHojyoByWalk
    // must use the same formula for the two answers to agree.
    const double tolerance = platform::RoundHalfEven(zoomX / 10 * radius);
    std::vector<HojyoLineIndex> near;
    HojyoLinesNear(t, p, floor, tolerance, near);
    return NearestHojyoCrossing(t, p, tolerance, near);
}

std::optional<Point> SnapToHojyoByWalk(const HojyoTable& t, Point p, FloorIndex floor, int16_t radius,
                                       double zoomX) {
    const double tolerance = platform::RoundHalfEven(zoomX / 10 * radius);
    std::vector<HojyoLineIndex> near;
    for (HojyoLineIndex i{0}; i.value() < t.HojyoLineCount; ++i) {
        const HojyoLineRecord& r = t.HojyoLines[i.slot()];
        if (!HojyoOnFloor(r, floor)) continue;
        double d;
        // Lines parallel to an axis are measured to their endless extension, so p may lie beyond
        // their ends and still be near.
        if (HojyoVertical(r))
            d = std::abs(double(p.x) - r.X1);
        else if (HojyoHorizontal(r))
            d = std::abs(double(p.y) - r.Y1);
        else
            d = HojyoLineDistance(r, p.x, p.y);
        if (d < tolerance) near.push_back(i);
    }
    return NearestHojyoCrossing(t, p, tolerance, near);
}

std::optional<Point> NearestHojyoCrossing(const HojyoTable& t, Point p, double tolerance,
                                          const std::vector<HojyoLineIndex>& near) {
    // A crossing needs two lines.
    if (near.size() < 2) return std::nullopt;
    // Squared distances are compared, which spares a square root for each pair. The start value
    // makes a crossing exactly at the tolerance too far away.
    double best = platform::RoundHalfEven(tolerance * tolerance);
    std::optional<Point> snapped;
    for (size_t j = 0; j < near.size(); ++j) {
        const HojyoLineRecord& a = t.HojyoLines[near[j].slot()];
        // Starting at j + 1 takes each pair once; among equally near crossings the first pair in
        // table order is kept.
        for (size_t k = j + 1; k < near.size(); ++k) {
            const HojyoLineRecord& b = t.HojyoLines[near[k].slot()];
            Point x;
            if (!IntersectLines({a.X1, a.Y1}, {a.X2, a.Y2}, {b.X1, b.Y1}, {b.X2, b.Y2}, x)) continue;
            const double ex = double(x.x) - p.x, ey = double(x.y) - p.y;
            const double d2 = ex * ex + ey * ey;
            if (d2 < best) {
                best = platform::RoundHalfEven(d2);
                snapped = x;
            }
        }
    }
    return snapped;
}

std::optional<HojyoSegment> MakeHojyoOffsetLine(const HojyoTable& t, FloorIndex floor, float x, float y,
                                                float distance) {
    if (t.HojyoHead.value() < 0 || t.HojyoHead.value() >= t.HojyoLineCount) return std::nullopt;
    const HojyoLineRecord& r = HojyoLineAt(t, t.HojyoHead);
    // The head may have been selected on another floor; it serves here just when it is of this
    // floor or common to all.
    if (r.Floor != floor && r.Floor != kHojyoFloorCommon) return std::nullopt;
    const DirectionAndLength u = UnitVectorAndLength({r.X1, r.Y1}, {r.X2, r.Y2});
    // The sign tells on which side of the line the cursor lies. For the line (0, 0) to (100, 0)
    // and the cursor at (50, 30) it is -3000, so s = +distance and a distance of 10 gives the
    // parallel at y = 10. A cursor exactly on the line takes the negative s.
    const double s0 =
        (double(x) * u.dy - double(y) * u.dx) * u.length + (double(r.X2) * r.Y1 - double(r.X1) * r.Y2);
    const double s = s0 >= 0 ? -double(distance) : double(distance);
    const std::optional<int32_t> x1 = platform::ToInt32(r.X1 - s * u.dy);
    const std::optional<int32_t> y1 = platform::ToInt32(r.Y1 + s * u.dx);
    const std::optional<int32_t> x2 = platform::ToInt32(r.X1 + u.length * u.dx - s * u.dy);
    const std::optional<int32_t> y2 = platform::ToInt32(r.Y1 + u.length * u.dy + s * u.dx);
    if (!x1 || !y1 || !x2 || !y2) return std::nullopt;
    return HojyoSegment{{*x1, *y1}, {*x2, *y2}};
}

void TransformHojyoLine(HojyoTable& t, HojyoLineIndex index, const HojyoMatrix& m) {
    HojyoLineRecord& r = HojyoLineAt(t, index);
    // Both ends are worked out before either is stored, so a line is never left half moved.
    const std::optional<Point> a = HojyoTransformed(m, r.X1, r.Y1);
    const std::optional<Point> b = HojyoTransformed(m, r.X2, r.Y2);
    // A line the transform would carry off the plan stays where it is.
    if (!a || !b) return;
    r.X1 = a->x;
    r.Y1 = a->y;
    r.X2 = b->x;
    r.Y2 = b->y;
    RefileHojyoLine(t, index);
}

void MoveAllHojyo(HojyoTable& t, const HojyoMatrix& m) {
    // The step count ends the walk even if the selection chain loops; an index outside the records
    // in use ends it too.
    size_t steps = 0;
    for (HojyoLineIndex at = t.HojyoHead;
         at.value() >= 0 && at.value() < t.HojyoLineCount && steps < t.HojyoLines.size(); ++steps) {
        TransformHojyoLine(t, at, m);
        at = HojyoLineAt(t, at).NextSelected;
    }
}

void ToggleHojyoTouri(HojyoTable& t, FloorIndex floor) {
    size_t steps = 0;
    for (HojyoLineIndex at = t.HojyoHead;
         at.value() >= 0 && at.value() < t.HojyoLineCount && steps < t.HojyoLines.size(); ++steps) {
        HojyoLineRecord& r = HojyoLineAt(t, at);
        // Moved on before the type is looked at, since the continue below would otherwise stay on
        // the same line forever.
        at = r.NextSelected;
        if (r.TypeOrNextFree == LineTypeHojyo) {
            // An oblique line cannot be a grid axis and stays as it is.
            if (r.X1 != r.X2 && r.Y1 != r.Y2) continue;
            r.TypeOrNextFree = LineTypeTouri;
            LabelTooriLines(t, floor, HojyoDirection(r));
        } else if (r.TypeOrNextFree == LineTypeTouri) {
            r.TypeOrNextFree = LineTypeHojyo;
            // A grid axis can be common to all floors; as an ordinary line it belongs to the floor
            // given.
            r.Floor = floor;
            r.Label.clear();
        }
    }
}

int16_t GetSelHojyoType(const HojyoTable& t) {
    if (t.HojyoHead.value() < 0 || t.HojyoHead.value() >= t.HojyoLineCount) return LineTypeHojyo;
    return HojyoLineAt(t, t.HojyoHead).TypeOrNextFree;
}

// The caller must set min and max beforehand, as they take part in the comparison; without a line
// on the floor they come back unchanged.
void GetHojyoExtents(const HojyoTable& t, FloorIndex floor, Point& min, Point& max) {
    for (HojyoLineIndex i{0}; i.value() < t.HojyoLineCount; ++i) {
        const HojyoLineRecord& r = HojyoLineAt(t, i);
        if (!HojyoOnFloor(r, floor)) continue;
        min.x = std::min({min.x, r.X1, r.X2});
        min.y = std::min({min.y, r.Y1, r.Y2});
        max.x = std::max({max.x, r.X1, r.X2});
        max.y = std::max({max.y, r.Y1, r.Y2});
    }
}

platform::Status MakeHojyoFromGaisyu(Plan& plan, FloorIndex floor) {
    // A floor that is not a storey counts as success with nothing to do.
    if (!IsStorey(floor)) return {};
    // The edges are collected in full before the first line is added, so a geometry error leaves
    // the auxiliary lines untouched.
    std::vector<HojyoSegment> edges;
    try {
        GaisyuSet set;
        InitGaisyu(set);
        for (ElementIndex i : LayerElements(plan, KaiToRoomLayer(floor))) {
            const PlanElement& e = plan.elements.At(i);
            if (e.Kind() == KindRoom) AddGaisyuPolygon(set, ElementVertices(e), 1);
        }
        // Splitting comes first, so that the short pieces it leaves and the stretches shared by
        // neighbouring rooms can be dropped by the two steps after it.
        SplitGaisyuSegments(set);
        RemoveShortGaisyuSegments(set, kHojyoGaisyuShort);
        RemoveDuplicateGaisyuSegmentsTol(set, kHojyoGaisyuSame);
        Point a, b;
        while (PopGaisyuSegment(set, a, b)) edges.push_back({a, b});
        EraseGaisyu(set);
    } catch (const GeometryError& error) {
        return platform::Error{std::string("the room edges could not be traced: ") + error.what()};
    }
    for (const HojyoSegment& s : edges) {
        platform::Result<HojyoLineIndex> added =
            AddHojyoLine(plan.hojyo, s.first, s.second, floor, LineTypeHojyo);
        // The first refusal ends the run; lines added before it stay in the table.
        if (!added) return added.error();
    }
    return {};
}

}  // namespace model
