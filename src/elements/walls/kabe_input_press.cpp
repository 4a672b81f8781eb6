// The presses of the wall input: a first press fixes the start under a yellow rubber band, a second
// makes one wall line of the palette's type and height from the start to the end the pointer last
// reached. Walls are not chained: every segment takes two presses.
#include <array>

#include "editor/redraw/rubber_band.h"
#include "editor/selection/snapping.h"
#include "editor/services/wall_inputs.h"
#include "elements/walls/kabe_line.h"
#include "elements/walls/wall_presses.h"
#include "model/geometry/geometry.h"
#include "model/last_input.h"

namespace walls {
namespace {

using editor::Editor;
using editor::kRubberYellow;
using editor::MouseButton;
using editor::PointerEvent;
using editor::PressArm;
using editor::StepIdle;
using editor::WallInputs;
using enum editor::EditorState;

constexpr int16_t kRubberWidth = 3;

void HideRubber(Editor& e) {
    if (!e.view.Overlay().LineShape.empty()) e.view.Overlay().LineShape[0].Visible = false;
}

void PressKabe(Editor& e, const PointerEvent& event) {
    if (e.CurStep == StepIdle) {
        if (event.button != MouseButton::Left) return;
        HideRubber(e);
        e.FirstPoint = SnapPoint(e, event.x, event.y);
        e.SecondPoint = e.FirstPoint;
        LoadLineShape(e, 0, kRubberWidth, platform::LineStyle::Solid, platform::RasterOp::XorPen,
                      kRubberYellow);
        SetLineShape(e, 0, e.FirstPoint, e.FirstPoint);
        e.view.Overlay().rectShape.Visible = false;
        e.view.Overlay().LineShape[0].Visible = true;
        e.CurStep = 1;
        return;
    }
    e.CurStep = StepIdle;
    HideRubber(e);
    if (event.button != MouseButton::Left || !(model::Distance(e.FirstPoint, e.SecondPoint) > 0.001)) return;
    WallInputs& inputs = WallInputsOf(e);
    const int16_t type = inputs.GetType();
    const int32_t height = inputs.GetKabeHeight();
    const model::ElementIndex w =
        AddKabeLine(e.plan, inputs, {e.CurKai, e.FirstPoint, e.SecondPoint, type, height});
    if (w == model::kNoElement) return;
    e.plan.records.KabeRecords[e.plan.elements.At(w).KindIndex].Height2 =
        height;  // the second height: the height given at creation
    e.view.UndoPoint();
    model::RecordLastInput(e.LastInput, w);
    DrawZumen(e);
}

constexpr std::array kKabeInputPresses{PressArm{StateKabeInput, PressKabe}};

}  // namespace

std::span<const editor::PressArm> KabeInputPresses() {
    return kKabeInputPresses;
}

}  // namespace walls
