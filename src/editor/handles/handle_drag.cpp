/*
 * Lets the user reshape an element by dragging its handles. A left press reads the handle's tag
 * and records in handleDrag which vertex, edge or box side is held, along with the points as they
 * were. Each move subtracts DragOffset from the pointer and passes the result to the current
 * state's handle arm, to the resizing of a fixture, or to the moving of a vertex or edge.
 * DragHandle is negative while nothing is held, and moves are then ignored. A move out of range
 * puts the element back and ends the drag.
 */
#include "editor/handles/handle_drag.h"

#include <span>
#include <vector>

#include "editor/command_keys.h"
#include "editor/commands/command_boundary.h"
#include "editor/element_access.h"
#include "editor/plugins.h"
#include "editor/redraw/ghost_lines.h"
#include "editor/selection/handle_marks.h"
#include "editor/selection/overlay_upkeep.h"
#include "editor/selection/snapping.h"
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
    // An index that is no element slot gives an empty span, so callers have to check the size
    // before they index it.
    if (!model::IsElementSlot(e.plan, element)) return {};
    return e.plan.elements.WriteVertices(element);
}

// The dragged point stands for the box corner the handle's side starts at (1 for the width, 2 for the
// depth); the size is measured from corner 0 along and across the base line.
void PressSizeHandle(Editor& e, int16_t v) {
    HandleDrag& drag = e.handleDrag;
    // The side runs to the next corner and wraps around, so side 3 joins corners 3 and 0. The
    // caller has already limited v to 0 through 3.
    const int16_t w = static_cast<int16_t>((v + 1) % 4);
    drag.sizeHandle = 1;
    drag.vertices = {v, w};
    const model::Point c = e.HandleBox[static_cast<size_t>(v)];
    const model::Point m = HandleMidpoint(c, e.HandleBox[static_cast<size_t>(w)]);
    // Moves subtract this offset to get from the handle back to the corner. With corner 1 at (400,
    // 0) and the handle at (400, 150) it is (0, 150), so a pointer at (500, 150) stands for (500,
    // 0).
    e.DragOffset = {m.x - c.x, m.y - c.y};
    // The base line's direction is taken once, at the press, and serves for the whole drag.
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
    // Stays 2 when an arm takes the press, so an 'L' handle then pairs vertices 0 and 1; otherwise
    // the element's Count replaces it.
    int16_t n = 2;
    if (const HandleArm* arm = e.plugins->FindHandleArm(e.CurState)) {
        // The handle names what the arm's handles stand for, not an element, in the element's place.
        e.DragElement = model::kNoElement;
        arm->press(e, tag ? tag->element : int16_t{-1});
    } else {
        if (tag) e.DragElement = model::ElementIndex{tag->element};
        n = model::IsElementSlot(e.plan, e.DragElement) ? model::ElementAt(e.plan, e.DragElement).Count
                                                        : int16_t{0};
        MakeGhostLines(e, e.DragElement,
                       letter == 'W' || letter == 'H' ? GhostOutline::Box : GhostOutline::Points);
        const std::span<model::Point> p = PointsOf(e, e.DragElement);
        // RefuseHandleDrag writes this copy back. It is not filled for an arm, which restores its
        // own state through putBack.
        drag.pressed.assign(p.begin(), p.end());
    }
    // Cleared before the branches, because PressSizeHandle sets it again for a width or depth
    // handle.
    drag.sizeHandle = 0;
    drag.kind = letter;
    if (letter == 'P') {
        drag.vertices = {v, 0};
        drag.vertexCount = 1;
        e.DragOffset = {0, 0};
    } else if (letter == 'L' && n > 0) {
        // The edge after the last point leads back to the first: with 4 points, v = 3 gives w = 0.
        // The test for n > 0 above also keeps this from dividing by zero.
        const int16_t w = static_cast<int16_t>((v + 1) % n);
        drag.vertices = {v, w};
        drag.vertexCount = 2;
        const std::span<model::Point> p = PointsOf(e, e.DragElement);
        // Both ends must exist before the offset is computed. Under an arm the span is empty, and
        // DragOffset stays as it was.
        if (v >= 0 && static_cast<size_t>(std::max(v, w)) < p.size()) {
            const model::Point m = HandleMidpoint(p[static_cast<size_t>(v)], p[static_cast<size_t>(w)]);
            e.DragOffset = {m.x - p[static_cast<size_t>(v)].x, m.y - p[static_cast<size_t>(v)].y};
        }
    } else if ((letter == 'W' || letter == 'H') && v >= 0 && v < 4) {
        PressSizeHandle(e, v);
    }
    HideHandleMarks(e);
    // From here on MarkObj_MouseMove responds to the pointer.
    e.DragHandle = index;
}

// A width or depth of 10 or less is no size: the element keeps the one it has.
constexpr int32_t kSmallestHandleSize = 10;

