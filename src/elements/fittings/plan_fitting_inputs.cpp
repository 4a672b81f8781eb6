/*
 * Forwards the editor's requests about fittings to the free functions and the palette of the
 * editor's windows. It holds no state, so each call finds the palette afresh through e.windows.
 */
#include "elements/fittings/plan_fitting_inputs.h"

#include "elements/fittings/tategu_modify.h"
#include "elements/fittings/tategu_palette.h"
#include "elements/fittings/tategu_settings.h"
#include "elements/fittings/tategu_side.h"

namespace fittings {

int16_t PlanFittingInputs::InputMode(const editor::Editor& e) {
    return GetTateguInputMode(e);
}

void PlanFittingInputs::TrackModifiedSide(editor::Editor& e, model::Point r) {
    TrackTateguSide(e, r);
}

void PlanFittingInputs::RemakeModified(editor::Editor& e) {
    RemakeTategu(e);
}

// Both locks and the modify mode are cleared before the input mode is set, so nothing of a
// modification carries over into fresh input.
void PlanFittingInputs::ReopenInputPalette(editor::Editor& e) {
    TateguPalette& palette = TateguPaletteOf(e.windows);
    palette.Show();
    palette.LockSize(false);
    palette.LockPanel(false);
    palette.SetModifyMode(false);
    palette.InputMode(GetTateguInputMode(e));
}

// The modify mode stays as it is here; ReopenInputPalette is what turns it off.
void PlanFittingInputs::CloseModifyPalette(editor::Editor& e) {
    TateguPalette& palette = TateguPaletteOf(e.windows);
    palette.Hide();
    palette.LockSize(false);
    palette.LockPanel(false);
}

}  // namespace fittings
