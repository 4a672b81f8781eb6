/*
 * Turns a list entry N into the scale 1/N, so 100 gives 0.01, stores it for the job and for a
 * current layer the table holds, then redraws.
 */
#include "sheet/editor/sheet_scale_list.h"

#include "model/sheet_layer_slots.h"
#include "sheet/editor/sheet_redraw.h"

namespace sheet_editor {

platform::Status SelectScaleEntry(SheetWindow& w, int32_t denominator) {
    if (denominator <= 0) return {};
    const float scale = 1.0f / static_cast<float>(denominator);
    w.state.job.SheetScale = scale;
    const model::SheetLayerIndex current = model::GetCurSheetLayer(w.plan.sheet);
    if (w.plan.sheet.LayerTable.Holds(current)) w.plan.sheet.LayerTable.At(current).Scale = scale;
    return AllDraw(w);
}

}  // namespace sheet_editor
