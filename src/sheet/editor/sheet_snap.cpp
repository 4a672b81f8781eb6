/*
 * Turns a raw pointer position into the one the tools use, changing the caller's x and y in place
 * and only reading the window state and the store. Presses, movements and releases come in through
 * SnapPointer, which decides whether to snap at all. A Shift constraint comes through Flating,
 * which first flattens the point onto an axis. Both then share SnapMoved, so a constrained point
 * and a free one follow the same grid or vertex rule.
 */
#include "sheet/editor/sheet_snap.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "sheet/engine/sheet_layers.h"

namespace sheet_editor {
namespace {

// Rounded as a stored point is: halves to even.
int64_t RoundedManhattan(int32_t px, int32_t py, float x, float y) {
    // The sum is rounded, not each axis, and vertices are compared by the rounded value, so two
    // whose distances differ by less than a unit can tie and the order of offering decides.
    const double d = std::fabs(static_cast<double>(px) - x) + std::fabs(static_cast<double>(py) - y);
    return static_cast<int64_t>(std::nearbyint(d));
}

// The search starts at the limit and accepts only smaller distances: a vertex 999.4 away rounds to
// 999 and is taken, one 999.5 away rounds to 1000 and is refused.
struct Best {
    int64_t distance = SnapVertexLimit;
    model::Point point;
    bool found = false;

