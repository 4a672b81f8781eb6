// The presses that place a fixture, the compass or a symbol along a base line of two presses: the
// first fixes the insertion point, the second the direction. A fixture or symbol is placed once per
// choice in its palette; the compass stays chosen and each new one replaces the one before.
#include <array>
#include <vector>

#include "editor/redraw/preview_drawing.h"
#include "editor/selection/hit_tests.h"
#include "editor/selection/selection.h"
#include "editor/selection/selection_lists.h"
#include "editor/selection/snapping.h"
#include "editor/services/fixture_inputs.h"
#include "elements/placed_parts/bihin_palette.h"
#include "elements/placed_parts/bihin_preview.h"
#include "elements/placed_parts/fixture_arms.h"
#include "elements/placed_parts/fixtures_run.h"
#include "elements/placed_parts/gaikou_palette.h"
#include "model/element_store.h"
#include "model/records/bihin_table.h"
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

constexpr int16_t kBihinMaking = 3;  // no redraw draws a preview while the element is made

constexpr uint32_t BihinPreviewSteps() {
    return StepBit(StepIdle) | StepBit(1);
}

void ShowBihinPreview(Editor& e, model::Point p, model::Point q) {
    ShowPreview(e, BihinPreviewSteps(), BihinPreviewDrawing(e, p, q));
    e.view.Refresh();
}

model::LayerIndex BihinLayerOf(const Editor& e) {
    return e.CurState == StateBihinInput ? GetRoomType(e) : model::LayerGaikou;
}

// Every compass of the exterior layer goes, and nothing else: other elements selected there stay.
void DeleteCompasses(Editor& e) {
    const int16_t code = RunOf(e).CurBihinCode;
    std::vector<model::ElementIndex> found;
    for (model::ElementIndex i = editor::FindKindElement(e.plan, model::LayerGaikou, model::KindBihin, code);
         i != model::kNoElement;
         i = editor::FindNextKindElement(e.plan, e.plan.elements.At(i).LayerNext, model::KindBihin, code))
        found.push_back(i);
    for (model::ElementIndex i : found) {
        if (editor::IsSelected(e.plan.elements.At(i)))
            editor::DeatchDataFromSelectLink(e.plan, model::LayerGaikou, i);
        // A row that cannot be deleted leaves the compass gone all the same; nothing is left to retry.
        static_cast<void>(model::DeleteElement(e.plan, e.rows, i));
    }
}

bool KeepsChosenSize(Editor& e) {
    return model::GetBihinName(e.plan, RunOf(e).CurBihinCode).starts_with("汎用") ||
           e.app.heimen.BihinSizeModify != 0;
}

void MakeBihinElement(Editor& e) {
    const model::ElementIndex made = model::NewElement(e.plan, BihinLayerOf(e));
    if (made == model::kNoElement) return;
    const FixturesRun& run = RunOf(e);
    const model::RecordIndex record = model::NewBihinPlaceRecord(e.plan);
    model::PlanElement& el = e.plan.elements.At(made);
    el.Flags = model::KindCode(model::KindBihin);
    el.SubType = run.CurBihinCode;
    el.KindIndex = record;
    el.Count = 2;
    e.plan.elements.WritePoints(made) = model::PointList{e.FirstPoint, e.SecondPoint};
    model::BihinPlaceRecord& r = e.plan.records.BihinPlaceRecords[record];
    r.Owner = made;
    r.SheetId = e.services.fixtures->BihinDefaultSheet(run.CurBihinCode);
    const bool keep = KeepsChosenSize(e);
    r.Width = keep ? run.CurBihinWidth : 0;
    r.Depth = keep ? run.CurBihinDepth : 0;
    model::ChangeBihinUseCount(e.plan, run.CurBihinCode, model::BihinUse::Add);
    e.view.UndoPoint();
    model::RecordLastInput(e.LastInput, made);
    DrawZumen(e);
}

// What stays chosen once a base line was used: only the compass.
void ClearChoice(Editor& e) {
    if (e.CurState == StateSymbol) {
        GaikouPaletteOf(e.windows).SelClear();
        RunOf(e).CurBihinCode = -1;
    } else if (e.CurState == StateBihinInput) {
        BihinPaletteOf(e.windows).SelClear();
        RunOf(e).CurBihinCode = -1;
    }
}

void PressBihin(Editor& e, const PointerEvent& event) {
    if (RunOf(e).CurBihinCode == -1) return;
    if (e.CurStep == StepIdle) {
        if (event.button != MouseButton::Left) return;
        HidePreview(e);
        e.CurStep = 1;
        e.FirstPoint = SnapPoint(e, event.x, event.y);
        e.SecondPoint = e.FirstPoint;
        ShowBihinPreview(e, e.FirstPoint, e.SecondPoint);
        return;
    }
    if (e.CurStep != 1) return;
    e.CurStep = kBihinMaking;
    HidePreview(e);
    if (event.button == MouseButton::Left && e.SecondPoint != e.FirstPoint) {
        if (e.CurState == StateHoui) DeleteCompasses(e);
        MakeBihinElement(e);
        ClearChoice(e);
    }
    e.CurStep = StepIdle;
    e.SecondPoint = e.FirstPoint;
    ShowBihinPreview(e, e.FirstPoint, e.FirstPoint);
}

constexpr std::array kBihinPresses{
    PressArm{StateBihinInput, PressBihin},
    PressArm{StateHoui, PressBihin},
    PressArm{StateSymbol, PressBihin},
};

}  // namespace

std::span<const PressArm> BihinPresses() {
    return kBihinPresses;
}

}  // namespace fixtures
