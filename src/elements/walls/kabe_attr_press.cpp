// The presses of the wall-finish pick: two presses on one edge of the floor outline make a
// wall-finish segment with its own default sheets; a press on a highlighted segment asks
// whether to delete it. Making or deleting one is a step of the undo history.
#include <array>

#include "editor/element_access.h"
#include "editor/redraw/pointer_picks.h"
#include "editor/redraw/rubber_band.h"
#include "editor/selection/element_delete.h"
#include "editor/selection/snapping.h"
#include "editor/services/wall_inputs.h"
#include "elements/walls/wall_presses.h"
#include "model/element_chain.h"
#include "model/floor_levels.h"
#include "model/geometry/geometry.h"
#include "model/geometry/polygon_helpers.h"
#include "model/last_input.h"
#include "model/records/kabe_types.h"
#include "model/records/kind_records.h"
#include "platform/numbers.h"

namespace walls {
namespace {

using editor::DeleteElementOutOfGroup;
using editor::EdgeFoot;
using editor::Editor;
using editor::kRubberYellow;
using editor::MouseButton;
using editor::PointerEvent;
using editor::PressArm;
using editor::StepIdle;
using editor::WallInputs;
using enum editor::EditorState;

constexpr int16_t kSegmentSubType = 1;
constexpr int16_t kSheetItem = 3;
constexpr int16_t kSubSheetItem = 4;

// Tests the button as a bit mask, so a value that combines several buttons matches each of them.
bool Has(const PointerEvent& event, MouseButton button) {
    return (static_cast<int16_t>(event.button) & static_cast<int16_t>(button)) != 0;
}

planview::OverlayLine& Rubber(Editor& e) {
    return e.view.Overlay().LineShape[0];
}

// The slot test comes first because ElementAt needs a valid index. SubType tells a finish segment
// from the wall lines of AddKabeLine, which share the kind but carry SubType 0.
bool IsSegment(const Editor& e, model::ElementIndex w) {
    if (!model::IsElementSlot(e.plan, w)) return false;
    const model::PlanElement& el = model::ElementAt(e.plan, w);
    return el.Kind() == model::KindKabe && el.SubType == kSegmentSubType;
}

// The highlighted segment alone goes, whatever else is selected; the deletion is a step of the undo
// history, so that its estimation rows come back with it.
void AskDelete(Editor& e) {
    if (!IsSegment(e, e.EditElement)) return;
    if (e.app.prompt.Message("削除しますか?", platform::PromptIcon::Warning,
                             platform::PromptButtons::YesNo) != platform::PromptAnswer::Yes)
        return;
    // The index is copied before the highlight is cleared, so EditElement does not go on naming an
    // element that has been deleted.
    const model::ElementIndex w = e.EditElement;
    e.EditElement = model::kNoElement;
    (void)DeleteElementOutOfGroup(e.plan, e.rows, w);
    e.view.UndoPoint();
    DrawZumen(e);
}

// Half a snap step: a step of 100 lets the press lie up to 50 from the outline.
int16_t OutlineTolerance(const Editor& e) {
    return static_cast<int16_t>(platform::RoundHalfEven(e.plan.grid.SnapStep / 2));
}

EdgeFoot OutlineEdgeAt(const Editor& e, const PointerEvent& event) {
    const model::Point r{static_cast<int32_t>(event.x), static_cast<int32_t>(event.y)};
    return NearestOutlineEdge(e, r, event.x, event.y, OutlineTolerance(e));
}

void MakeSegment(Editor& e, model::ElementIndex outline) {
    const model::ElementIndex w = model::NewElement(e.plan, model::KaiToGaisyuLayer(e.CurKai));
    // With no element made there is nothing to undo, so the pick goes back to idle without a
    // history step.
    if (w == model::kNoElement) {
        e.CurStep = StepIdle;
        return;
    }
    model::PlanElement& el = e.plan.elements.At(w);
    el.Flags = model::KindCode(model::KindKabe);
    el.SubType = kSegmentSubType;
    el.Count = 2;
    e.plan.elements.WritePoints(w) = {e.FirstPoint, e.SecondPoint};
    el.KindIndex = model::NewKabeRecord(e.plan);
    model::KabeRecord& r = e.plan.records.KabeRecords[el.KindIndex];
    WallInputs& inputs = WallInputsOf(e);
    // Element and record refer to each other: KindIndex leads to the record, Owner leads back.
    r.Owner = w;
    r.Type = model::KabeTypeSiyou;
    r.Height = model::GetKaiHeight(e.plan, e.CurKai);
    r.Sheet = inputs.OtherDefaultSheet(kSheetItem);
    r.SubSheet = inputs.OtherDefaultSheet(kSubSheetItem);
    static_cast<void>(outline);
    // The history step is taken once points, record and sheets are all filled in, so it holds the
    // whole segment.
    e.view.UndoPoint();
    model::RecordLastInput(e.LastInput, w);
    DrawZumen(e);
    e.CurStep = StepIdle;
}

void PressKabeAttr(Editor& e, const PointerEvent& event) {
    if (e.CurStep == StepIdle) {
        if (!Has(event, MouseButton::Left)) return;
        // A highlighted segment takes the press before any new start, so a segment cannot be begun
        // on top of one.
        if (e.EditElement != model::kNoElement) return AskDelete(e);
        // The raw pointer position is tested against the outline; only an accepted press is
        // snapped and stored.
        if (OutlineEdgeAt(e, event).element == model::kNoElement) return;
        e.FirstPoint = SnapPoint(e, event.x, event.y);
        LoadLineShape(e, 0, 2, platform::LineStyle::Solid, platform::RasterOp::CopyPen, kRubberYellow);
        SetLineShape(e, 0, e.FirstPoint, e.FirstPoint);
        Rubber(e).Visible = true;
        e.CurStep = 1;
        return;
    }
    Rubber(e).Visible = false;
    if (!Has(event, MouseButton::Left)) {
        // The right button drops the first point by returning to idle. Any other non-left button
        // leaves the step as it is.
        if (Has(event, MouseButton::Right)) e.CurStep = StepIdle;
        return;
    }
    // Deleting between the two presses keeps FirstPoint and CurStep, so the rubber band is shown
    // again and the segment can still be finished, whatever the answer to the prompt was.
    if (e.EditElement != model::kNoElement) {
        AskDelete(e);
        Rubber(e).Visible = true;
        return;
    }
    const EdgeFoot foot = OutlineEdgeAt(e, event);
    if (foot.element == model::kNoElement) return;
    e.SecondPoint = SnapPoint(e, event.x, event.y);
    const auto outline = ElementVertices(model::ElementAt(e.plan, foot.element));
    // Both snapped points must lie on one edge of the outline found under this second press, which
    // also rejects a first point set on another outline. The distance test refuses two presses on
    // the same point. A refusal leaves CurStep at 1, so the end can be pressed again.
    if (model::CheckLineOnPolygon(outline, e.FirstPoint, e.SecondPoint) != model::LineOnPolygonEdge ||
        !(model::Distance(e.FirstPoint, e.SecondPoint) > 0))
        return;
    MakeSegment(e, foot.element);
}

constexpr std::array kKabeAttrPresses{PressArm{StateKabeAttr, PressKabeAttr}};

}  // namespace

std::span<const editor::PressArm> KabeAttrPresses() {
    return kKabeAttrPresses;
}

}  // namespace walls
