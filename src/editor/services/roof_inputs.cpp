/*
 * Gives the roof calls their answers for a plan without roofs, and one shared object that callers
 * reach through NoRoofInputs.
 */
#include "editor/services/roof_inputs.h"

#include "editor/editor.h"

namespace editor {

void RoofInputs::MakeYaneOneFace(Editor&, const YaneOneFace&) {}

model::ElementIndex RoofInputs::FindYaneFaceAt(const Editor&, model::Point, model::FloorIndex) {
    return model::kNoElement;
}

void RoofInputs::ApplyPendingYane(Editor& e) {
    // The one default with an effect: the loaded element is dropped even though no values are
    // applied, so it does not stay pending.
    e.EditElement = model::kNoElement;
}
void RoofInputs::mnuNokiChange_Click(Editor&) {}
void RoofInputs::CmdChangeYane(Editor&) {}
void RoofInputs::RereadFloorValues(Editor&) {}
void RoofInputs::EndNokiChange(Editor&) {}

RoofInputs& NoRoofInputs() {
    static RoofInputs none;
    return none;
}

}  // namespace editor
