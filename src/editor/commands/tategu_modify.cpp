/*
 * Starts the change of a picked fitting by loading its points, side and record into the input
 * fields, hiding it and drawing a preview instead. The checks come before the first assignment, so
 * a refused fitting changes nothing.
 */
#include "editor/commands/tategu_modify.h"

#include "editor/input/tategu_side.h"
#include "editor/palettes/tategu_palette.h"
#include "editor/redraw/overlay_upkeep.h"
#include "model/element_chain.h"
#include "model/floor_levels.h"

namespace editor {

void ModifyTategu(Editor& e) {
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
    e.TateguSide = el.SubType;
    e.CurTategu = e.plan.records.TateguRecords[el.KindIndex];
    e.EditElement = f;
    // Set before DrawZumen, so that the plan is redrawn without the original and the preview can
    // take its place.
    el.Flags = static_cast<int16_t>(el.Flags | model::FlagHidden);
    palette.SetupModifyTategu();
    DisposeHandleMark(e.view.Overlay());
    DrawZumen(e);
    // Tells the clean-up of the select states to show EditElement again if they are left.
    e.CurStep = StepTateguModify;
    e.view.PlanCanvas().SetDrawWidth(1);
    ShowTateguSidePreview(e);
    e.view.Refresh();
}

}  // namespace editor
