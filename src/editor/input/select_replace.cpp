/*
 * Ends the change of a fitting: the press first takes down the preview and its palette, then
 * either deletes the old element and has the new one made, or shows the old one again. Both ways
 * reset EditElement, so no later press acts on it.
 */
#include "editor/input/select_replace.h"

#include <string>

#include "editor/redraw/preview_drawing.h"
#include "editor/selection/element_delete.h"
#include "editor/services/fitting_inputs.h"
#include "model/element_chain.h"
#include "model/records/kind_record_types.h"
#include "model/records/kind_records.h"

namespace editor {
namespace {

bool HasEditElement(const Editor& e) {
    return model::IsElementSlot(e.plan, e.EditElement);
}

void ReplaceTategu(Editor& e) {
    // The old fitting goes first, so it is no longer in the plan when its successor is made.
    DeleteEditElement(e);
    e.services.fittingInputs->RemakeModified(e);
}

}  // namespace

void DeleteEditElement(Editor& e) {
    if (HasEditElement(e)) (void)DeleteElementOutOfGroup(e.plan, e.rows, e.EditElement);
    e.EditElement = model::kNoElement;
}

void RestoreEditElement(Editor& e) {
    // Clears the hidden bit alone and keeps the other flags.
    if (HasEditElement(e)) model::ElementAt(e.plan, e.EditElement).Flags &= ~model::FlagHidden;
    e.EditElement = model::kNoElement;
    DrawZumen(e);
}

void PressTateguModify(Editor& e, const PointerEvent& event) {
    e.view.Overlay().LineShape[0].Visible = false;
    e.CurStep = StepIdle;
    e.services.fittingInputs->CloseModifyPalette(e);
    HidePreview(e);
    e.view.PlanCanvas().SetDrawMode(platform::RasterOp::CopyPen);
    if (event.button == MouseButton::Left) return ReplaceTategu(e);
    RestoreEditElement(e);
}

}  // namespace editor
