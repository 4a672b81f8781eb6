// What the pointer shows in the wall-finish pick: a section of the floor outline, or, near a segment
// already there, that segment highlighted as the one under edit (except near its ends). Leaving the
// state takes the highlight away.
#include <array>
#include <span>

#include "editor/canvas_arms.h"
#include "editor/plugins.h"
#include "editor/redraw/pointer_picks.h"
#include "editor/redraw/rubber_band.h"
#include "editor/selection/selection.h"
#include "editor/selection/selection_clear.h"
#include "editor/selection/snapping.h"
#include "elements/walls/wall_presses.h"
#include "model/element_chain.h"
#include "model/geometry/polygon_helpers.h"
#include "platform/numbers.h"

namespace walls {
namespace {
namespace finish_echo {  // apart from the namesakes of the wall-finish presses

using editor::EdgeFoot;
using editor::Editor;
using editor::EditorState;
using editor::HandleMarks;
using editor::PointerEvent;
using editor::PointerPoints;
using editor::StepIdle;

constexpr int16_t kHookSegmentSubType = 1;

bool IsWallSpecSegment(const Editor& e, model::ElementIndex w) {
    if (!model::IsElementSlot(e.plan, w)) return false;
    const model::PlanElement& el = model::ElementAt(e.plan, w);
    return el.Kind() == model::KindKabe && el.SubType == kHookSegmentSubType;
}

// Highlights the wall-finish segment, or takes the highlight away for kNoElement.
void DrawKabesiyouHenkouSelect(Editor& e, model::ElementIndex element) {
    if (element == e.EditElement) return;
    if (IsWallSpecSegment(e, e.EditElement)) {
        ClearAllSelect(e);
        e.EditElement = model::kNoElement;
        if (!IsWallSpecSegment(e, element)) DrawZumen(e);
    }
    // Away from every segment nothing is under edit.
    if (!IsWallSpecSegment(e, element)) {
        e.EditElement = model::kNoElement;
        return;
    }
    e.EditElement = element;
    SetSelect(e, element, HandleMarks::None);
    e.view.Refresh();
}

int16_t EdgeOutlineTolerance(const Editor& e) {
    return static_cast<int16_t>(platform::RoundHalfEven(e.plan.grid.SnapStep / 2));
}

void MoveKabeAttr(Editor& e, const PointerEvent& event, const PointerPoints& points) {
    const model::ElementIndex wall = PickKabeSiyouSegment(e, points.raw);
    DrawKabesiyouHenkouSelect(e, wall);
    switch (e.CurStep) {
        case StepIdle:
            // A segment under the pointer is picked as it is; no new section starts there.
            if (wall != model::kNoElement) {
                e.view.Overlay().rectShape.Visible = false;
                return;
            }
            return MarkFirstPointOnEdge(
                e, NearestOutlineEdge(e, points.raw, event.x, event.y, EdgeOutlineTolerance(e)));
        case 1: {
            if (wall != model::kNoElement) return;
            const EdgeFoot foot =
                NearestOutlineEdge(e, points.raw, event.x, event.y, EdgeOutlineTolerance(e));
            if (foot.element == model::kNoElement) return;
            e.SecondPoint = SnapPoint(e, foot.x, foot.y);
            // Only a section along one edge of the outline can take a finish.
            const std::span<const model::Point> outline =
                ElementVertices(model::ElementAt(e.plan, foot.element));
            if (model::CheckLineOnPolygon(outline, e.FirstPoint, e.SecondPoint) != model::LineOnPolygonEdge)
                return;
            SetLineEnd(e, 0, e.SecondPoint);
            e.view.Overlay().LineShape[0].Visible = true;
            ShowPointMark(e, e.SecondPoint);
            return;
        }
        default:
            return;
    }
}

void CleanUpKabeAttr(Editor& e, EditorState) {
    DrawKabesiyouHenkouSelect(e, model::kNoElement);
}

}  // namespace finish_echo
}  // namespace

void AddKabeAttrEcho(editor::Plugins& plugins) {
    plugins.AddEcho({editor::EditorState::StateKabeAttr, finish_echo::MoveKabeAttr});
    plugins.AddCancel({editor::EditorState::StateKabeAttr, finish_echo::CleanUpKabeAttr});
}

}  // namespace walls
