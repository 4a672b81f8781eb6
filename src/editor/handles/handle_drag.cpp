#include "editor/handles/handle_drag.h"

#include <span>
#include <vector>

#include "editor/commands/command_boundary.h"
#include "editor/element_access.h"
#include "editor/handles/handle_marks.h"
#include "editor/input/snapping.h"
#include "editor/redraw/ghost_lines.h"
#include "editor/redraw/overlay_upkeep.h"
#include "editor/transforms/transform_check.h"
#include "model/element_chain.h"
#include "model/geometry/geometry.h"
#include "model/geometry/self_crossing.h"
#include "model/grid_pitch.h"
#include "model/records/hojyo_snap_index.h"
#include "platform/numbers.h"

namespace editor {
namespace {

using enum EditorState;

// The points the handle's tag names, when the element has them, for writing through the store.
std::span<model::Point> PointsOf(Editor& e, model::ElementIndex element) {
    if (!model::IsElementSlot(e.plan, element)) return {};
    return e.plan.elements.WriteVertices(element);
}

model::HojyoLineRecord* DraggedHojyoLine(Editor& e) {
    std::vector<model::HojyoLineRecord>& lines = e.plan.hojyo.HojyoLines;
    const model::HojyoLineIndex line = e.handleDrag.line;
    if (line.value() < 0 || line.slot() >= lines.size()) return nullptr;
    return &lines[line.slot()];
}

// A line's ends written here are filed again for snapping.
void RefileDraggedHojyoLine(Editor& e) {
    const model::HojyoLineIndex line = e.handleDrag.line;
    if (line.value() >= 0 && line.value() < e.plan.hojyo.HojyoLineCount)
        model::RefileHojyoLine(e.plan.hojyo, line);
}

void PressHojyoEnd(Editor& e) {
    MakeHojyoGhostLine(e, e.handleDrag.line);
    const model::HojyoLineRecord* line = DraggedHojyoLine(e);
    if (line == nullptr) return;
    const model::HojyoLineRecord& r = *line;
    e.handleDrag.pressed = {{r.X1, r.Y1}, {r.X2, r.Y2}};
    const model::LineEquation l = model::LineCoefficients({r.X1, r.Y1}, {r.X2, r.Y2});
    e.handleDrag.axis = {l.a, l.b, l.c, l.a * l.a + l.b * l.b};
}

// The dragged point stands for the box corner the handle's side starts at (1 for the width, 2 for the
// depth); the size is measured from corner 0 along and across the base line.
void PressSizeHandle(Editor& e, int16_t v) {
    HandleDrag& drag = e.handleDrag;
    const int16_t w = static_cast<int16_t>((v + 1) % 4);
    drag.sizeHandle = 1;
    drag.vertices = {v, w};
    const model::Point c = e.HandleBox[static_cast<size_t>(v)];
    const model::Point m = HandleMidpoint(c, e.HandleBox[static_cast<size_t>(w)]);
    e.DragOffset = {m.x - c.x, m.y - c.y};
    const model::DirectionAndLength u = model::UnitVectorAndLength(e.HandleBox[0], e.HandleBox[1]);
    drag.axis = {u.dx, u.dy, 0, u.length};
}

void PressLeft(Editor& e, int16_t index) {
    planview::OverlayItems& overlay = e.view.Overlay();
    overlay.GhostLineCount = 0;
    HandleDrag& drag = e.handleDrag;
    const std::optional<ParsedHandleTag> tag =
        ParseHandleTag(overlay.MarkObj[static_cast<size_t>(index)].Tag);
    const char letter = tag ? tag->letter : char{0};
    const int16_t v = tag ? tag->vertex : int16_t{0};
    int16_t n = 2;
    if (e.CurState == StateHojyoSelect) {
        // An auxiliary line's handle names the line, not an element, in the element's place.
        e.DragElement = model::kNoElement;
        if (tag) drag.line = model::HojyoLineIndex{tag->element};
        PressHojyoEnd(e);
    } else {
        if (tag) e.DragElement = model::ElementIndex{tag->element};
        n = model::IsElementSlot(e.plan, e.DragElement) ? model::ElementAt(e.plan, e.DragElement).Count
                                                        : int16_t{0};
        MakeGhostLines(e, e.DragElement,
                       letter == 'W' || letter == 'H' ? GhostOutline::Box : GhostOutline::Points);
        const std::span<model::Point> p = PointsOf(e, e.DragElement);
        drag.pressed.assign(p.begin(), p.end());
    }
    drag.sizeHandle = 0;
    drag.kind = letter;
    if (letter == 'P') {
        drag.vertices = {v, 0};
        drag.vertexCount = 1;
        e.DragOffset = {0, 0};
    } else if (letter == 'L' && n > 0) {
        const int16_t w = static_cast<int16_t>((v + 1) % n);
        drag.vertices = {v, w};
        drag.vertexCount = 2;
        const std::span<model::Point> p = PointsOf(e, e.DragElement);
        if (v >= 0 && static_cast<size_t>(std::max(v, w)) < p.size()) {
            const model::Point m = HandleMidpoint(p[static_cast<size_t>(v)], p[static_cast<size_t>(w)]);
            e.DragOffset = {m.x - p[static_cast<size_t>(v)].x, m.y - p[static_cast<size_t>(v)].y};
        }
    } else if ((letter == 'W' || letter == 'H') && v >= 0 && v < 4) {
        PressSizeHandle(e, v);
    }
    HideHandleMarks(e);
    e.DragHandle = index;
}

platform::Error HandleOutOfRange() {
    return platform::Error("the handle would take the element out of the editable range of coordinates");
}

// A handle dragged past the editable range puts back what it moved, as it was at the press, and ends the
// drag; the release that follows finds no drag.
void RefuseHandleDrag(Editor& e) {
    const std::vector<model::Point>& pressed = e.handleDrag.pressed;
    if (e.CurState == StateHojyoSelect) {
        if (model::HojyoLineRecord* r = DraggedHojyoLine(e); r != nullptr && pressed.size() == 2) {
            r->X1 = pressed[0].x;
            r->Y1 = pressed[0].y;
            r->X2 = pressed[1].x;
            r->Y2 = pressed[1].y;
            RefileDraggedHojyoLine(e);
        }
    } else if (const std::span<model::Point> p = PointsOf(e, e.DragElement); p.size() == pressed.size()) {
        std::copy(pressed.begin(), pressed.end(), p.begin());
    }
    e.DragHandle = -1;
    e.DragElement = model::kNoElement;
    e.handleDrag.line = model::kNoHojyoLine;
    e.handleDrag.sizeHandle = 0;
    ClearLineShapes(e.view.Overlay());
    RemakeHandleMarks(e);
    DrawZumen(e);
    Refuse(e, "ハンドル移動", HandleOutOfRange());
}

// The end of an auxiliary line slides along the line on the foot of its grid
// point.
void SlideHojyoEnd(Editor& e, float x, float y) {
    const std::array<double, 4>& a = e.handleDrag.axis;
    model::HojyoLineRecord* line = DraggedHojyoLine(e);
    // A line whose ends meet has no direction to slide along.
    if (a[3] == 0 || line == nullptr) return;
    const double gx = model::OnXGrid(e.plan.grid, x);
    const double gy = model::OnYGrid(e.plan.grid, y);
    const std::optional<model::Point> foot =
        EditablePoint(platform::RoundHalfEven((a[1] * a[1] * gx - a[0] * a[1] * gy - a[0] * a[2]) / a[3]),
                      platform::RoundHalfEven((a[0] * a[0] * gy - a[0] * a[1] * gx - a[1] * a[2]) / a[3]));
    if (!foot) return RefuseHandleDrag(e);
    model::HojyoLineRecord& r = *line;
    if (e.handleDrag.vertices[0] == 0) {
        r.X1 = foot->x;
        r.Y1 = foot->y;
    } else {
        r.X2 = foot->x;
        r.Y2 = foot->y;
    }
    RefileDraggedHojyoLine(e);
    MoveHojyoGhostLine(e, e.handleDrag.line);
}

// A width or depth of 10 or less is no size: the element keeps the one it has.
constexpr int32_t kSmallestHandleSize = 10;

// The size from box corner 0 to the snapped pointer along (width) or across (depth) the base line; a
// fixture's less half a wall with Shift.
void ResizeFixture(Editor& e, model::Point s, bool shift) {
    const HandleDrag& drag = e.handleDrag;
    if (!model::IsElementSlot(e.plan, e.DragElement)) return;
    const double ux = drag.axis[0];
    const double uy = drag.axis[1];
    const double dx = double(s.x) - e.HandleBox[0].x;
    const double dy = double(s.y) - e.HandleBox[0].y;
    const bool width = drag.kind == 'W';
    const int32_t size = platform::Round32(width ? dx * ux + dy * uy : dy * ux - dx * uy);
    if (size <= kSmallestHandleSize) return;
    const model::PlanElement& el = model::ElementAt(e.plan, e.DragElement);
    if (el.Kind() == model::KindBihin) {
        model::RecordPool<model::BihinPlaceRecord>& pool = e.plan.records.BihinPlaceRecords;
        if (!pool.Holds(el.KindIndex)) return;
        const int32_t value = shift ? size - e.app.heimen.KabeHalfWidth : size;
        (width ? pool[el.KindIndex].Width : pool[el.KindIndex].Depth) = value;
    } else if (el.Kind() == model::KindGaikouPart) {
        model::RecordPool<model::GaikouPartRecord>& pool = e.plan.records.GaikouPartRecords;
        if (!pool.Holds(el.KindIndex)) return;
        (width ? pool[el.KindIndex].Width : pool[el.KindIndex].Depth) = size;
    } else {
        return;
    }
    MoveGhostLines(e, 0, e.DragElement);
}

void MoveVertexOrEdge(Editor& e, model::Point s) {
    const HandleDrag& drag = e.handleDrag;
    const std::span<model::Point> p = PointsOf(e, e.DragElement);
    const int16_t v = drag.vertices[0];
    const int16_t w = drag.vertices[1];
    if (v < 0 || static_cast<size_t>(v) >= p.size()) return;
    const bool edge = drag.vertexCount == 2;
    if (edge && (w < 0 || static_cast<size_t>(w) >= p.size())) return;
    const model::Point oldV = p[static_cast<size_t>(v)];
    const model::Point oldW = edge ? p[static_cast<size_t>(w)] : model::Point{};
    // The edge's other end moves as far as the pointer did, which may take it past the range.
    const std::optional<model::Point> newV = EditablePoint(s.x, s.y);
    const std::optional<model::Point> newW =
        edge ? EditablePoint(double(oldW.x) - oldV.x + s.x, double(oldW.y) - oldV.y + s.y) : oldW;
    if (!newV || !newW) return RefuseHandleDrag(e);
    p[static_cast<size_t>(v)] = *newV;
    if (edge) p[static_cast<size_t>(w)] = *newW;
    const bool open = model::ElementAt(e.plan, e.DragElement).Kind() == model::KindKaidan;
    if (model::OutlineCrossesItself(p, open ? model::PolylineShape::Open : model::PolylineShape::Closed)) {
        // The outline stays, ghost lines too, where it last did not cross itself.
        p[static_cast<size_t>(v)] = oldV;
        if (edge) p[static_cast<size_t>(w)] = oldW;
        return;
    }
    MoveGhostLines(e, 0, e.DragElement);
}

}  // namespace

std::string_view HandlePopupOf(EditorState state) {
    struct Row {
        EditorState state;
        std::string_view menu;
    };
    static constexpr Row kPopups[] = {
        {StateSelect, "mnuPopupEdit"},
        {StateYaneSelect, "mnuPopupYaneEdit"},
        {StateTateguSelect, "mnuPopupTateguEdit"},
        {StateKabeSelect, "mnuPopupKabeEdit"},
        {StateGaikouSelect, "mnuPopupGaikouEdit"},
    };
    for (const Row& r : kPopups)
        if (r.state == state) return r.menu;
    return {};
}

void MarkObj_MouseDown(Editor& e, int16_t index, const PointerEvent& event) {
    planview::OverlayItems& overlay = e.view.Overlay();
    if (overlay.txtInput.Visible || index < 0 || static_cast<size_t>(index) >= overlay.MarkObj.size() ||
        !overlay.MarkObj[static_cast<size_t>(index)].Visible)
        return;
    if (event.button == MouseButton::Left) return PressLeft(e, index);
    if (event.button == MouseButton::Right) {
        const std::string_view menu = HandlePopupOf(e.CurState);
        if (!menu.empty()) e.view.ShowPopupMenu(menu);
    }
}

void MarkObj_MouseMove(Editor& e, int16_t, const PointerEvent& event) {
    if (e.view.Overlay().txtInput.Visible || event.button != MouseButton::Left || e.DragHandle < 0) return;
    // The plan point the handle stands for: the pointer less the handle's offset
    // from it.
    const float x = static_cast<float>(event.x - e.DragOffset.x);
    const float y = static_cast<float>(event.y - e.DragOffset.y);
    if (e.CurState == StateHojyoSelect) return SlideHojyoEnd(e, x, y);
    const model::Point s = SnapPoint(e, x, y);
    if (e.handleDrag.sizeHandle == 1) return ResizeFixture(e, s, event.modifiers.shift);
    MoveVertexOrEdge(e, s);
}

}  // namespace editor
