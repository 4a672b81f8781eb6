/*
 * Lets the user drag an end of a selected auxiliary line along the line itself. A press stores the
 * line's index in the run state and its ends and equation in the editor's drag state; each move
 * projects the pointer's grid point onto that equation and writes the end straight into the plan.
 * Cancelling writes the pressed ends back, while releasing frees a line of no length. Both forget
 * the dragged line, so the index is valid only between press and release.
 */
#include "elements/annotations/hojyo_handles.h"

#include <array>
#include <optional>
#include <vector>

#include "editor/handles/handle_drag.h"
#include "editor/redraw/ghost_lines.h"
#include "editor/selection/handle_marks.h"
#include "editor/transforms/transform_check.h"
#include "elements/annotations/hojyo_run.h"
#include "model/geometry/geometry.h"
#include "model/grid_pitch.h"
#include "model/records/hojyo_snap_index.h"
#include "model/records/hojyo_table_ops.h"
#include "platform/numbers.h"

namespace annotations {
namespace {

model::HojyoLineIndex& DraggedLineOf(editor::Editor& e) {
    return e.plugins->Keep<HojyoRun>().DraggedLine;
}

// Null when the kept index is outside the vector, which covers the time when no line is dragged;
// callers test for it before they touch the record.
model::HojyoLineRecord* DraggedHojyoLine(editor::Editor& e) {
    std::vector<model::HojyoLineRecord>& lines = e.plan.hojyo.HojyoLines;
    const model::HojyoLineIndex line = DraggedLineOf(e);
    if (line.value() < 0 || line.slot() >= lines.size()) return nullptr;
    return &lines[line.slot()];
}

// A line's ends written here are filed again for snapping.
void RefileDraggedHojyoLine(editor::Editor& e) {
    const model::HojyoLineIndex line = DraggedLineOf(e);
    // Only lines within HojyoLineCount are filed; the vector itself may be longer.
    if (line.value() >= 0 && line.value() < e.plan.hojyo.HojyoLineCount)
        model::RefileHojyoLine(e.plan.hojyo, line);
}

std::array<model::Point, 2> EndsOf(const model::HojyoLineRecord& r) {
    return {model::Point{r.X1, r.Y1}, model::Point{r.X2, r.Y2}};
}

void RemakeHojyoHandles(editor::Editor& e) {
    const model::HojyoTable& t = e.plan.hojyo;
    model::HojyoLineIndex line = t.HojyoHead;
    // A chain read from a file may loop; it cannot hold more lines than the table.
    for (size_t steps = 0;
         line.value() >= 0 && line.slot() < t.HojyoLines.size() && steps < t.HojyoLines.size(); ++steps) {
        const model::HojyoLineRecord& r = t.HojyoLines[line.slot()];
        // Lines of other floors stay in the chain but get no handles.
        if (r.Floor == e.CurKai || r.Floor == model::kHojyoFloorCommon) MakeHojyoHandleMark(e, line);
        line = r.NextSelected;
    }
}

// The handle names the line in the element's place; the drag keeps the line's ends and its equation.
void PressHojyoEnd(editor::Editor& e, int16_t owner) {
    DraggedLineOf(e) = model::HojyoLineIndex{owner};
    const model::HojyoLineRecord* line = DraggedHojyoLine(e);
    editor::MakeGhostSegment(e, line != nullptr ? std::optional(EndsOf(*line)) : std::nullopt);
    if (line == nullptr) return;
    const std::array<model::Point, 2> ends = EndsOf(*line);
    e.handleDrag.pressed = {ends[0], ends[1]};
    // The equation is taken once, from the pressed ends, so rounding during the drag cannot
    // gradually turn the direction. The fourth value, a² + b², is the divisor of the projection
    // and is 0 when the ends coincide.
    const model::LineEquation l = model::LineCoefficients(ends[0], ends[1]);
    e.handleDrag.axis = {l.a, l.b, l.c, l.a * l.a + l.b * l.b};
}

// The end slides along the line on the foot of its grid point.
void SlideHojyoEnd(editor::Editor& e, float x, float y) {
    const std::array<double, 4>& a = e.handleDrag.axis;
    model::HojyoLineRecord* line = DraggedHojyoLine(e);
    // A line whose ends meet has no direction to slide along.
    if (a[3] == 0 || line == nullptr) return;
    const double gx = model::OnXGrid(e.plan.grid, x);
    const double gy = model::OnYGrid(e.plan.grid, y);
    // Foot of the perpendicular on ax + by + c = 0. Example: a = 1, b = -1, c = 0 and grid point
    // (100, 300) give (100 + 300) / 2 = 200 for both coordinates, so the end lands on (200, 200),
    // which need not be a grid point on other lines.
    const std::optional<model::Point> foot = editor::EditablePoint(
        platform::RoundHalfEven((a[1] * a[1] * gx - a[0] * a[1] * gy - a[0] * a[2]) / a[3]),
        platform::RoundHalfEven((a[0] * a[0] * gy - a[0] * a[1] * gx - a[1] * a[2]) / a[3]));
    if (!foot) return editor::RefuseHandleDrag(e);
    model::HojyoLineRecord& r = *line;
    // Vertex 0 is the first end; any other value moves the second.
    if (e.handleDrag.vertices[0] == 0) {
        r.X1 = foot->x;
        r.Y1 = foot->y;
    } else {
        r.X2 = foot->x;
        r.Y2 = foot->y;
    }
    // The record has changed in place, so its snapping entry has to follow before the next lookup.
    RefileDraggedHojyoLine(e);
    editor::MoveFirstGhostSegment(e, EndsOf(r));
}

// Restores only when the press stored both ends. The index is reset last because the lookup and
// the refiling read it.
void PutBackHojyoEnds(editor::Editor& e) {
    const std::vector<model::Point>& pressed = e.handleDrag.pressed;
    if (model::HojyoLineRecord* r = DraggedHojyoLine(e); r != nullptr && pressed.size() == 2) {
        r->X1 = pressed[0].x;
        r->Y1 = pressed[0].y;
        r->X2 = pressed[1].x;
        r->Y2 = pressed[1].y;
        RefileDraggedHojyoLine(e);
    }
    DraggedLineOf(e) = model::kNoHojyoLine;
}

// A line whose two ends were brought together goes, without a message.
void ReleaseHojyoEnd(editor::Editor& e) {
    model::HojyoTable& t = e.plan.hojyo;
    const model::HojyoLineIndex line = DraggedLineOf(e);
    // Forgotten before the early returns, so no way out leaves a line marked as dragged.
    DraggedLineOf(e) = model::kNoHojyoLine;
    if (line.value() < 0 || line.value() >= t.HojyoLineCount) return;
    const model::HojyoLineRecord& r = model::HojyoLineAt(t, line);
    // A record that is already free must not be freed a second time.
    if (r.Floor == model::kHojyoFloorFree) return;
    if (model::Distance({r.X1, r.Y1}, {r.X2, r.Y2}) == 0) model::FreeHojyoLine(t, line);
}

}  // namespace

void MakeHojyoHandleMark(editor::Editor& e, model::HojyoLineIndex line) {
    const std::vector<model::HojyoLineRecord>& lines = e.plan.hojyo.HojyoLines;
    if (line.value() < 0 || line.slot() >= lines.size()) return;
    const std::array<model::Point, 2> ends = EndsOf(lines[line.slot()]);
    // The line's index travels as the handle's tag and comes back as `owner` in PressHojyoEnd.
    editor::MakePointHandles(e, ends, line.value());
}

void AddHojyoHandles(editor::Plugins& plugins) {
    plugins.AddHandleArm({editor::EditorState::StateHojyoSelect, RemakeHojyoHandles, PressHojyoEnd,
                          SlideHojyoEnd, PutBackHojyoEnds, ReleaseHojyoEnd});
}

}  // namespace annotations
