/*
 * Rebuilds a plan's eaves outlines, eaves bases and verge edges from its room outlines.
 * MakeAutoNokiBase drives the run: it clears the earlier eaves lines and generated bases, offsets
 * each storey's room outline into a line, and has MakeAutoNokiOfKai turn that line into base
 * polygons with the floor above cut away. The plan's roof mode then decides which base edges also
 * get a verge edge. Everything lives as elements on the one roof layer, told apart by kind, floor
 * and the Generated field. Verge edges are tied to bases only by equal, equally ordered end
 * points, so a final sweep deletes those that no longer match a base edge.
 */
#include "elements/roofs/noki_base.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <vector>

#include "editor/selection/hit_tests.h"
#include "model/element_store.h"
#include "model/floor_levels.h"
#include "model/geometry/geometry.h"
#include "model/geometry/polygon_booleans.h"
#include "model/geometry/polygon_offset.h"
#include "model/outline/floor_outline.h"
#include "model/outline/gaisyu_set_chain.h"
#include "model/outline/gaisyu_set_steps.h"
#include "model/pick_lists.h"
#include "model/plan.h"
#include "model/records/kind_records.h"
#include "platform/numbers.h"

namespace roofs {

using model::ElementIndex;
using model::Point;

namespace {

constexpr int16_t kNokiUpperWallMargin = -10;  // the upper outline grown by 10 mm
// Compared with a strict less-than, so end points may differ by 0 or 1 across the axis and the
// edge still counts as parallel to it.
constexpr int32_t kNokiAxisTolerance = 2;
constexpr int32_t kNokiBoxInset = 20;

// The first store failure is kept; the run goes on.
struct NokiRunStatus {
    // Join keeps an earlier error over a later one, so callers can note each step and return this
    // once at the end.
    platform::Status first;
    void Note(platform::Status s) { first.Join(std::move(s)); }
    template <typename T>
    void Note(const platform::Result<T>& r) {
        // The value of a successful result is dropped, so this suits calls made for their effect
        // on the plan.
        if (!r.ok()) first.Join(r.error());
    }
};

// Adds a closed outline to the roof layer without a kind record. Only a full plan makes it fail,
// and then nothing has been added.
platform::Status NewNokiElement(model::Plan& plan, model::ElementKind kind, model::FloorIndex floor,
                                std::span<const Point> points) {
    const ElementIndex e = model::NewElement(plan, model::LayerYane);
    if (e == model::kNoElement)
        return platform::Error("the plan holds no room for an eaves outline", platform::ErrorKind::Limit);
    model::PlanElement& el = plan.elements.At(e);
    el.Flags = model::KindCode(kind);
    el.SetSubTypeFloor(floor);
    // Nonzero marks the outline as made by the program; GeneratedNokiBases selects bases by this,
    // and a base holding 0 is taken as the user's.
    el.Generated = -1;
    el.KindIndex = model::kNoRecord;
    plan.elements.WritePoints(e) = std::vector<Point>(points.begin(), points.end());
    el.Count = static_cast<int16_t>(points.size());
    return {};
}

// The sum is taken in 64 bits because two 32-bit coordinates can overflow. Halves drop toward
// zero: 0 and 3 give 1, 0 and -3 give -1.
Point TruncatedMidpoint(Point a, Point b) {
    return {static_cast<int32_t>((int64_t{a.x} + b.x) / 2), static_cast<int32_t>((int64_t{a.y} + b.y) / 2)};
}

Point NearestMidpoint(Point a, Point b) {
    return {platform::Round32((double(a.x) + b.x) / 2), platform::Round32((double(a.y) + b.y) / 2)};
}

// Direction 1 picks edges running along x, direction 2 those running along y, and other values
// pick nothing. For example, (0,100) to (5000,101) is a direction 1 edge, while (0,100) to
// (5000,102) is not. An edge shorter than the tolerance on both axes fits either direction.
bool NokiEdgeOfDirection(Point a, Point b, int16_t direction) {
    if (direction == 1) return std::abs(int64_t{a.y} - b.y) < kNokiAxisTolerance;
    if (direction == 2) return std::abs(int64_t{a.x} - b.x) < kNokiAxisTolerance;
    return false;
}

// Returns indexes rather than letting callers walk the layer, since callers add verge edges to
// that same layer while they go through the bases.
std::vector<ElementIndex> GeneratedNokiBases(const model::Plan& plan, model::FloorIndex floor) {
    std::vector<ElementIndex> bases;
    for (ElementIndex i = editor::FindKindElement(plan, model::LayerYane, model::KindNokiBase, floor.value());
         i != model::kNoElement; i = editor::FindNextKindElement(plan, plan.elements.At(i).LayerNext,
                                                                 model::KindNokiBase, floor.value()))
        if (plan.elements.At(i).Generated != 0) bases.push_back(i);
    return bases;
}

// Every edge of the floor's generated eaves bases, the first from the last vertex to vertex 0, that the
// rule picks and that has no verge edge yet, gets one.
template <typename Rule>
platform::Status MarkNokiEdges(model::Plan& plan, model::FloorIndex floor, Rule rule) {
    NokiRunStatus status;
    for (const ElementIndex base : GeneratedNokiBases(plan, floor)) {
        // A copy, because NewKerabaEdge adds elements to the store while these points are still
        // being read.
        const std::vector<Point> points(model::ElementVertices(plan.elements.At(base)).begin(),
                                        model::ElementVertices(plan.elements.At(base)).end());
        for (size_t k = 0; k < points.size(); ++k) {
            // Adding the size before the modulo wraps k = 0 round to the last vertex. With four
            // points the edges are 3-0, 0-1, 1-2 and 2-3, the same predecessor-to-vertex order
            // that IsNokiBaseEdge tests.
            const Point a = points[(k + points.size() - 1) % points.size()], b = points[k];
            if (!rule(a, b) || FindKerabaEdge(plan, floor, a, b) != model::kNoElement) continue;
            // One failed edge doesn't stop the others. Generated is 0 here, unlike the -1 that
            // MakeNokiPieces gives its verge edges.
            status.Note(NewKerabaEdge(plan, floor, a, b, 0));
        }
    }
    return status.first;
}

// The region grown around the upper outline, and each chained piece of the base minus that outline.
platform::Status MakeNokiPieces(model::Plan& plan, model::FloorIndex floor, model::GaisyuSet& set,
                                std::span<const Point> upper) {
    NokiRunStatus status;
    const platform::PolygonRegion region = model::MakePolygonRegion(upper, kNokiUpperWallMargin);
    std::vector<Point> piece;
    // Each pass takes one polygon's segments out of the set; fewer than three left can't close
    // another.
    while (set.count > 2) {
        const int16_t before = set.count;
        int16_t n = 0;
        model::ChainGaisyuPolygon(set, piece, n);
        if (set.count == before) break;  // a walk that took nothing would never end
        // A chain of one or two points encloses nothing and is dropped, but its segments are
        // already out of the set, so the loop still advances.
        if (n < 3) continue;
        const std::span<const Point> points(piece.data(), static_cast<size_t>(n));
        const platform::Status made = NewNokiElement(plan, model::KindNokiBase, floor, points);
        status.Note(made);
        // Without its base the piece must not get verge edges, as they would match no base edge.
        if (!made.ok()) continue;
        for (size_t k = 0; k < points.size(); ++k) {
            const Point a = points[(k + points.size() - 1) % points.size()], b = points[k];
            const Point mid = TruncatedMidpoint(a, b);
            // Edges left by the cut run along the upper outline itself. Growing the region by the
            // margin puts their midpoints inside it despite rounding, so the edges where the roof
            // meets the upper wall are the ones marked.
            if (!model::PointInRegion(region, mid.x, mid.y)) continue;
            if (FindKerabaEdge(plan, floor, a, b) != model::kNoElement) continue;
            status.Note(NewKerabaEdge(plan, floor, a, b, -1));
        }
    }
    return status.first;
}

}  // namespace

int16_t PlanNokiNode(const model::Plan& plan) {
    const double v = platform::RoundHalfEven(plan.BukkenData.NokiNode);
    return static_cast<int16_t>(std::clamp(v, -32768.0, 32767.0));
}

// Makes the element and its verge record and links them both ways: the record's Owner names the
// element, and the element's KindIndex names the record. The order of p and q is kept and matters,
// since FindKerabaEdge and IsNokiBaseEdge compare edges with their direction.
platform::Result<ElementIndex> NewKerabaEdge(model::Plan& plan, model::FloorIndex floor, Point p, Point q,
                                             int16_t generated) {
    const ElementIndex e = model::NewElement(plan, model::LayerYane);
    if (e == model::kNoElement)
        return platform::Error("the plan holds no room for a verge edge", platform::ErrorKind::Limit);
    model::PlanElement& el = plan.elements.At(e);
    el.Flags = model::KindCode(model::KindKeraba);
    el.SetSubTypeFloor(floor);
    el.Generated = generated;
    plan.elements.WritePoints(e) = std::vector<Point>{p, q};
    el.Count = 2;
    const model::RecordIndex r = model::NewKerabaRecord(plan);
    model::KerabaRecord& record = plan.records.KerabaRecords[r];
    record.Owner = e;
    record.KerabaType = 1;
    // The overhang is copied from the plan-wide default at creation, so a later change of the
    // default doesn't reach this edge.
    record.KerabaNode = plan.wide.DefaultKeraba;
    plan.elements.At(e).KindIndex = r;
    return e;
}

// Matches the direction too: an edge stored from q to p is not found when asking for p to q.
ElementIndex FindKerabaEdge(const model::Plan& plan, model::FloorIndex floor, Point p, Point q) {
    for (ElementIndex i = editor::FindKindElement(plan, model::LayerYane, model::KindKeraba, floor.value());
         i != model::kNoElement; i = editor::FindNextKindElement(plan, plan.elements.At(i).LayerNext,
                                                                 model::KindKeraba, floor.value())) {
        const auto v = model::ElementVertices(plan.elements.At(i));
        if (v.size() >= 2 && model::PointsEqual(v[0], p) && model::PointsEqual(v[1], q)) return i;
    }
    return model::kNoElement;
}

// Looks through the user's bases as well as generated ones. In each base it finds p and asks
// whether the following vertex is q, with the last vertex followed by the first. A base where this
// fails doesn't settle the answer, as another piece may share the vertex p.
bool IsNokiBaseEdge(const model::Plan& plan, model::FloorIndex floor, Point p, Point q) {
    for (ElementIndex i = editor::FindKindElement(plan, model::LayerYane, model::KindNokiBase, floor.value());
         i != model::kNoElement; i = editor::FindNextKindElement(plan, plan.elements.At(i).LayerNext,
                                                                 model::KindNokiBase, floor.value())) {
        const auto v = model::ElementVertices(plan.elements.At(i));
        const auto at = std::find_if(v.begin(), v.end(), [&](Point a) { return model::PointsEqual(a, p); });
        if (at == v.end()) continue;
        const auto next = std::next(at) == v.end() ? v.begin() : std::next(at);
        if (model::PointsEqual(*next, q)) return true;
    }
    return false;
}

platform::Status MakeAutoKerabaEdges(model::Plan& plan, model::FloorIndex floor, int16_t direction) {
    return MarkNokiEdges(plan, floor, [&](Point a, Point b) { return NokiEdgeOfDirection(a, b, direction); });
}

// Marks edges of the given direction plus those whose midpoint falls in a box drawn in at two
// opposite sides. For direction 2 and bases spanning (0,0) to (8000,6000), the box covers x from
// -20 to 8020 and y from 20 to 5980. An edge along y = 0 or y = 6000 stays an eaves edge, while a
// step along y = 3000 becomes a verge edge.
platform::Status MakeAutoKerabaBox(model::Plan& plan, model::FloorIndex floor, int16_t direction) {
    model::BoundingBox box = model::InitBoundingBox();
    for (const ElementIndex base : GeneratedNokiBases(plan, floor))
        for (const Point p : model::ElementVertices(plan.elements.At(base))) model::ExtendBoundingBox(box, p);
    // A floor with no generated base has nothing to mark, which counts as success.
    if (box.max.x < box.min.x || box.max.y < box.min.y) return {};
    // {left, top, right, bottom}; a point is in when left <= x < right and top <= y < bottom.
    const std::array<int64_t, 4> rect =
        direction == 2
            ? std::array<int64_t, 4>{int64_t{box.min.x} - kNokiBoxInset, int64_t{box.min.y} + kNokiBoxInset,
                                     int64_t{box.max.x} + kNokiBoxInset, int64_t{box.max.y} - kNokiBoxInset}
            : std::array<int64_t, 4>{int64_t{box.min.x} + kNokiBoxInset, int64_t{box.min.y} - kNokiBoxInset,
                                     int64_t{box.max.x} - kNokiBoxInset, int64_t{box.max.y} + kNokiBoxInset};
    return MarkNokiEdges(plan, floor, [&](Point a, Point b) {
        if (NokiEdgeOfDirection(a, b, direction)) return true;
        const Point m = NearestMidpoint(a, b);
        return rect[0] <= m.x && m.x < rect[2] && rect[1] <= m.y && m.y < rect[3];
    });
}

// Offsets the eaves line back by the overhang, the opposite sign to the one that made it, and
// subtracts the room outline of the floor above. The base is stored whole when there is no such
// outline or the two don't cross, and in pieces when they do.
platform::Status MakeAutoNokiOfKai(model::Plan& plan, model::FloorIndex floor, ElementIndex eavesLine) {
    const auto line = model::ElementVertices(plan.elements.At(eavesLine));
    std::vector<Point> base;
    model::OffsetPolygon(line, base, PlanNokiNode(plan));
    base.resize(line.size());
    std::vector<Point> upper;
    int16_t upperCount = 0;
    // The third floor is the top storey here, so it has no floor above to ask for.
    if (floor < model::kFloor3)
        KEST_TRY(model::AllRoomsOutlinePoints(plan, model::KaiToRoomLayer(model::FloorAbove(floor)), upper,
                                              upperCount));
    if (upperCount < 3) {
        if (base.size() < 3) return {};
        return NewNokiElement(plan, model::KindNokiBase, floor, base);
    }
    upper.resize(static_cast<size_t>(upperCount));
    model::GaisyuSet set;
    const platform::Result<bool> crossed = model::GaisyuSubtract(set, base, upper);
    if (!crossed.ok()) return crossed.error();
    platform::Status status;
    if (!crossed.value()) {
        // Segments that cancel each other out are removed first; if none remain, no base is made
        // for this floor.
        model::RemoveDoubledGaisyuSegments(set);
        if (set.count > 0 && base.size() >= 3)
            status = NewNokiElement(plan, model::KindNokiBase, floor, base);
    } else {
        status = MakeNokiPieces(plan, floor, set, upper);
    }
    model::EraseGaisyu(set);
    return status;
}

// Clearing must come first, so that the bases still present are the user's and each line found
// later belongs to this run. A failed clearing step ends the run at once, while failures in
// building one floor are noted and the other floors still go ahead.
platform::Status MakeAutoNokiBase(model::Plan& plan, model::SheetRowStore& rows) {
    KEST_TRY(model::DeleteGathered(plan, rows, model::LayerYane, [&] {
        platform::Status s = model::PickKind(plan, model::LayerYane, model::KindNokiLine);
        s.Join(model::PickGeneratedKind(plan, model::LayerYane, model::KindNokiBase));
        return s;
    }));
    // Floors on which the user has drawn a base; they still get a new eaves line, but neither
    // bases nor automatic verge edges.
    model::FloorTable<bool> userBase;
    for (ElementIndex i = plan.elements.LayerHeads[model::LayerYane].Head; i != model::kNoElement;
         i = plan.elements.At(i).LayerNext) {
        const model::PlanElement& e = plan.elements.At(i);
        if (e.Kind() == model::KindNokiBase && model::IsStorey(e.SubTypeFloor()))
            userBase.At(e.SubTypeFloor()) = true;
    }
    NokiRunStatus status;
    const int16_t overhang = PlanNokiNode(plan);
    for (model::FloorIndex floor : model::kStoreys) {
        std::vector<Point> outline;
        int16_t n = 0;
        const platform::Status read =
            model::RoomsOutlinePoints(plan, model::KaiToRoomLayer(floor), outline, n);
        status.Note(read);
        if (read.ok() && n > 2) {
            outline.resize(static_cast<size_t>(n));
            std::vector<Point> eaves;
            // Negative grows the polygon, so the line lies outside the walls by the overhang.
            model::OffsetPolygon(outline, eaves, static_cast<int16_t>(-overhang));
            int16_t m = n;
            const platform::Status outer = model::PolygonOutline(eaves, m);
            status.Note(outer);
            if (outer.ok() && m > 2)
                status.Note(NewNokiElement(plan, model::KindNokiLine, floor,
                                           std::span<const Point>(eaves.data(), static_cast<size_t>(m))));
        }
        // Finds nothing when the floor has no usable outline or a step above failed, and the floor
        // is then skipped.
        const ElementIndex line =
            editor::FindKindElement(plan, model::LayerYane, model::KindNokiLine, floor.value());
        if (userBase.At(floor) || line == model::kNoElement) continue;
        // Must run before MakeAutoNokiOfKai, which skips edges that already have a verge edge and
        // adds fresh generated ones itself.
        KEST_TRY(model::DeleteGathered(plan, rows, model::LayerYane, [&] {
            return model::PickGeneratedKindSubType(plan, model::LayerYane, model::KindKeraba, floor.value());
        }));
        status.Note(MakeAutoNokiOfKai(plan, floor, line));
        switch (static_cast<AutoYaneMode>(plan.wide.AutoYaneType)) {
            case AutoYaneMode::AutoYaneKerabaX:
                status.Note(MakeAutoKerabaEdges(plan, floor, 1));
                break;
            case AutoYaneMode::AutoYaneKerabaY:
                status.Note(MakeAutoKerabaEdges(plan, floor, 2));
                break;
            case AutoYaneMode::AutoYaneKirizuma:
                // The box pass repeats the direction test, but edges marked by this first pass are
                // skipped as already present. Other modes without a case keep just the verge edges
                // made along the upper wall.
                status.Note(MakeAutoKerabaEdges(plan, floor, 2));
                status.Note(MakeAutoKerabaBox(plan, floor, 2));
                break;
            default:
                break;
        }
    }
    // Collected first and deleted afterwards, so the layer chain isn't changed while it is walked.
    // Floors with a user's base are swept too. If a base edge (0,0) to (5000,0) now ends at
    // (6000,0), the old verge edge matches nothing and goes.
    std::vector<ElementIndex> stale;
    for (ElementIndex i = plan.elements.LayerHeads[model::LayerYane].Head; i != model::kNoElement;
         i = plan.elements.At(i).LayerNext) {
        const model::PlanElement& e = plan.elements.At(i);
        if (e.Kind() != model::KindKeraba) continue;
        const auto v = model::ElementVertices(e);
        if (v.size() < 2 || !IsNokiBaseEdge(plan, e.SubTypeFloor(), v[0], v[1])) stale.push_back(i);
    }
    status.Note(model::DeleteGathered(plan, rows, model::LayerYane, [&] {
        platform::Status s;
        for (const ElementIndex e : stale) s.Join(model::AddToPickList(plan, e));
        return s;
    }));
    return status.first;
}

}  // namespace roofs
