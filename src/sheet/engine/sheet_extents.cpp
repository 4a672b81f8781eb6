/*
 * Measures sheet entries by reducing each to two corner points and widening a bounding box with
 * them. SheetEntityCorners looks up the record by kind and yields nothing where there is none to
 * measure, and Extend skips such results. The group, chain, selection and layer functions differ
 * just in which entries they feed into the box. A box that received no corners stays as
 * InitBoundingBox or the caller left it, apart from the selection's widening.
 */
#include "sheet/engine/sheet_extents.h"

#include <limits>

#include "model/geometry/geometry_boxes.h"
#include "platform/run_time_error.h"
#include "sheet/engine/sheet_chains.h"
#include "sheet/engine/sheet_entity_lookup.h"
#include "sheet/engine/sheet_groups.h"
#include "sheet/engine/sheet_layers.h"
#include "sheet/engine/sheet_sunpou.h"

namespace sheet {
namespace {

using Corners = std::array<model::Point, 2>;

// Position plus size; a stored size that runs past the coordinate range stops at its end.
int32_t FarEdge(int32_t pos, int32_t size) {
    // Added in 64 bits so that the sum cannot overflow before it is clamped: 2147483000 + 1000
    // stops at 2147483647. A negative size gives an edge before pos.
    int64_t v = int64_t{pos} + size;
    v = std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
    return static_cast<int32_t>(v);
}

std::optional<Corners> PolygonCorners(const model::SheetPolygon& p) {
    // PointCount may claim more points than the array holds, so the smaller number counts; zero or
    // a negative count means no corners, which keeps GetPointsExtent within its precondition.
    int32_t n = std::min<int32_t>(p.PointCount, static_cast<int32_t>(p.Points.size()));
    if (n < 1) return std::nullopt;
    Corners c;
    GetPointsExtent(p.Points, n, c[0], c[1]);
    return c;
}

std::optional<Corners> SunpouCorners(const model::SheetStore& store, int32_t index) {
    // A missing record is sorted out first, so the catch below is left to deal with errors raised
    // while the corners are computed.
    if (SheetRecordAt(store.SheetSunpous, index) == nullptr) return std::nullopt;
    std::vector<model::Point> points;
    try {
        points = GetSheetSunpouCorners(store, index);
    } catch (const platform::RunTimeError&) {
        return std::nullopt;  // corners beyond the sheet's coordinates
    }
    if (points.empty()) return std::nullopt;
    Corners c;
    GetPointsExtent(points, static_cast<int32_t>(points.size()), c[0], c[1]);
    return c;
}

// The corners may come in any order, as with a line drawn from right to left, so both are fed in
// separately.
void Extend(model::BoundingBox& box, const std::optional<Corners>& c) {
    if (!c) return;
    model::ExtendBoundingBox(box, (*c)[0]);
    model::ExtendBoundingBox(box, (*c)[1]);
}

model::BoundingBox RangeExtent(const model::SheetStore& store, int16_t first, int16_t count) {
    model::BoundingBox box = model::InitBoundingBox();
    // Counting in int32_t keeps first + count from wrapping at the end of the 16-bit index range.
    // A count of zero returns the initial box.
    for (int32_t i = first; i < first + count; ++i)
        ExtendBoxBySheetEntry(store, model::SheetEntryIndex{static_cast<int16_t>(i)}, box);
    return box;
}

}  // namespace

SheetRect SheetRectFromPoints(model::Point p, model::Point q) {
    std::array<model::Point, 2> r = model::RectFromPoints(p, q);
    return {r[0].x, r[0].y, r[1].x, r[1].y};
}

bool IsPointInRect(const SheetRect& rect, model::Point p) {
    // A rectangle without width or height holds no point, and two that share an edge never both
    // claim a point on it.
    return rect.left <= p.x && p.x < rect.right && rect.top <= p.y && p.y < rect.bottom;
}

std::array<model::Point, 4> RectToPoints(const SheetRect& rect) {
    return {
        {{rect.left, rect.top}, {rect.right, rect.top}, {rect.right, rect.bottom}, {rect.left, rect.bottom}}};
}

void GetPointsExtent(std::span<const model::Point> points, int32_t count, model::Point& min,
                     model::Point& max) {
    // The box starts from the first point, which is read whatever count says; an empty span must
    // not get here.
    model::BoundingBox box{points[0], points[0]};
    for (int32_t i = 1; i < count; ++i) model::ExtendBoundingBox(box, points[static_cast<size_t>(i)]);
    min = box.min;
    max = box.max;
}

std::optional<Corners> SheetEntityCorners(const model::SheetStore& store, const model::SheetOp& entry) {
    // Corners are returned as stored and not sorted, so the first need not be the top left. A
    // caller that needs minimum and maximum has to order them, as Extend does through the box.
    switch (static_cast<model::SheetOpCode>(entry.OpCode)) {
        case model::SheetOpLine:
            if (const auto* r = SheetRecordAt(store.SheetLines, entry.EntityIndex))
                return Corners{r->P1, r->P2};
            return std::nullopt;
        case model::SheetOpText:
            if (const auto* r = SheetRecordAt(store.SheetTexts, entry.EntityIndex))
                return Corners{r->P1, r->P2};
            return std::nullopt;
        case model::SheetOpPolygon:
            if (const auto* r = SheetRecordAt(store.SheetPolygons, entry.EntityIndex))
                return PolygonCorners(*r);
            return std::nullopt;
        case model::SheetOpArea:
            if (const auto* r = SheetRecordAt(store.SheetAreas, entry.EntityIndex))
                return Corners{model::Point{r->X1, r->Y1}, model::Point{r->X2, r->Y2}};
            return std::nullopt;
        case model::SheetOpImage:
            if (const auto* r = SheetRecordAt(store.SheetImages, entry.EntityIndex))
                return Corners{r->Pos,
                               model::Point{FarEdge(r->Pos.x, r->Width), FarEdge(r->Pos.y, r->Height)}};
            return std::nullopt;
        case model::SheetOpObject:
            if (const auto* r = SheetRecordAt(store.SheetObjects, entry.EntityIndex))
                return Corners{r->Pos,
                               model::Point{FarEdge(r->Pos.x, r->Width), FarEdge(r->Pos.y, r->Height)}};
            return std::nullopt;
        case model::SheetOpSunpou:
            return SunpouCorners(store, entry.EntityIndex);
        case model::SheetOpGroup:
            return std::nullopt;
    }
    return std::nullopt;  // deleted entries and unknown codes
}

void ExtendBoxBySheetEntry(const model::SheetStore& store, model::SheetEntryIndex entry,
                           model::BoundingBox& box) {
    const model::SheetLayer& l = SheetLayerAt(store, store.CurSheetLayer);
    // at() throws std::out_of_range for a position beyond the list, unlike the layer walks below,
    // which are cut to the valid entries.
    Extend(box, SheetEntityCorners(store, l.Ops.at(entry.slot())));
}

model::BoundingBox GetSheetGroupExtent(const model::SheetStore& store, model::SheetEntryIndex entry) {
    // The range of one entry is the fallback when the entry belongs to no group;
    // GetSheetChainExtent works in the same way for chains.
    SheetRange r{entry.value(), 1};
    if (IsSheetGroupEntry(store, entry)) r = GetSheetGroupRange(store, entry);
    return RangeExtent(store, r.first, r.count);
}

model::BoundingBox GetSheetChainExtent(const model::SheetStore& store, model::SheetEntryIndex entry) {
    SheetRange r{entry.value(), 1};
    if (IsSheetElementChained(store, entry)) r = GetSheetChainRange(store, entry);
    return RangeExtent(store, r.first, r.count);
}

model::BoundingBox GetSheetSelectionExtent(const model::SheetStore& store) {
    model::BoundingBox box = model::InitBoundingBox();
    for (const model::SheetOp& e : SheetLayerEntries(SheetLayerAt(store, store.CurSheetLayer))) {
        if (IsSelectedEntry(e)) Extend(box, SheetEntityCorners(store, e));
    }
    // Empty, the maximum becomes -2147483647; a full-range maximum stays at the end of the range.
    if (box.max.x < std::numeric_limits<int32_t>::max()) ++box.max.x;
    // With the 1 added, a selected line from (0, 0) to (100, 50) gives the maximum (101, 51), so
    // its end point passes the half-open test of IsPointInRect.
    if (box.max.y < std::numeric_limits<int32_t>::max()) ++box.max.y;
    return box;
}

void GetSheetLayerExtent(const model::SheetStore& store, model::SheetLayerIndex layer,
                         model::BoundingBox& box) {
    // The box is not reset, so calling this for several layers in turn gathers them into one
    // extent.
    for (const model::SheetOp& e : SheetLayerEntries(SheetLayerAt(store, layer)))
        Extend(box, SheetEntityCorners(store, e));
}

}  // namespace sheet