    void Offer(model::Point p, float x, float y) {
        const int64_t d = RoundedManhattan(p.x, p.y, x, y);
        // Strictly less, so on a tie the vertex offered first stays; GetOnEdge relies on this for
        // its order of preference.
        if (d < distance) {
            distance = d;
            point = p;
            found = true;
        }
    }
};

template <typename Record>
const Record* SnapRecordAt(const model::SheetTable<Record>& table, int32_t i) {
    // An entry whose index points outside its table gives null and is passed over by the search.
    if (i < 0 || static_cast<size_t>(i) >= table.Records.size()) return nullptr;
    return &table.Records[static_cast<size_t>(i)];
}

void GridRound(const SheetWindowState& s, float& x, float& y) {
    x = ongrid(s, x);
    y = ongrid(s, y);
}

// The rule shared by movements, releases and the constraint.
void SnapMoved(const SheetWindowState& s, const model::SheetStore& store, SheetModifiers keys, float& x,
               float& y) {
    if (s.pointer.Selecting()) {
        // The result here is the corner's new place, not a pointer position. With a press at x
        // 130, the corner at 42, a pitch of 10 and the pointer now at 155, the corner would be at
        // 67, so x becomes 70.
        if (s.pointer.SelectStep == SelectMoving) {
            // The selection's minimum corner lands on the grid, not the pointer.
            x = ongrid(s, x - s.pointer.PressPoint.x + static_cast<float>(s.handles.BoxPts[0].x));
            y = ongrid(s, y - s.pointer.PressPoint.y + static_cast<float>(s.handles.BoxPts[0].y));
        } else {
            GridRound(s, x, y);
        }
        // Returning here keeps Ctrl from pulling to vertices while selecting.
        return;
    }
    if (keys.ctrl)
        GetOnEdge(store, x, y);
    else
        GridRound(s, x, y);
}

}  // namespace

float ongrid(const SheetWindowState& s, float v) {
    const long double p = s.zoom.GridPitch;
    // A pitch of zero means no grid; the value passes unchanged and the division below is avoided.
    if (p == 0) return v;
    // floor of v / p + 0.5 sends halves upward for negative values too: with a pitch of 10, 15
    // gives 20 and -15 gives -10. Plain rounding away from zero would give -20.
    return static_cast<float>(std::floor(static_cast<long double>(v) / p + 0.5L) * p);
}

void GetOnEdge(const model::SheetStore& store, float& x, float& y) {
    if (!store.LayerTable.Holds(store.CurSheetLayer)) return;
    const model::SheetLayer& layer = sheet::SheetLayerAt(store, store.CurSheetLayer);
    Best best;
    // The smaller of the stored count and the real array size bounds the walk, so a count larger
    // than the array cannot read past it.
    const int32_t count = std::min<int32_t>(layer.Count, static_cast<int32_t>(layer.Ops.size()));
    // Last entry first: together with the strict comparison in Offer, this lets the later entry
    // win a tie.
    for (int32_t e = count - 1; e >= 0; --e) {
        const model::SheetOp& op = layer.Ops[static_cast<size_t>(e)];
        switch (op.OpCode) {
            case model::SheetOpLine:
                if (const model::SheetLine* l = SnapRecordAt(store.SheetLines, op.EntityIndex)) {
                    best.Offer(l->P1, x, y);
                    best.Offer(l->P2, x, y);
                }
                break;
            case model::SheetOpPolygon:
                if (const model::SheetPolygon* pg = SnapRecordAt(store.SheetPolygons, op.EntityIndex)) {
                    // A negative point count is taken as zero and one above the stored points is
                    // cut to their number.
                    const size_t n = std::min(static_cast<size_t>(std::max<int16_t>(pg->PointCount, 0)),
                                              pg->Points.size());
                    for (size_t k = 0; k < n; ++k) best.Offer(pg->Points[k], x, y);
                }
                break;
            case model::SheetOpArea:
                if (const model::SheetArea* a = SnapRecordAt(store.SheetAreas, op.EntityIndex)) {
                    // Only the two stored corners attract the pointer; the other two corners of
                    // the rectangle are not offered.
                    best.Offer({a->X1, a->Y1}, x, y);
                    best.Offer({a->X2, a->Y2}, x, y);
                }
                break;
            default:
                break;
        }
    }
    // With no vertex in reach the point stays as it came, without falling back to the grid.
    if (!best.found) return;
    x = static_cast<float>(best.point.x);
    y = static_cast<float>(best.point.y);
}

void SnapPointer(const SheetWindowState& s, const model::SheetStore& store, SheetModifiers keys, float& x,
                 float& y, bool press) {
    if (s.pointer.PointerState == SheetStateAreaZoom || s.pointer.NoSnap || s.pointer.SnapMode != 1) return;
    // A press in the select state takes the plain grid, because the moving rule in SnapMoved works
    // from PressPoint, the position of a press already made.
    if (press) {
        if (keys.ctrl && !s.pointer.Selecting())
            GetOnEdge(store, x, y);
        else
            GridRound(s, x, y);
        return;
    }
    SnapMoved(s, store, keys, x, y);
}

void Flating(const SheetWindowState& s, const model::SheetStore& store, int32_t baseX, int32_t baseY,
             float& x, float& y, SheetModifiers keys) {
    const float dx = std::fabs(x - static_cast<float>(baseX));
    const float dy = std::fabs(y - static_cast<float>(baseY));
    // From a base at (100, 100), a pointer at (130, 180) has dy 80 and dx 30, so x becomes 100 and
    // y stays 180. Equal distances choose the vertical.
    if (dy >= dx)
        x = static_cast<float>(baseX);
    else
        y = static_cast<float>(baseY);
    // Snapping comes after the constraint, so a vertex found with Ctrl replaces both coordinates,
    // the constrained one included.
    if (s.pointer.SnapMode == 1) SnapMoved(s, store, keys, x, y);
}

SheetPointerShape ChangingCursor(int16_t pointerState) {
    switch (pointerState) {
        case SheetStateLineStart:
        case SheetStateLineEnd:
        case SheetStatePolyStart:
        case SheetStatePolyNext:
        case SheetStateBoxStart:
        case SheetStateBoxEnd:
        case SheetStateSiteStart:
        case SheetStateSiteBaseEnd:
        case SheetStateSiteApex:
        case SheetStateSiteLengths:
        case SheetStateTriangle:
        case SheetStateTriangleApex:
        case SheetStateSegmentStart:
        case SheetStateSegmentEnd:
            return SheetPointerShape::Cross;
        case SheetStateText:
        case SheetStateTextEdit:
            return SheetPointerShape::IBeam;
        case SheetStateSelect:
            return SheetPointerShape::Arrow;
        // States not listed, the area zoom among them, leave the shape to whoever set it.
        default:
            return SheetPointerShape::Kept;
    }
}

}  // namespace sheet_editor
