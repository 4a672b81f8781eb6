#include "elements/fittings/plan_fitting_inputs.h"

#include "elements/fittings/tategu_modify.h"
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

}  // namespace fittings