// The size from box corner 0 to the snapped pointer along (width) or across (depth) the base line, which
// the kind's row writes.
void ResizeFixture(Editor& e, model::Point s, bool shift) {
    const HandleDrag& drag = e.handleDrag;
    if (!model::IsElementSlot(e.plan, e.DragElement)) return;
    const double ux = drag.axis[0];
    const double uy = drag.axis[1];
    const double dx = double(s.x) - e.HandleBox[0].x;
    const double dy = double(s.y) - e.HandleBox[0].y;
    const bool width = drag.kind == 'W';
    // Width is the projection on the base line, depth the signed distance from it. With axis (1,
    // 0), corner 0 at (100, 100) and the pointer at (500, 400), the width is 400 and the depth
    // 300. A pointer on the other side of the base line gives a negative depth, which the next
    // test drops.
    const int32_t size = platform::Round32(width ? dx * ux + dy * uy : dy * ux - dx * uy);
    if (size <= kSmallestHandleSize) return;
    const auto sized = e.plugins->BehaviourOf(model::ElementAt(e.plan, e.DragElement).Kind()).sized;
    if (sized == nullptr) return;
    sized(e, e.DragElement, width, size, shift);
    // Only the dragged element has ghost lines here, so its first one is at index 0.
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
    // The other end keeps its distance from the dragged one: from (0, 0) and (400, 0), a pointer
    // at (100, 50) puts it at (500, 50). For a single vertex this is just a filled placeholder
    // that passes the test below.
    const std::optional<model::Point> newW =
        edge ? EditablePoint(double(oldW.x) - oldV.x + s.x, double(oldW.y) - oldV.y + s.y) : oldW;
    // Tested before either point is written, so an edge is never left with one end moved.
    if (!newV || !newW) return RefuseHandleDrag(e);
    // The new points go in first because the crossing test reads the outline from the element
    // itself.
    p[static_cast<size_t>(v)] = *newV;
    if (edge) p[static_cast<size_t>(w)] = *newW;
    // For KindKaidan the points form an open line, so no segment from the last point back to the
    // first is tested.
    const bool open = model::ElementAt(e.plan, e.DragElement).Kind() == model::KindKaidan;
    if (model::OutlineCrossesItself(p, open ? model::PolylineShape::Open : model::PolylineShape::Closed)) {
        // The outline stays, ghost lines too, where it last did not cross itself.
        p[static_cast<size_t>(v)] = oldV;
        if (edge) p[static_cast<size_t>(w)] = oldW;
        return;
    }
    MoveGhostLines(e, 0, e.DragElement);
}

platform::Error HandleOutOfRange() {
    return platform::Error("the handle would take the element out of the editable range of coordinates");
}

}  // namespace

// The points are restored before DragElement is cleared, since PointsOf needs it to find them. The
// copy is written only if the element still has as many points as at the press. The handle marks
// are then made anew from the restored element.
void RefuseHandleDrag(Editor& e) {
    const std::vector<model::Point>& pressed = e.handleDrag.pressed;
    if (const HandleArm* arm = e.plugins->FindHandleArm(e.CurState)) {
        arm->putBack(e);
    } else if (const std::span<model::Point> p = PointsOf(e, e.DragElement); p.size() == pressed.size()) {
        std::copy(pressed.begin(), pressed.end(), p.begin());
    }
    e.DragHandle = -1;
    e.DragElement = model::kNoElement;
    e.handleDrag.sizeHandle = 0;
    ClearLineShapes(e.view.Overlay());
    RemakeHandleMarks(e);
    DrawZumen(e);
    Refuse(e, "ハンドル移動", HandleOutOfRange());
}

std::string_view HandlePopupOf(EditorState state) {
    struct Row {
        EditorState state;
        std::string_view menu;
    };
    static constexpr Row kPopups[] = {
        {StateSelect, keys::kMnuPopupEdit},
        {StateYaneSelect, keys::kMnuPopupYaneEdit},
        {StateTateguSelect, keys::kMnuPopupTateguEdit},
        {StateKabeSelect, keys::kMnuPopupKabeEdit},
        {StateGaikouSelect, keys::kMnuPopupGaikouEdit},
    };
    // A state that is not in the table gets an empty name, and the right press then opens no menu.
    for (const Row& r : kPopups)
        if (r.state == state) return r.menu;
    return {};
}

void MarkObj_MouseDown(Editor& e, int16_t index, const PointerEvent& event) {
    planview::OverlayItems& overlay = e.view.Overlay();
    // The index is checked against the array before the mark's own Visible is read. While the text
    // input is open, presses on handles do nothing.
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
    // The handle is known from DragHandle, set at the press, so the index passed with the move is
    // not used.
    if (e.view.Overlay().txtInput.Visible || event.button != MouseButton::Left || e.DragHandle < 0) return;
    // The plan point the handle stands for: the pointer less the handle's offset
    // from it.
    const float x = static_cast<float>(event.x - e.DragOffset.x);
    const float y = static_cast<float>(event.y - e.DragOffset.y);
    // An arm receives the position unsnapped; the other two kinds of drag work from the snapped
    // point.
    if (const HandleArm* arm = e.plugins->FindHandleArm(e.CurState)) return arm->drag(e, x, y);
    const model::Point s = SnapPoint(e, x, y);
    if (e.handleDrag.sizeHandle == 1) return ResizeFixture(e, s, event.modifiers.shift);
    MoveVertexOrEdge(e, s);
}

}  // namespace editor
