// The presses that place a fixture, the compass or a symbol along a base line of two presses: the
// first fixes the insertion point, the second the direction. A fixture or symbol is placed once per
// choice in its palette; the compass stays chosen and each new one replaces the one before.
#include <array>
#include <vector>

#include "editor/input/canvas_arms.h"
#include "editor/input/snapping.h"
#include "editor/palettes/bihin_palette.h"
#include "editor/palettes/gaikou_palette.h"
#include "editor/redraw/preview_drawing.h"
#include "editor/redraw/rubber_band.h"
#include "editor/selection/hit_tests.h"
#include "editor/selection/selection.h"
#include "editor/selection/selection_lists.h"
#include "model/element_store.h"
#include "model/records/bihin_table.h"
#include "model/records/kind_records.h"

namespace editor {
namespace {

using enum EditorState;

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
    std::vector<model::ElementIndex> found;
    for (model::ElementIndex i =
             FindKindElement(e.plan, model::LayerGaikou, model::KindBihin, e.CurBihinCode);
         i != model::kNoElement;
         i = FindNextKindElement(e.plan, e.plan.elements.At(i).LayerNext, model::KindBihin, e.CurBihinCode))
        found.push_back(i);
    for (model::ElementIndex i : found) {
        if (IsSelected(e.plan.elements.At(i))) DeatchDataFromSelectLink(e.plan, model::LayerGaikou, i);
        // A row that cannot be deleted leaves the compass gone all the same; nothing is left to retry.
        static_cast<void>(model::DeleteElement(e.plan, e.rows, i));
    }
}

bool KeepsChosenSize(const Editor& e) {
    return model::GetBihinName(e.plan, e.CurBihinCode).starts_with("汎用") ||
           e.app.heimen.BihinSizeModify != 0;
}

void MakeBihinElement(Editor& e) {
    const model::ElementIndex made = model::NewElement(e.plan, BihinLayerOf(e));
    if (made == model::kNoElement) return;
    const model::RecordIndex record = model::NewBihinPlaceRecord(e.plan);
    model::PlanElement& el = e.plan.elements.At(made);
    el.Flags = model::KindCode(model::KindBihin);
    el.SubType = e.CurBihinCode;
    el.KindIndex = record;
    el.Count = 2;
    e.plan.elements.WritePoints(made) = model::PointList{e.FirstPoint, e.SecondPoint};
    model::BihinPlaceRecord& r = e.plan.records.BihinPlaceRecords[record];
    r.Owner = made;
    r.SheetId = e.services.fixtures->BihinDefaultSheet(e.CurBihinCode);
    const bool keep = KeepsChosenSize(e);
    r.Width = keep ? e.CurBihinWidth : 0;
    r.Depth = keep ? e.CurBihinDepth : 0;
    model::ChangeBihinUseCount(e.plan, e.CurBihinCode, model::BihinUse::Add);
    e.view.UndoPoint();
    model::RecordLastInput(e.LastInput, made);
    DrawZumen(e);
}

// What stays chosen once a base line was used: only the compass.
void ClearChoice(Editor& e) {
    if (e.CurState == StateSymbol) {
        GaikouPaletteOf(e.windows).SelClear();
        e.CurBihinCode = -1;
    } else if (e.CurState == StateBihinInput) {
        BihinPaletteOf(e.windows).SelClear();
        e.CurBihinCode = -1;
    }
}

void PressBihin(Editor& e, const PointerEvent& event) {
    if (e.CurBihinCode == -1) return;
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

}  // namespace editor
