// The presses that lay the exterior part chosen in the exterior palette along a base line of two
// presses, and the Ctrl + right press that picks a fitting whose sill level becomes the palette's "GL+".
#include <array>

#include "editor/redraw/preview_drawing.h"
#include "editor/selection/snapping.h"
#include "elements/placed_parts/bihin_preview.h"
#include "elements/placed_parts/fixture_arms.h"
#include "elements/placed_parts/fixtures_run.h"
#include "elements/placed_parts/gaikou_palette.h"
#include "model/element_store.h"
#include "model/floor_levels.h"
#include "model/records/kind_records.h"

namespace fixtures {
namespace {

using editor::Editor;
using editor::MouseButton;
using editor::PointerEvent;
using editor::PressArm;
using editor::StepBit;
using enum editor::EditorState;
using enum editor::EditStep;

constexpr int16_t kGaikouBaseLine = 1;
constexpr int16_t kGaikouFittingPick = 2;
constexpr int16_t kGaikouMaking = 3;  // no redraw draws a preview while the part is made

bool PartChosen(Editor& e) {
    return !RunOf(e).CurGaikouPart.ModelFile.empty();
}

void ShowPartPreview(Editor& e, model::Point p, model::Point q) {
    ShowPreview(e, StepBit(StepIdle) | StepBit(kGaikouBaseLine), GaikouPreviewDrawing(e, p, q));
    e.view.Refresh();
}

void MakeGaikouPart(Editor& e) {
    const model::ElementIndex made = model::NewElement(e.plan, model::LayerGaikou);
    if (made == model::kNoElement) return;
    model::PlanElement& el = e.plan.elements.At(made);
    el.Flags = model::KindCode(model::KindGaikouPart);
    el.SubType = 0;
    el.Count = 2;
    e.plan.elements.WritePoints(made) = model::PointList{e.FirstPoint, e.SecondPoint};
    const model::RecordIndex record = model::NewGaikouPartRecord(e.plan, made);
    el.KindIndex = record;
    model::GaikouPartRecord& r = e.plan.records.GaikouPartRecords[record];
    r = RunOf(e).CurGaikouPart;
    r.Owner = made;
    r.ReplacedMark = -1;
    // The new element has no property-sheet rows of its own, whatever the template says.
    r.HasSheet = 0;
    e.view.UndoPoint();
    model::RecordLastInput(e.LastInput, made);
    DrawZumen(e);
}

void PressStart(Editor& e, const PointerEvent& event) {
    if (!PartChosen(e)) return;
    if (event.button == MouseButton::Left) {
        HidePreview(e);
        e.CurStep = kGaikouBaseLine;
        e.FirstPoint = SnapPoint(e, event.x, event.y);
        e.SecondPoint = e.FirstPoint;
        ShowPartPreview(e, e.FirstPoint, e.SecondPoint);
    } else if (event.button == MouseButton::Right && event.modifiers.ctrl) {
        HidePreview(e);
        e.view.Refresh();
        e.CurStep = kGaikouFittingPick;
    }
}

void PressEnd(Editor& e, const PointerEvent& event) {
    e.CurStep = kGaikouMaking;
    HidePreview(e);
    if (event.button == MouseButton::Left && e.SecondPoint != e.FirstPoint) {
        MakeGaikouPart(e);
        // Also when no element could be made: the next part is chosen again.
        GaikouPaletteOf(e.windows).SelClear();
        RunOf(e).CurGaikouPart.ModelFile.clear();
    }
    e.CurStep = StepIdle;
    e.SecondPoint = e.FirstPoint;
    ShowPartPreview(e, e.FirstPoint, e.SecondPoint);
}

// The lower edge of the fitting above the ground: its top less its height, on the floor's level.
void PressFittingPick(Editor& e, const PointerEvent& event) {
    if (event.button == MouseButton::Left && e.plan.elements.Holds(e.EditElement)) {
        const model::PlanElement& fitting = e.plan.elements.At(e.EditElement);
        if (fitting.Kind() == model::KindTategu) {
            const model::TateguRecord& t = e.plan.records.TateguRecords[fitting.KindIndex];
            GaikouPaletteOf(e.windows).SetGLHeight(t.Uwaba - t.Height +
                                                   model::GetKaiFloorLevel(e.plan, e.CurKai));
        }
    }
    e.EditElement = model::kNoElement;
    e.CurStep = StepIdle;
    ShowPartPreview(e, e.FirstPoint, e.FirstPoint);
}

void PressGaikouInput(Editor& e, const PointerEvent& event) {
    switch (e.CurStep) {
        case StepIdle:
            return PressStart(e, event);
        case kGaikouBaseLine:
            return PressEnd(e, event);
        case kGaikouFittingPick:
            return PressFittingPick(e, event);
        default:
            return;
    }
}

constexpr std::array kGaikouPartPresses{
    PressArm{StateGaikouInput, PressGaikouInput},
};

}  // namespace

std::span<const PressArm> GaikouPartPresses() {
    return kGaikouPartPresses;
}

}  // namespace fixtures
