// What the pointer shows in the select states: the name handle of the selected room under it, the
// selection rectangle on the unsnapped pointer, the side of a fitting being modified, the drag-move of
// the selection and the axis of a mirror copy.
#include <array>

#include "editor/canvas_arms.h"
#include "editor/handles/drag_move.h"
#include "editor/redraw/pointer_picks.h"
#include "editor/redraw/rubber_band.h"
#include "editor/selection/name_label.h"
#include "editor/services/fitting_inputs.h"
#include "platform/numbers.h"

namespace editor {
namespace {

using enum EditorState;

void HoverRoomName(Editor& e, const PointerEvent& event) {
    const model::ElementIndex room = PickSelectedRoom(e, event.x, event.y);
    if (room == model::kNoElement) return;
    const planview::OverlayLabel& label = e.view.Overlay().NameLabel;
    if (!label.Visible || platform::ParseNumberOr(label.Tag.c_str(), 0) != room.value())
        MakeRoomNameMark(e, room);
}

void StretchSelection(Editor& e, const PointerEvent& event, model::Point raw) {
    if (static_cast<double>(event.x) == e.SecondPoint.x && static_cast<double>(event.y) == e.SecondPoint.y)
        return;
    e.SecondPoint = raw;
    ShowRectShape(e, e.FirstPoint, e.SecondPoint);
}

void MoveSelect(Editor& e, const PointerEvent& event, const PointerPoints& points) {
    switch (e.CurStep) {
        case StepIdle:
            return HoverRoomName(e, event);
        case StepRectSelect:
            return StretchSelection(e, event, points.raw);
        case StepTateguModify:
            return e.services.fittingInputs->TrackModifiedSide(e, points.raw);
        case StepDragMove:
            return TrackDragMove(e, event);
        case StepMirrorAxis1:
            e.FirstPoint = points.snapped;
            ShowPointMark(e, e.FirstPoint);
            return;
        case StepMirrorAxis2:
            e.SecondPoint = points.snapped;
            SetLineEnd(e, 0, e.SecondPoint);
            return;
        default:
            return;
    }
}

constexpr std::array kSelectEchoes{
    MoveEcho{StateSelect, MoveSelect},     MoveEcho{StateRoomSelect, MoveSelect},
    MoveEcho{StateYaneSelect, MoveSelect}, MoveEcho{StateTateguSelect, MoveSelect},
    MoveEcho{StateKabeSelect, MoveSelect}, MoveEcho{StateGaikouSelect, MoveSelect},
    MoveEcho{StatePointMove, MoveSelect},  MoveEcho{StateHojyoSelect, MoveSelect},
};

}  // namespace

std::span<const MoveEcho> SelectEchoes() {
    return kSelectEchoes;
}

}  // namespace editor
