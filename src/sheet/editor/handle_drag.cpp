/*
 * Carries a handle drag from press to release through the shared fields of s.handles.
 * Handle_MouseDown fills them: DragKind selects the branch in all three handlers, DragIndex names
 * the record or list entry, and DragCorner the end, corner or vertex. BoxPts holds either two
 * opposite corners (text, image, object, dimension) or four corners in ring order (group, chain).
 * Moves alter only BoxPts and the overlay's Line1 and Shape1, while the Release functions edit the
 * store inside ChangeSheet. Without a press before them, the move does nothing and the release
 * only resets the pointer shape.
 */
#include "sheet/editor/handle_drag.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "model/geometry/geometry_types.h"
#include "sheet/editor/sheet_change.h"
#include "sheet/editor/sheet_handles.h"
#include "sheet/editor/sheet_redraw.h"
#include "sheet/editor/sheet_snap.h"
#include "sheet/engine/sheet_extents.h"
#include "sheet/engine/sheet_sunpou.h"
#include "sheet/engine/sheet_transform.h"

namespace sheet_editor {
namespace {

// A box is never scaled to (almost) nothing.
constexpr float kLeastDragFactor = 0.001f;

// Rounds in the current floating-point mode, by default halves to the even number: 2.5 gives 2 and
// 3.5 gives 4. The value must fit in 32 bits, as the cast has no defined result otherwise.
int32_t DragWhole(float v) {
    return static_cast<int32_t>(std::nearbyint(v));
}

model::Point DragWhole(float x, float y) {
    return {DragWhole(x), DragWhole(y)};
}

// Null for an index outside the table, so callers must test the result before use. The Release
// functions look the record up anew inside the ChangeSheet callback instead of keeping a pointer
// from the press.
template <typename Record>
Record* DragRecordAt(model::SheetTable<Record>& table, int32_t i) {
    if (i < 0 || static_cast<size_t>(i) >= table.Records.size()) return nullptr;
    return &table.Records[static_cast<size_t>(i)];
}

// Accepts a whole decimal number with blanks around it. The end check refuses trailing text such
// as "12a", and from_chars reports an error for an overflowing number or a leading plus sign. On
// false, value may already have been overwritten and must not be used.
bool ParseTagField(std::string_view field, int32_t& value) {
    while (!field.empty() && field.front() == ' ') field.remove_prefix(1);
    while (!field.empty() && field.back() == ' ') field.remove_suffix(1);
    if (field.empty()) return false;
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    return error == std::errc() && end == field.data() + field.size();
}

// The pointer as a handle drag sees it: onto the nearest end or vertex with Ctrl, else onto the grid.
void DragSnap(SheetPointerWindow& pw, const SheetPointerEvent& event, float& x, float& y) {
    x = event.x;
    y = event.y;
    if (pw.state().pointer.SnapMode != 1) return;
    if (event.keys.ctrl) {
        GetOnEdge(pw.store(), x, y);
    } else {
        x = ongrid(pw.state(), x);
        y = ongrid(pw.state(), y);
    }
}

// A drag can carry one corner past the other, so the corners are sorted on each axis: (50,10) and
// (20,40) give a box from (20,10) to (50,40).
void BoxOnRect(SheetOverlayBox& box, model::Point a, model::Point b) {
    box.min = {std::min(a.x, b.x), std::min(a.y, b.y)};
    box.max = {std::max(a.x, b.x), std::max(a.y, b.y)};
    box.visible = true;
}

void BoxOnCorners(SheetOverlayBox& box, const std::array<model::Point, 11>& pts) {
    // Only the first four of the eleven slots are box corners; the rest must stay out of the
    // extent.
    model::Point min;
    model::Point max;
    sheet::GetPointsExtent(pts, 4, min, max);
    box.min = min;
    box.max = max;
    box.visible = true;
}

// The corners run round the box, starting at min/min and going along x first. FollowCorners and
// every (c + 2) % 4 rely on this order: the opposite of corner 1 is 3, and the neighbours of 0 are
// 1 and 3.
std::array<model::Point, 4> BoxCorners(const model::BoundingBox& box) {
    return {model::Point{box.min.x, box.min.y}, model::Point{box.max.x, box.min.y},
            model::Point{box.max.x, box.max.y}, model::Point{box.min.x, box.max.y}};
}

// Shows the two edges that meet at the dragged vertex. Line1 gets its second entry before any
// early return, and Handle_MouseUp cuts the list back to one.
void PressPolygon(SheetPointerWindow& pw, int32_t index, int16_t v) {
    SheetOverlayItems& o = pw.view.Overlay();
    o.Line1.resize(2);
    const model::SheetPolygon* pg = DragRecordAt(pw.store().SheetPolygons, index);
    if (pg == nullptr) return;
    const int32_t n = pg->PointCount;
    if (n < 1 || v < 0 || v >= n || static_cast<size_t>(n) > pg->Points.size()) return;
    // The neighbours wrap round the ring: with four points, vertex 0 lies between 3 and 1, and
    // vertex 3 between 2 and 0. On an open polygon the edge from the last point to the first
    // doesn't exist, so its flag is false.
    const int32_t prev = v == 0 ? n - 1 : v - 1;
    const int32_t next = v + 1 == n ? 0 : v + 1;
    const bool closed = (pg->PolyFlags & model::kSheetPolyClosed) != 0;
    o.Line1[0] = {pg->Points[static_cast<size_t>(prev)], pg->Points[static_cast<size_t>(v)], closed || v != 0,
                  true};
    o.Line1[1] = {pg->Points[static_cast<size_t>(v)], pg->Points[static_cast<size_t>(next)],
                  closed || v + 1 != n, true};
}

// With sized set, the width and height at the press are kept as well; AspectLock and
// ReleaseSizedBox measure against them. A text box passes false because its corners move freely
// and it isn't scaled.
void PressBox(SheetPointerWindow& pw, model::Point a, model::Point b, bool sized) {
    SheetWindowState& s = pw.state();
    s.handles.BoxPts[0] = a;
    s.handles.BoxPts[1] = b;
    BoxOnRect(pw.view.Overlay().Shape1, a, b);
    if (sized) {
        s.handles.DragBoxW = std::abs(b.x - a.x);
        s.handles.DragBoxH = std::abs(b.y - a.y);
    }
}

void PressFourCorners(SheetPointerWindow& pw, const model::BoundingBox& box) {
    SheetWindowState& s = pw.state();
    const std::array<model::Point, 4> k = BoxCorners(box);
    std::copy(k.begin(), k.end(), s.handles.BoxPts.begin());
    SheetOverlayBox& shape = pw.view.Overlay().Shape1;
    shape.min = box.min;
    // The extra unit goes to the ghost only. For a box from 10 to 110 the ghost ends at 111, while
    // BoxPts keeps 110 and DragBoxW is 100, so the ratio and the scale factors aren't affected.
    shape.max = {box.max.x + 1, box.max.y + 1};
    shape.visible = true;
    s.handles.DragBoxW = box.max.x - box.min.x;
    s.handles.DragBoxH = box.max.y - box.min.y;
}

// The ghost's neighbouring corners follow the dragged one.
void FollowCorners(std::array<model::Point, 11>& pts, int16_t c, model::Point p) {
    // Dragging corner 0 of the box (0,0) to (100,50) to the point (10,5) moves corner 3 to (10,50)
    // and corner 1 to (100,5). The opposite corner is never written, so it still has its press
    // position when ReleaseFourCorners takes it as the base.
    pts[static_cast<size_t>(c)] = p;
    switch (c) {
        case 0:
            pts[3].x = p.x;
            pts[1].y = p.y;
            break;
        case 1:
            pts[2].x = p.x;
            pts[0].y = p.y;
            break;
        case 2:
            pts[1].x = p.x;
            pts[3].y = p.y;
            break;
        case 3:
            pts[0].x = p.x;
            pts[2].y = p.y;
            break;
        default:
            break;
    }
}

// The signed factor that takes the box's corner k to p about base; 1 on an axis without extent.
float DragFactor(int32_t p, int32_t base, int32_t k) {
    if (k == base) return 1.0f;
    // With the base at 0 and the corner at 100, a pointer at 150 gives 1.5 and one at -50 gives
    // -0.5, which mirrors. Both differences become floats first, as an integer division would drop
    // the fraction.
    return static_cast<float>(p - base) / static_cast<float>(k - base);
}

// Corner 0 is P1 and any other value P2. An end dropped exactly on the other end is ignored, so a
// drag can't shrink the line to a point.
void ReleaseLine(model::SheetStore& store, int32_t index, int16_t corner, model::Point p) {
    ChangeSheet(store, [&](model::SheetStore& st) {
        model::SheetLine* l = DragRecordAt(st.SheetLines, index);
        if (l == nullptr) return;
        if (corner != 0) {
            if (!(p == l->P1)) l->P2 = p;
        } else if (!(p == l->P2)) {
            l->P1 = p;
        }
    });
}

void ReleaseText(model::SheetStore& store, int32_t index, int16_t corner, model::Point p) {
    ChangeSheet(store, [&](model::SheetStore& st) {
        model::SheetText* t = DragRecordAt(st.SheetTexts, index);
        if (t == nullptr) return;
        (corner == 0 ? t->P1 : t->P2) = p;
        // Puts the corners back in order on each axis separately, so P1 stays the lower one after
        // a drag across: P1 (50,10) and P2 (20,40) become (20,10) and (50,40).
        if (t->P2.x < t->P1.x) std::swap(t->P1.x, t->P2.x);
        if (t->P2.y < t->P1.y) std::swap(t->P1.y, t->P2.y);
    });
}

// Moves vertex v to p, or takes it out when remove is set. A polygon of two points or fewer never
// loses one; the vertex is moved instead.
void ReleaseVertex(model::SheetStore& store, int32_t index, int16_t v, model::Point p, bool remove) {
    ChangeSheet(store, [&](model::SheetStore& st) {
        model::SheetPolygon* pg = DragRecordAt(st.SheetPolygons, index);
        if (pg == nullptr) return;
        const int32_t n = pg->PointCount;
        if (v < 0 || v >= n || static_cast<size_t>(n) > pg->Points.size()) return;
        if (remove && n > 2) {
            pg->Points.erase(pg->Points.begin() + v);
            // Points returns to n entries while PointCount drops to n - 1, which leaves a spare
            // entry at the end. Taking vertex 1 from a triangle keeps the old points 0 and 2, then
            // one blank, with a count of 2. Code must go by PointCount, not by the vector's size.
            pg->Points.resize(static_cast<size_t>(n));
            pg->PointCount = static_cast<int16_t>(n - 1);
            // The vertex flags shrink with the points, or the drawing reads past them.
            if (static_cast<size_t>(index) < st.SheetPolygonExtras.size()) {
                std::vector<int16_t>& flags = st.SheetPolygonExtras[static_cast<size_t>(index)].VertexFlags;
                // The flag list may be shorter than the points, so the erase is guarded; the
                // resize then fills any gap with zeros.
                if (static_cast<size_t>(v) < flags.size()) flags.erase(flags.begin() + v);
                flags.resize(static_cast<size_t>(n));
            }
        } else {
            pg->Points[static_cast<size_t>(v)] = p;
        }
    });
}

// An image, a form object or a dimension: every selected entity scaled by the size of the new box.
void ReleaseSizedBox(SheetPointerWindow& pw, int16_t c, model::Point p) {
    // The two corners are numbered 0 and 1, so c must be one of them for 1 - c to name the fixed
    // one.
    SheetWindowState& s = pw.state();
    s.handles.BoxPts[static_cast<size_t>(c)] = p;
    const model::Point base = s.handles.BoxPts[static_cast<size_t>(1 - c)];
    const model::Point q = s.handles.BoxPts[static_cast<size_t>(c)];
    // The factor is the new width over the one at the press: 200 wide, with the base at 100 and
    // the corner now at 400, gives 300 / 200 = 1.5. The absolute value means a corner pulled
    // across the base resizes but doesn't mirror, unlike a group. An axis without extent keeps the
    // factor 1.
    const float sx =
        s.handles.DragBoxW == 0 ? 1.0f : static_cast<float>(std::abs(q.x - base.x)) / s.handles.DragBoxW;
    const float sy =
        s.handles.DragBoxH == 0 ? 1.0f : static_cast<float>(std::abs(q.y - base.y)) / s.handles.DragBoxH;
    // Too small a box on either axis cancels the whole edit before ChangeSheet is called.
    if (sx < kLeastDragFactor || sy < kLeastDragFactor) return;
    ChangeSheet(pw.store(),
                [&](model::SheetStore& st) { sheet::ScaleSheetSelection(st, base.x, base.y, sx, sy); });
}

// A group or chain: scaled about the press-time opposite corner by signed factors, so that a corner
// dragged across mirrors it.
void ReleaseFourCorners(SheetPointerWindow& pw, model::Point p, bool chain) {
    SheetWindowState& s = pw.state();
    model::SheetStore& store = pw.store();
    const int16_t c = s.handles.DragCorner;
    if (c < 0 || c > 3) return;
    const model::SheetEntryIndex entry{static_cast<int16_t>(s.handles.DragIndex)};
    const model::Point base = s.handles.BoxPts[static_cast<size_t>((c + 2) % 4)];
    // The extent is measured again because FollowCorners has overwritten the dragged corner in
    // BoxPts. The store is unchanged since the press, so k is where that corner started. For
    // corner 2 with the base at (100,100) and k at (300,200), a release at (400,150) gives the
    // factors 1.5 and 0.5.
    const model::BoundingBox box =
        chain ? sheet::GetSheetChainExtent(store, entry) : sheet::GetSheetGroupExtent(store, entry);
    const model::Point k = BoxCorners(box)[static_cast<size_t>(c)];
    const float sx = DragFactor(p.x, base.x, k.x);
    const float sy = DragFactor(p.y, base.y, k.y);
    if (std::fabs(sx) < kLeastDragFactor || std::fabs(sy) < kLeastDragFactor) return;
    ChangeSheet(store, [&](model::SheetStore& st) {
        if (chain)
            sheet::ScaleSheetChain(st, entry, base.x, base.y, sx, sy);
        else
            sheet::ScaleSheetGroup(st, entry, base.x, base.y, sx, sy);
    });
}

// A group or chain handle carries a position in the current layer's entry list, not a record
// index. It must lie below both the layer's count and the size of Ops.
bool EntryInList(const model::SheetStore& store, int32_t entry) {
    if (!store.LayerTable.Holds(store.CurSheetLayer)) return false;
    const model::SheetLayer& layer = store.LayerTable.At(store.CurSheetLayer);
    return entry >= 0 && entry < layer.Count && static_cast<size_t>(entry) < layer.Ops.size();
}

}  // namespace

// "Pl,12,3" gives kind "Pl", index 12 and number 3; a tag with two or four fields gives nothing.
// The kind isn't trimmed, so a blank in it keeps DragKindOf from finding a match.
std::optional<HandleTag> ParseHandleTag(std::string_view tag) {
    const size_t first = tag.find(',');
    if (first == std::string_view::npos) return std::nullopt;
    const size_t second = tag.find(',', first + 1);
    if (second == std::string_view::npos || tag.find(',', second + 1) != std::string_view::npos)
        return std::nullopt;
    HandleTag parsed;
    parsed.kind = std::string(tag.substr(0, first));
    int32_t number = 0;
    // The last field is read as 32 bits and then checked, so that 40000 is refused and doesn't
    // wrap to a negative number.
    if (!ParseTagField(tag.substr(first + 1, second - first - 1), parsed.index) ||
        !ParseTagField(tag.substr(second + 1), number) || number < INT16_MIN || number > INT16_MAX)
        return std::nullopt;
    parsed.number = static_cast<int16_t>(number);
    return parsed;
}

HandleDragKind DragKindOf(std::string_view kind) {
    struct Row {
        std::string_view kind;
        HandleDragKind drag;
    };
    static constexpr Row kRows[] = {
        {"Ln", DragLineEnd},     {"Tx", DragTextCorner},   {"Pl", DragPolygonVertex},
        {"Fg", DragImageCorner}, {"Ob", DragObjectCorner}, {"Me", DragSunpouCorner},
        {"Gr", DragGroupCorner}, {"Ch", DragChainCorner},
    };
    for (const Row& row : kRows)
        if (row.kind == kind) return row.drag;
    return DragNothing;
}

// The axis pulled further in proportion to the box leads, and the other is recomputed from it.
// With o at (0,0) and a 200 by 100 box, (150,100) becomes (200,100) because 100/100 exceeds
// 150/200, while (300,50) becomes (300,150). The signs keep p on its own side of o.
void AspectLock(model::Point o, float& px, float& py, int32_t w, int32_t h) {
    if (w == 0 || h == 0) return;
    const auto sign = [](double v) { return v < 0 ? -1.0 : 1.0; };
    double dx = px - static_cast<double>(o.x);
    double dy = py - static_cast<double>(o.y);
    // A pointer level with o has no side on that axis, so a step of one unit supplies a direction.
    if (dx == 0) dx = sign(w);
    if (dy == 0) dy = sign(h);
    const double ratio = static_cast<double>(w) / h;
    if (std::fabs(dy / h) >= std::fabs(dx / w))
        px = static_cast<float>(o.x + std::fabs(dy) * ratio * sign(dx));
    else
        py = static_cast<float>(o.y + std::fabs(dx) / ratio * sign(dy));
}

void Handle_MouseDown(SheetPointerWindow& pw, int16_t handle, const SheetPointerEvent& event) {
    SheetWindowState& s = pw.state();
    const std::vector<SheetHandleItem>& pool = pw.view.Overlay().Handle;
    // Cleared first, so each early return below leaves no drag behind from an earlier press.
    s.handles.DragHandle = -1;
    if (handle < 0 || static_cast<size_t>(handle) >= pool.size()) return;
    const SheetHandleItem& item = pool[static_cast<size_t>(handle)];
    const std::optional<HandleTag> tag = ParseHandleTag(item.tag);
    // An unreadable tag gets the blank kind, which maps to DragNothing. The handle is still
    // recorded, but moves and the release then find no entity to work on.
    const std::string kind = tag ? tag->kind : std::string("  ");
    // The window makes no handles of these kinds.
    if (kind == "Si" || kind == "An") return;
    s.handles.DragHandle = handle;
    s.handles.DragIndex = tag ? tag->index : 0;
    s.handles.DragCorner = tag ? tag->number : 0;
    // A locked handle only shows the default pointer; the two-blank kind is the inert one.
    s.handles.DragKind = DragKindOf(kind);
    model::SheetStore& store = pw.store();
    SheetOverlayItems& o = pw.view.Overlay();
    switch (s.handles.DragKind) {
        case DragLineEnd:
            // Line1[0] is used without a size check, so the overlay must hold at least one line.
            // The polygon release keeps to this by shrinking the list to one entry, not to none.
            if (const model::SheetLine* l = DragRecordAt(store.SheetLines, s.handles.DragIndex))
                o.Line1[0] = {l->P1, l->P2, true, false};
            break;
        case DragTextCorner:
            if (const model::SheetText* t = DragRecordAt(store.SheetTexts, s.handles.DragIndex))
                PressBox(pw, t->P1, t->P2, false);
            break;
        case DragGroupCorner:
        case DragChainCorner:
            // An entry outside the list turns the drag inert here, before any extent is taken, and
            // the release then skips the scaling too.
            if (!EntryInList(store, s.handles.DragIndex)) {
                s.handles.DragKind = DragNothing;
                break;
            }
            PressFourCorners(
                pw, s.handles.DragKind == DragGroupCorner
                        ? sheet::GetSheetGroupExtent(
                              store, model::SheetEntryIndex{static_cast<int16_t>(s.handles.DragIndex)})
                        : sheet::GetSheetChainExtent(
                              store, model::SheetEntryIndex{static_cast<int16_t>(s.handles.DragIndex)}));
            break;
        case DragImageCorner:
            if (const model::SheetImage* im = DragRecordAt(store.SheetImages, s.handles.DragIndex))
                PressBox(pw, im->Pos, {im->Pos.x + im->Width, im->Pos.y + im->Height}, true);
            break;
        case DragObjectCorner:
            if (const model::SheetObject* ob = DragRecordAt(store.SheetObjects, s.handles.DragIndex))
                PressBox(pw, ob->Pos, {ob->Pos.x + ob->Width, ob->Pos.y + ob->Height}, true);
            break;
        case DragSunpouCorner:
            // A dimension has no stored box, so the extent of its corner points serves as one and
            // follows the same two-corner path as images and objects.
            if (const std::vector<model::Point> corners =
                    sheet::GetSheetSunpouCorners(store, s.handles.DragIndex);
                !corners.empty()) {
                model::Point min;
                model::Point max;
                sheet::GetPointsExtent(corners, static_cast<int32_t>(corners.size()), min, max);
                PressBox(pw, min, max, true);
            }
            break;
        case DragPolygonVertex:
            PressPolygon(pw, s.handles.DragIndex, s.handles.DragCorner);
            break;
        default:
            break;
    }
    if (event.button == SheetButton::Left) pw.view.SetPointerShape(SheetPointerShape::Cross);
}

// Changes the ghost only, so the entity can be measured from the store in its old state at the
// release.
void Handle_MouseMove(SheetPointerWindow& pw, const SheetPointerEvent& event) {
    SheetWindowState& s = pw.state();
    if (!s.handles.Dragging()) return;
    float x = 0;
    float y = 0;
    DragSnap(pw, event, x, y);
    SheetOverlayItems& o = pw.view.Overlay();
    const int16_t c = s.handles.DragCorner;
    switch (s.handles.DragKind) {
        case DragLineEnd:
            (c != 0 ? o.Line1[0].b : o.Line1[0].a) = DragWhole(x, y);
            break;
        case DragTextCorner:
            if (c == 0 || c == 1) {
                s.handles.BoxPts[static_cast<size_t>(c)] = DragWhole(x, y);
                BoxOnRect(o.Shape1, s.handles.BoxPts[0], s.handles.BoxPts[1]);
            }
            break;
        case DragPolygonVertex:
            if (o.Line1.size() >= 2) {
                // The dragged vertex ends the first edge and starts the second, so both take the
                // same point.
                o.Line1[0].b = DragWhole(x, y);
                o.Line1[1].a = DragWhole(x, y);
            }
            break;
        case DragObjectCorner:
        case DragImageCorner:
        case DragSunpouCorner:
            if (c == 0 || c == 1) {
                // The fixed corner is the other of the two. The lock works on the unrounded
                // pointer, and its result is rounded once when stored.
                if (!event.keys.shift)
                    AspectLock(s.handles.BoxPts[static_cast<size_t>(1 - c)], x, y, s.handles.DragBoxW,
                               s.handles.DragBoxH);
                s.handles.BoxPts[static_cast<size_t>(c)] = DragWhole(x, y);
                BoxOnRect(o.Shape1, s.handles.BoxPts[0], s.handles.BoxPts[1]);
            }
            break;
        case DragGroupCorner:
        case DragChainCorner:
            if (c >= 0 && c <= 3) {
                // A chain follows the pointer freely while it moves.
                if (s.handles.DragKind == DragGroupCorner && !event.keys.shift)
                    AspectLock(s.handles.BoxPts[static_cast<size_t>((c + 2) % 4)], x, y, s.handles.DragBoxW,
                               s.handles.DragBoxH);
                FollowCorners(s.handles.BoxPts, c, DragWhole(x, y));
                BoxOnCorners(o.Shape1, s.handles.BoxPts);
            }
            break;
        default:
            break;
    }
}

void Handle_MouseUp(SheetPointerWindow& pw, const SheetPointerEvent& event) {
    SheetWindowState& s = pw.state();
    // Comes before the test for a drag, so the shape is reset even when the press started none.
    pw.view.SetPointerShape(SheetPointerShape::SizeAll);
    if (!s.handles.Dragging()) return;
    float x = 0;
    float y = 0;
    DragSnap(pw, event, x, y);
    // Rounded before the ratio lock, so the lock starts from whole coordinates; DragWhole then
    // rounds what it returns.
    x = std::nearbyint(x);
    y = std::nearbyint(y);
    model::SheetStore& store = pw.store();
    SheetOverlayItems& o = pw.view.Overlay();
    const int16_t c = s.handles.DragCorner;
    switch (s.handles.DragKind) {
        case DragLineEnd:
            o.Line1[0].visible = false;
            ReleaseLine(store, s.handles.DragIndex, c, DragWhole(x, y));
            break;
        case DragTextCorner:
            o.Shape1.visible = false;
            if (c == 0 || c == 1) ReleaseText(store, s.handles.DragIndex, c, DragWhole(x, y));
            break;
        case DragPolygonVertex:
            // Alt at the moment of release, not at the press, decides whether the vertex is
            // removed.
            ReleaseVertex(store, s.handles.DragIndex, c, DragWhole(x, y), event.keys.alt);
            o.Line1[0].visible = false;
            o.Line1.resize(1);
            break;
        case DragObjectCorner:
        case DragImageCorner:
        case DragSunpouCorner:
            o.Shape1.visible = false;
            if (c == 0 || c == 1) {
                if (!event.keys.shift)
                    AspectLock(s.handles.BoxPts[static_cast<size_t>(1 - c)], x, y, s.handles.DragBoxW,
                               s.handles.DragBoxH);
                ReleaseSizedBox(pw, c, DragWhole(x, y));
            }
            break;
        case DragGroupCorner:
        case DragChainCorner: {
            const bool chain = s.handles.DragKind == DragChainCorner;
            // A group keeps its ratio unless Shift is held; a chain only when it is.
            if (c >= 0 && c <= 3 && event.keys.shift == chain)
                AspectLock(s.handles.BoxPts[static_cast<size_t>((c + 2) % 4)], x, y, s.handles.DragBoxW,
                           s.handles.DragBoxH);
            o.Shape1.visible = false;
            // Called for any corner value, since ReleaseFourCorners itself refuses one outside 0
            // to 3.
            ReleaseFourCorners(pw, DragWhole(x, y), chain);
            break;
        }
        default:
            break;
    }
    // The drag ends here for every kind, the inert one included, before the selection marks are
    // remade and the page is redrawn.
    s.handles.DragHandle = -1;
    RemakeSelectMark(pw);
    RedrawOrLog(pw.window, "handle drag redraw");
}

}  // namespace sheet_editor
