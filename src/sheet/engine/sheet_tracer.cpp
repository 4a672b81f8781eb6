/*
 * Traces a closed outline through the selected lines of the current layer. LinesToSheetPolygons
 * gathers the lines into a temporary segment set, cleans it, numbers the remaining pieces and
 * hands them to Walk. Walk starts at the end StartPoint picks and repeatedly takes the segment
 * NextStep chooses, removing used ones from the set and backing up at dead ends, until it stands
 * on the start point again. The store is only read; the segment set is used up by the walk and
 * erased afterwards.
 */
#include "sheet/engine/sheet_tracer.h"

#include <cstdlib>
#include <optional>
#include <span>

#include "model/geometry/geometry.h"
#include "model/outline/gaisyu_set.h"
#include "model/outline/gaisyu_set_steps.h"
#include "sheet/engine/sheet_chains.h"
#include "sheet/engine/sheet_entity_lookup.h"
#include "sheet/engine/sheet_layers.h"
#include "sheet/engine/sheet_selection.h"

namespace sheet {
namespace {

constexpr int kDuplicateTolerance = 2;
constexpr int kShortTolerance = 1;
constexpr size_t kPointGrowth = 10;
constexpr model::Vector kFirstDirection{0, 1};

void AddLine(const model::SheetStore& store, const model::SheetOp& e, model::GaisyuSet& set) {
    if (const model::SheetLine* r = SheetRecordAt(store.SheetLines, e.EntityIndex))
        model::AddGaisyuSegment(set, r->P1, r->P2, 0);
}

// The line tool stores a segment as an open polygon of two points.
void AddSegmentPolygon(const model::SheetStore& store, const model::SheetOp& e, model::GaisyuSet& set) {
    const model::SheetPolygon* r = SheetRecordAt(store.SheetPolygons, e.EntityIndex);
    if (r == nullptr || (r->PolyFlags & model::kSheetPolyClosed) != 0 || r->PointCount != 2 ||
        r->Points.size() < 2)
        return;
    model::AddGaisyuSegment(set, r->Points[0], r->Points[1], 0);
}

void CollectSelectedLines(const model::SheetStore& store, model::GaisyuSet& set) {
    std::span<const model::SheetOp> entries = SheetLayerEntries(SheetLayerAt(store, store.CurSheetLayer));
    const auto n = static_cast<int32_t>(entries.size());
    for (int32_t i = 0; i < n;) {
        const model::SheetOp& e = entries[static_cast<size_t>(i)];
        const model::SheetEntryIndex entry{static_cast<int16_t>(i)};
        if (e.IsDeleted() || !IsSelectedEntry(e)) {
            ++i;
        } else if (IsSheetElementChained(store, entry)) {
            // One selected member brings in the lines of the whole chain, selected or not.
            SheetRange r = GetSheetChainRange(store, entry);
            for (int32_t k = r.first; k < r.first + r.count; ++k) {
                if (entries[static_cast<size_t>(k)].OpCode == model::SheetOpLine)
                    AddLine(store, entries[static_cast<size_t>(k)], set);
            }
            // Jumping past the chain's end adds a chain once however many of its members are
            // selected; i + 1 guarantees progress whatever range comes back.
            i = std::max(i + 1, r.first + r.count);
        } else {
            // A group header adds nothing; its members follow and count for themselves.
            if (e.OpCode == model::SheetOpLine) AddLine(store, e, set);
            if (e.OpCode == model::SheetOpPolygon) AddSegmentPolygon(store, e, set);
            ++i;
        }
    }
}

// The topmost end, leftmost among equals; the outline chaining of the plan uses the same rule.
model::Point StartPoint(const model::GaisyuSet& set) {
    // Segment 0 is read without a check, so the set must not be empty; LinesToSheetPolygons sees
    // to that.
    const model::GaisyuSegment& s0 = set.segments[0];
    model::Point p = s0.Start(), q = s0.End();
    model::Point start = (p.x < q.x || p.y < q.y) ? p : q;
    for (int i = 1; i < set.count; ++i) {
        for (model::Point end :
             {set.segments[static_cast<size_t>(i)].Start(), set.segments[static_cast<size_t>(i)].End()}) {
            if ((end.y < start.y && end.x <= start.x) || (end.y == start.y && end.x < start.x)) start = end;
        }
    }
    return start;
}

struct Step {
    model::Point far;
    model::Vector direction;
    int16_t tag = 0;
};

// The segment touching cur that turns least (most negative) from dir; the earlier one on equal turns.
std::optional<Step> NextStep(const model::GaisyuSet& set, model::Point cur, model::Vector dir) {
    std::optional<Step> best;
    double bestTurn = 0;
    for (int i = 0; i < set.count; ++i) {
        const model::GaisyuSegment& s = set.segments[static_cast<size_t>(i)];
        model::Point near = s.Start(), far = s.End();
        // A segment can be walked either way: if only its second end touches cur, the ends are
        // swapped so that far is where the step leads.
        if (!PointsNear(near, cur, kTraceJoinTolerance)) {
            if (!PointsNear(far, cur, kTraceJoinTolerance)) continue;
            std::swap(near, far);
        }
        model::Vector d;
        model::UnitDirection(near, far, d);
        double turn = model::AngleOfVector(model::DotProduct(dir, d), model::CrossProduct(dir, d));
        if (!best || turn < bestTurn) {
            best = Step{far, d, s.tag};
            bestTurn = turn;
        }
    }
    return best;
}

model::Vector ArrivalDirection(const std::vector<model::Point>& pts, size_t k) {
    // With fewer than two points there is no last leg, so the walk's initial direction serves;
    // with k = 3 the leg runs from pts[1] to pts[2].
    if (k < 2) return kFirstDirection;
    model::Vector d;
    model::UnitDirection(pts[k - 2], pts[k - 1], d);
    return d;
}

// pts[0..k-1] is the path so far. A step uses up a segment and a dead end drops a point, so the
// loop ends. A square of four segments closes with k = 5 and pts[4] equal to pts[0], and six
// points are returned.
std::vector<model::Point> Walk(model::GaisyuSet& set, model::Point start) {
    std::vector<model::Point> pts(2 * static_cast<size_t>(set.count) + 1);
    pts[0] = start;
    size_t k = 1;
    model::Point cur = start;
    model::Vector dir = kFirstDirection;
    std::optional<int16_t> used;
    do {
        // The segment just walked goes first, otherwise NextStep could turn straight back along
        // it.
        if (used) model::RemoveGaisyuTag(set, *used);
        if (std::optional<Step> step = NextStep(set, cur, dir)) {
            if (k >= pts.size()) pts.resize(pts.size() + kPointGrowth);
            pts[k++] = step->far;
            cur = step->far;
            dir = step->direction;
            used = step->tag;
        } else {
            if (k == 1) break;
            // A dead end: step back and leave the corner another way.
            --k;
            cur = pts[k - 1];
            dir = ArrivalDirection(pts, k);
            used.reset();
        }
    } while (!(cur == start));
    pts.resize(k + 1);
    return pts;
}

}  // namespace

bool PointsNear(model::Point p, model::Point q, int16_t tolerance) {
    // Differences are taken in 64 bits so that distant points cannot overflow; with tolerance 50
    // an offset of 49 joins and 50 does not.
    return std::llabs(int64_t{p.y} - q.y) < tolerance && std::llabs(int64_t{p.x} - q.x) < tolerance;
}

std::vector<model::Point> LinesToSheetPolygons(const model::SheetStore& store) {
    if (CountSheetSelection(store) <= 0) return {};
    model::GaisyuSet set;
    model::InitGaisyu(set);
    std::vector<model::Point> pts;
    try {
        CollectSelectedLines(store, set);
        // Splitting comes first because it can produce the coincident and tiny pieces that the
        // next two steps remove.
        model::SplitGaisyuSegments(set);
        model::RemoveDuplicateGaisyuSegmentsTol(set, kDuplicateTolerance);
        model::RemoveShortGaisyuSegments(set, kShortTolerance);
        // Numbered after cleaning so that each remaining piece has its own tag, by which Walk
        // removes it.
        for (int i = 0; i < set.count; ++i) model::SetGaisyuSegmentTag(set, i, static_cast<int16_t>(i));
        // Cleaning can leave nothing of pieces shorter than a unit.
        if (set.count > 0) pts = Walk(set, StartPoint(set));
    } catch (const model::GeometryError&) {
        pts.clear();  // more pieces than the segment set holds: nothing to trace
    }
    model::EraseGaisyu(set);
    return pts;
}

}  // namespace sheet
