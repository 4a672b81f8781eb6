/*
 * Keeps a list of marked positions in the editor and moves every room, wall-thickness and fitting
 * vertex standing on one of them by a common distance. Marks are coordinates, not element and
 * vertex numbers, so corners that coincide move together. CmdPointMove empties the list,
 * SelectMoveVertices fills or toggles it by rectangle, and ShowPointMoveDialog gives the dialog a
 * VertexMover that leads to MovePoints. A move is checked as a whole before its first write, so a
 * refusal leaves points and marks as they were. MoveVertexCount, not the array's size, tells how
 * many marks are valid.
 */
#include "editor/handles/point_move.h"

#include <algorithm>
#include <span>
#include <string>
#include <unordered_set>
#include <vector>

#include "editor/commands/cancel_command.h"
#include "editor/commands/command_boundary.h"
#include "editor/room_services.h"
#include "editor/transforms/mirror_rotate.h"
#include "editor/transforms/transform_check.h"
#include "model/element_chain.h"
#include "model/floor_levels.h"
#include "model/geometry/geometry_boxes.h"

namespace editor {
namespace {

constexpr size_t kMarkGrowth = 10;

// Packs x into the upper and y into the lower 32 bits, so different points have different keys.
// The cast to unsigned comes first because a negative y would otherwise spread its sign bits over
// x: (1, -1) gives 0x00000001FFFFFFFF.
uint64_t KeyOf(model::Point p) {
    return (uint64_t{static_cast<uint32_t>(p.x)} << 32) | static_cast<uint32_t>(p.y);
}

struct HalfOpenRect {
    model::Point min;
    model::Point max;
    bool Contains(model::Point p) const { return min.x <= p.x && p.x < max.x && min.y <= p.y && p.y < max.y; }
};

// The layer decides which kinds take part: rooms and wall-thickness marks on the current floor's
// room layer, fittings on the other layer the callers pass.
bool IsMoveKind(model::ElementKind kind, model::LayerIndex layer, const Editor& e) {
    if (layer == model::KaiToRoomLayer(e.CurKai))
        return kind == model::KindRoom || kind == model::KindKabeatu;
    return kind == model::KindTategu;
}

std::span<const model::Point> Vertices(const model::PlanElement& el) {
    return model::ElementVertices(el);
}

// Writes the position to the free slot and keeps it when it is new; the array keeps a spare slot.
void MarkPosition(Editor& e, std::unordered_set<uint64_t>& marked, model::Point p) {
    if (e.MoveVertices.size() < static_cast<size_t>(e.MoveVertexCount) + 1)
        e.MoveVertices.resize(static_cast<size_t>(e.MoveVertexCount) + 1 + kMarkGrowth);
    e.MoveVertices[static_cast<size_t>(e.MoveVertexCount)] = p;
    // A position already in the set leaves the count alone, so the next one overwrites the slot
    // just written.
    if (!marked.insert(KeyOf(p)).second) return;
    ++e.MoveVertexCount;
    // Grows as soon as one spare slot is left. From the two slots CmdPointMove sets up, the first
    // mark brings the count to 1 and the array to 12.
    if (static_cast<size_t>(e.MoveVertexCount) + 1 == e.MoveVertices.size())
        e.MoveVertices.resize(e.MoveVertices.size() + kMarkGrowth);
}

// With toggle, the marks from before this rectangle that lie in it go: the last entry fills the slot.
void UnmarkOld(Editor& e, const HalfOpenRect& rect, int16_t oldCount) {
    // Entries below old date from before this rectangle; those from old up to MoveVertexCount were
    // added by it and must stay. With A and B old and inside and C new, the list A B C becomes C
    // B, then C: C fills A's slot and is stepped over, then B is dropped as the last entry.
    int16_t old = oldCount;
    for (int16_t i = 0; i < old;) {
        if (!rect.Contains(e.MoveVertices[static_cast<size_t>(i)])) {
            ++i;
            continue;
        }
        const int16_t last = static_cast<int16_t>(e.MoveVertexCount - 1);
        e.MoveVertices[static_cast<size_t>(i)] = e.MoveVertices[static_cast<size_t>(last)];
        --e.MoveVertexCount;
        if (last < old) {
            --old;  // an old entry took the slot: it is examined in turn
        } else {
            ++i;  // one marked by this rectangle took it: it stays
        }
    }
}

// Every vertex that moves stays in the editable range, and every room with one has its record.
platform::Status CheckPointMove(const Editor& e, const std::unordered_set<uint64_t>& marked, int32_t dx,
                                int32_t dy) {
    for (model::LayerIndex layer : {model::KaiToRoomLayer(e.CurKai), model::KaiToTateguLayer(e.CurKai)})
        for (model::ElementIndex i : model::LayerElements(e.plan, layer)) {
            const model::PlanElement& el = model::ElementAt(e.plan, i);
            if (!IsMoveKind(el.Kind(), layer, e)) continue;
            bool moves = false;
            for (model::Point v : model::ElementVertices(el)) {
                if (!marked.count(KeyOf(v))) continue;
                moves = true;
                // The sums are made in double, so a huge typed distance is tested at its true
                // value: 2000000000 + 2000000000 is compared as 4000000000, where 32 bits could
                // not hold it.
                if (!EditablePoint(double(v.x) + dx, double(v.y) + dy))
                    return platform::Error("element " + std::to_string(i.value()) +
                                           " would leave the editable range of coordinates");
            }
            // Only rooms that move need their record, as these are the ones MovePoints hands to
            // UpdateRoomInfo after writing.
            if (moves && el.Kind() == model::KindRoom) KEST_TRY(CheckRoomRecord(e.plan, i));
        }
    return {};
}

}  // namespace

void CmdPointMove(Editor& e) {
    CancelCommand(e, EditorState::StatePointMove);
    e.CurState = EditorState::StatePointMove;
    e.ClearOnRedraw = true;
    e.MoveVertices.assign(2, model::Point{});
    e.MoveVertexCount = 0;
    DrawZumen(e);
}

void SelectMoveVertices(Editor& e, model::Point p, model::Point q, bool toggle) {
    model::RectRecord r{p.x, p.y, q.x, q.y};
    // A rectangle that NormalizeRect turns down leaves the earlier marks standing, even without
    // toggle; only the redraw follows.
    if (model::NormalizeRect(r)) {
        const HalfOpenRect rect{{r.x1, r.y1}, {r.x2, r.y2}};
        if (!toggle) e.MoveVertexCount = 0;
        const int16_t oldCount = e.MoveVertexCount;
        std::unordered_set<uint64_t> marked;
        marked.reserve(static_cast<size_t>(oldCount) * 2 + 16);
        // Seeding the set with the old marks keeps MarkPosition from adding them again, so with
        // toggle an old mark inside the rectangle is still a single entry for UnmarkOld to remove.
        // Without toggle the count is already 0 and the set starts empty.
        for (int16_t i = 0; i < oldCount; ++i) marked.insert(KeyOf(e.MoveVertices[static_cast<size_t>(i)]));
        for (model::LayerIndex layer : {model::KaiToRoomLayer(e.CurKai), model::KaiToTateguLayer(e.CurKai)})
            for (model::ElementIndex i : model::LayerElements(e.plan, layer)) {
                model::PlanElement& el = model::ElementAt(e.plan, i);
                if (!IsMoveKind(el.Kind(), layer, e)) continue;
                for (model::Point v : Vertices(el))
                    if (rect.Contains(v)) MarkPosition(e, marked, v);
            }
        if (toggle) UnmarkOld(e, rect, oldCount);
    }
    DrawZumen(e);
}

platform::Status MovePoints(Editor& e, int32_t dx, int32_t dy) {
    std::unordered_set<uint64_t> marked;
    marked.reserve(static_cast<size_t>(e.MoveVertexCount) * 2);
    for (int16_t i = 0; i < e.MoveVertexCount && static_cast<size_t>(i) < e.MoveVertices.size(); ++i)
        marked.insert(KeyOf(e.MoveVertices[static_cast<size_t>(i)]));
    // Without marks nothing is checked or moved, yet the call still takes an undo point, redraws
    // and reports success.
    if (!marked.empty()) KEST_TRY(CheckPointMove(e, marked, dx, dy));
    if (!marked.empty()) {
        const RoomRefreshBatch rooms(*e.roomServices);
        for (model::LayerIndex layer : {model::KaiToRoomLayer(e.CurKai), model::KaiToTateguLayer(e.CurKai)}) {
            for (model::ElementIndex i : model::LayerElements(e.plan, layer)) {
                model::PlanElement& el = model::ElementAt(e.plan, i);
                if (!IsMoveKind(el.Kind(), layer, e)) continue;
                const std::span<const model::Point> seen = Vertices(el);
                // Elements without a marked vertex are passed over before WriteVertices, so they
                // are neither written nor refreshed, and a layer is marked edited only when
                // something on it moved.
                if (std::none_of(seen.begin(), seen.end(),
                                 [&](model::Point v) { return marked.count(KeyOf(v)); }))
                    continue;
                // The set holds the positions from before the move and each vertex is tested once,
                // so none moves twice: with (0, 0) and (100, 0) marked and dx 100, the first stops
                // at (100, 0) and the second goes on to (200, 0).
                for (model::Point& v : e.plan.elements.WriteVertices(i))
                    if (marked.count(KeyOf(v))) v = {v.x + dx, v.y + dy};
                MarkLayerEdited(e.plan, layer);
                if (el.Kind() == model::KindRoom) e.roomServices->UpdateRoomInfo(i);
            }
        }
        // The marks follow their vertices, so another distance typed in the open dialog moves the
        // same corners again.
        for (int16_t i = 0; i < e.MoveVertexCount; ++i) {
            model::Point& m = e.MoveVertices[static_cast<size_t>(i)];
            m = {m.x + dx, m.y + dy};
        }
    }
    e.view.UndoPoint();
    DrawZumen(e);
    return {};
}

bool VertexMover::MovePoints(int32_t dx, int32_t dy) {
    // The qualifier is needed: inside the class the plain name finds this method, not the free
    // function.
    const platform::Status moved = editor::MovePoints(e_, dx, dy);
    // The dialog stays open for another distance, so the user hears of the refusal now.
    if (!moved.ok()) TellRefusal(e_, "ポイント移動", moved.error());
    return moved.ok();
}

void ShowPointMoveDialog(Editor& e, PlanDialogs& dialogs) {
    if (e.MoveVertexCount <= 0) return;
    // The dialog calls back into this local, so it has to live until ShowModal returns.
    VertexMover mover(e);
    dialogs.NewPointMoveDialog(mover)->ShowModal();
}

}  // namespace editor
