/*
 * Neutral answers for fitting input: mode 0, and calls that leave the editor unchanged, given by
 * one shared stateless instance.
 */
#include "editor/services/fitting_inputs.h"

namespace editor {

int16_t FittingInputs::InputMode(const Editor&) {
    return 0;
}
void FittingInputs::TrackModifiedSide(Editor&, model::Point) {}
void FittingInputs::RemakeModified(Editor&) {}
void FittingInputs::ReopenInputPalette(Editor&) {}
void FittingInputs::CloseModifyPalette(Editor&) {}

FittingInputs& NoFittingInputs() {
    static FittingInputs none;
    return none;
}

}  // namespace editor
