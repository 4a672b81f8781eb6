/*
 * Opens a placed fitting for change and makes the changed one anew. ModifyTategu loads its ends,
 * side and record into the same input state that MakeTategu reads, so RemakeTategu only has to add
 * the palette's options and build from there.
 */
#include "elements/fittings/tategu_modify.h"

#include "editor/selection/overlay_upkeep.h"
#include "elements/fittings/fittings_run.h"
#include "elements/fittings/tategu_maker.h"
#include "elements/fittings/tategu_palette.h"
#include "elements/fittings/tategu_side.h"
#include "model/element_chain.h"
#include "model/floor_levels.h"
#include "planview/draw_element.h"

namespace fittings {

using editor::DisposeHandleMark;
using editor::DrawZumen;
using editor::SideWindow;

void ModifyTategu(editor::Editor& e) {
    const model::ElementIndex f = e.plan.elements.PickHeads[model::KaiToTateguLayer(e.CurKai)].Head;
    if (!e.plan.elements.Holds(f)) return;
    model::PlanElement& el = e.plan.elements.At(f);
    if (el.Kind() != model::KindTategu || el.Points.size() < 2 ||
        !e.plan.records.TateguRecords.Holds(el.KindIndex))
        return;
    e.FirstPoint = el.Points[0];
    e.SecondPoint = el.Points[1];
    e.windows.Dock(SideWindow::TateguSelectForm);
    TateguPalette& palette = TateguPaletteOf(e.windows);
    palette.Show();
    RunOf(e).TateguSide = el.SubType;
    // A copy, so changes to the entered settings leave the placed record alone.
    RunOf(e).CurTategu = e.plan.records.TateguRecords[el.KindIndex];
    e.EditElement = f;
    // Hidden before the redraw below, or the old symbol would stay under the preview. The bit is
    // or-ed in because Flags also holds the kind code.
    el.Flags = static_cast<int16_t>(el.Flags | model::FlagHidden);
    palette.SetupModifyTategu();
    DisposeHandleMark(e.view.Overlay());
    DrawZumen(e);
    e.CurStep = editor::StepTateguModify;
    e.view.PlanCanvas().SetDrawWidth(1);
    ShowTateguSidePreview(e);
    e.view.Refresh();
}

void RemakeTategu(editor::Editor& e) {
    TakePaletteOptions(e);
    const model::ElementIndex element = MakeTategu(e);
    // With no new element there is nothing to draw and no undo point is set.
    if (element == model::kNoElement) return;
    planview::DrawElement(e.view.PlanContext(), e.plan, element, planview::GroupDraw::WholeGroup);
    e.view.UndoPoint();
    e.view.Refresh();
}

}  // namespace fittings
