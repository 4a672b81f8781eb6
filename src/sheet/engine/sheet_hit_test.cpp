/*
 * Finds what lies under a point on the current layer by testing entries from the end of the list
 * to its start, so later entries win. One dispatcher picks the test for each kind of entry, by box
 * or by distance to a segment. The tolerance is shared along the way: a line or outline hit lowers
 * it, and later tests see the lower value. The search by op code repeats the general search, while
 * the vertex search looks at selected polygons only.
 */
#include "sheet/engine/sheet_hit_test.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <span>

#include "model/geometry/geometry_boxes.h"
#include "sheet/engine/sheet_entity_lookup.h"
#include "sheet/engine/sheet_extents.h"
#include "sheet/engine/sheet_layers.h"

namespace sheet {
namespace {

int Sign(double v) {
    return (v > 0) - (v < 0);
}

// |a·x + b·y + c| / √(a² + b²) of the line through a and b; the coefficients are exact in 64 bits, so
// coordinates anywhere on the sheet give the distance instead of an overflow.
double LineDistance(model::Point a, model::Point b, double x, double y) {
    const double la = static_cast<double>(int64_t{b.y} - a.y);
    const double lb = static_cast<double>(int64_t{a.x} - b.x);
    const double lc = static_cast<double>(int64_t{b.x} * a.y - int64_t{a.x} * b.y);
    // Needs two distinct points, as the divisor is the segment's length; callers ask
    // IsAlongsideSegment first, which is false for a segment of no length. From (0, 0) to (4, 3),
    // the point (4, 0) gives 12 / 5 = 2.4.
    return std::abs(la * x + lb * y + lc) / std::sqrt(la * la + lb * lb);
}

// The segment test of lines and outline edges: on a hit the tolerance takes the rounded distance.
bool HitsSegment(model::Point a, model::Point b, float x, float y, float& tolerance) {
    if (!IsAlongsideSegment(a, b, x, y)) return false;
    double d = std::nearbyint(LineDistance(a, b, x, y));
    // Written so that a distance that is not a number also misses. With tolerance 3, a distance of
    // 2.4 rounds to 2, hits and leaves 2; one of 3.4 rounds to 3 and misses.
    if (!(tolerance > d)) return false;
    tolerance = static_cast<float>(d);
    return true;
}

// The corners must be ordered on both axes; with min above max no point is inside.
bool InBox(model::Point min, model::Point max, double x, double y) {
    return min.x <= x && x <= max.x && min.y <= y && y <= max.y;
}

// The box widened by the tolerance, each bound in single precision.
bool InWidenedBox(model::Point min, model::Point max, float x, float y, float tolerance) {
    return static_cast<float>(min.x) - tolerance <= x && x <= static_cast<float>(max.x) + tolerance &&
           static_cast<float>(min.y) - tolerance <= y && y <= static_cast<float>(max.y) + tolerance;
}

std::span<const model::Point> Vertices(const model::SheetPolygon& p) {
    // Takes the smaller of the stored count and the points held, and none for a negative count, so
    // the view stays within the vector.
    size_t n = std::min(static_cast<size_t>(std::max<int16_t>(p.PointCount, 0)), p.Points.size());
    return {p.Points.data(), n};
}

// The extent of the vertices, kept inline: it runs for every outline on every pointer move.
void Extent(std::span<const model::Point> v, model::Point& min, model::Point& max) {
    min = max = v.front();
    for (const model::Point& p : v.subspan(1)) {
        min.x = std::min(min.x, p.x);
        min.y = std::min(min.y, p.y);
        max.x = std::max(max.x, p.x);
        max.y = std::max(max.y, p.y);
    }
}

bool HitsPolygon(const model::SheetPolygon& p, float x, float y, float& tolerance) {
    std::span<const model::Point> v = Vertices(p);
    if (v.empty()) return false;
    model::Point min, max;
    Extent(v, min, max);
    // The box decides for a filled polygon, not its shape: a triangle is also hit in the empty
    // corner of its box.
    if ((p.PolyFlags & model::kSheetPolyFilled) != 0) return InBox(min, max, x, y);
    if (!InWidenedBox(min, max, x, y, tolerance)) return false;
    if ((p.PolyFlags & model::kSheetPolyClosed) != 0 && HitsSegment(v.back(), v.front(), x, y, tolerance))
        return true;
    for (size_t k = 0; k + 1 < v.size(); ++k) {
        if (HitsSegment(v[k], v[k + 1], x, y, tolerance)) return true;
    }
    return false;
}

bool HitsSunpou(const model::SheetStore& store, const model::SheetOp& e, float x, float y) {
    auto corners = SheetEntityCorners(store, e);
    return corners && InBox((*corners)[0], (*corners)[1], x, y);
}

bool HitsRect(model::Point pos, int32_t width, int32_t height, double x, double y) {
    // Adds in double, as position plus size could overflow 32 bits.
    return pos.x <= x && x <= double(pos.x) + width && pos.y <= y && y <= double(pos.y) + height;
}

bool Hits(const model::SheetStore& store, const model::SheetOp& e, float x, float y, float& tolerance) {
    switch (static_cast<model::SheetOpCode>(e.OpCode)) {
        case model::SheetOpLine:
            if (const auto* r = SheetRecordAt(store.SheetLines, e.EntityIndex))
                return HitsSegment(r->P1, r->P2, x, y, tolerance);
            return false;
        case model::SheetOpText:
            if (const auto* r = SheetRecordAt(store.SheetTexts, e.EntityIndex))
                return InBox(r->P1, r->P2, x, y);
            return false;
        case model::SheetOpPolygon:
            if (const auto* r = SheetRecordAt(store.SheetPolygons, e.EntityIndex))
                return HitsPolygon(*r, x, y, tolerance);
            return false;
        case model::SheetOpArea:
            if (const auto* r = SheetRecordAt(store.SheetAreas, e.EntityIndex))
                return InBox({r->X1, r->Y1}, {r->X2, r->Y2}, x, y);
            return false;
        case model::SheetOpImage:
            if (const auto* r = SheetRecordAt(store.SheetImages, e.EntityIndex))
                return HitsRect(r->Pos, r->Width, r->Height, x, y);
            return false;
        case model::SheetOpObject:
            if (const auto* r = SheetRecordAt(store.SheetObjects, e.EntityIndex))
                return HitsRect(r->Pos, r->Width, r->Height, x, y);
            return false;
        case model::SheetOpSunpou:
            return HitsSunpou(store, e, x, y);
        case model::SheetOpGroup:
            return false;
    }
    return false;  // deleted entries and unknown codes
}

int32_t RoundedCoordinate(float v) {
    double r = std::nearbyint(double(v));
    // Clamped before the cast, since converting a double outside the int32_t range is undefined.
    return static_cast<int32_t>(std::clamp(r, double(INT32_MIN), double(INT32_MAX)));
}

double RoundedDistance(model::Point p, model::Point q) {
    double dx = double(q.x) - p.x;
    double dy = double(q.y) - p.y;
    return std::nearbyint(std::sqrt(dx * dx + dy * dy));
}

// Examines one selected polygon; true when it recorded anything.
bool PickVertexOrEdge(const model::SheetPolygon& p, int32_t entry, float x, float y, float& tolerance,
                      SheetPolygonVertexHit& hit) {
    std::span<const model::Point> v = Vertices(p);
    if (v.empty()) return false;
    model::Point min, max;
    Extent(v, min, max);
    if (!InWidenedBox(min, max, x, y, tolerance)) return false;
    // Vertices are measured from this rounded point in whole units, edges from the exact point
    // without rounding.
    const model::Point at{RoundedCoordinate(x), RoundedCoordinate(y)};
    const auto last = static_cast<int32_t>(v.size()) - 1;
    bool found = false;
    // Each find lowers the tolerance, so a later one must be strictly nearer to replace it.
    auto record = [&](SheetVertexHit kind, int32_t index, double d) {
        hit = {kind, entry, index};
        tolerance = static_cast<float>(d);
        found = true;
    };
    model::Point prev = v.back();
    size_t j = 0;
    // A closed outline starts with prev on the last vertex, so j = 0 covers the closing edge; an
    // open one has no such edge, so vertex 0 is tested alone and the loop starts at 1.
    if ((p.PolyFlags & model::kSheetPolyClosed) == 0) {
        prev = v.front();
        if (double d = RoundedDistance(v.front(), at); d < tolerance) record(SheetVertexHit::Vertex, 0, d);
        j = 1;
    }
    for (; j < v.size(); ++j) {
        model::Point cur = v[j];
        // Tested before the edge that ends here, so the vertex keeps a tie. For the point (3, 1),
        // vertex (0, 0) is 3 away after rounding, and the edge to it from (10, 0) is 1 away and
        // takes over.
        if (double d = RoundedDistance(cur, at); d < tolerance)
            record(SheetVertexHit::Vertex, static_cast<int32_t>(j), d);
        if (IsAlongsideSegment(prev, cur, x, y)) {
            float e = static_cast<float>(LineDistance(prev, cur, x, y));
            if (e < tolerance) record(SheetVertexHit::Edge, j == 0 ? last : static_cast<int32_t>(j) - 1, e);
        }
        prev = cur;
    }
    return found;
}

}  // namespace

bool IsAlongsideSegment(model::Point a, model::Point b, double x, double y) {
    const int64_t dx = int64_t{b.x} - a.x;
    const int64_t dy = int64_t{b.y} - a.y;
    // Compares only along the longer axis, y when both are equal. The signs differ when the ends
    // lie on different sides of the point or just one is level with it: from (0, 0) to (10, 2), x
    // = 10 counts and x = 11 does not.
    if (std::llabs(dx) > std::llabs(dy)) return Sign(a.x - x) != Sign(b.x - x);
    return Sign(a.y - y) != Sign(b.y - y);
}

model::SheetEntryIndex HitTestSheet(const model::SheetStore& store, float x, float y,
                                    model::SheetEntryIndex& start, float& tolerance) {
    if (store.CurSheetLayer == model::kNoSheetLayer) return model::kNoSheetEntry;
    std::span<const model::SheetOp> entries = SheetLayerEntries(SheetLayerAt(store, store.CurSheetLayer));
    const auto n = static_cast<int32_t>(entries.size());
    int32_t from = start.value() < 0 ? n : std::min<int32_t>(start.value(), n);
    // Drops by one, not to the hit: with 10 entries and start -1 it becomes 9 even when entry 5 is
    // hit. To search below a hit, a caller passes the returned index as start.
    start = model::SheetEntryIndex{static_cast<int16_t>(from - 1)};
    for (int32_t i = from - 1; i >= 0; --i) {
        if (Hits(store, entries[static_cast<size_t>(i)], x, y, tolerance))
            return model::SheetEntryIndex{static_cast<int16_t>(i)};
    }
    return model::kNoSheetEntry;
}

model::SheetEntryIndex HitTestSheetOp(const model::SheetStore& store, int16_t opCode, float x, float y,
                                      model::SheetEntryIndex& start, float& tolerance) {
    model::SheetEntryIndex hit = HitTestSheet(store, x, y, start, tolerance);
    // Start falls by one each round, so the same entry may come back more than once; the loop ends
    // at a match or when nothing below start is hit, at the latest once start has reached 0.
    while (hit != model::kNoSheetEntry &&
           SheetLayerAt(store, store.CurSheetLayer).Ops[hit.slot()].OpCode != opCode)
        hit = HitTestSheet(store, x, y, start, tolerance);
    return hit;
}

SheetPolygonVertexHit HitTestSheetPolygonVertex(const model::SheetStore& store, float x, float y,
                                                float tolerance) {
    std::span<const model::SheetOp> entries = SheetLayerEntries(SheetLayerAt(store, store.CurSheetLayer));
    SheetPolygonVertexHit hit;
    for (auto i = static_cast<int32_t>(entries.size()) - 1; i >= 0; --i) {
        const model::SheetOp& e = entries[static_cast<size_t>(i)];
        if (!IsSelectedEntry(e) || e.OpCode != model::SheetOpPolygon) continue;
        const model::SheetPolygon* p = SheetRecordAt(store.SheetPolygons, e.EntityIndex);
        // Stops at the topmost polygon that recorded something, even if a lower one has a nearer
        // vertex.
        if (p != nullptr && PickVertexOrEdge(*p, i, x, y, tolerance, hit)) break;
    }
    return hit;
}

}  // namespace sheet
