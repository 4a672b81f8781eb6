#pragma once
// The designation labels as the plan window places them: the catalogue the program lends, the plan
// canvas's text measure at its zoom, the wall thickness of the run.
#include "editor/services/fitting_labels.h"

namespace fittings {

class PlanTateguLabels final : public editor::FittingLabels {
  public:
    void UpdateTateguKosyou(editor::Editor& e, model::ElementIndex element, bool placeOnlyInOneRoom) override;
};

}  // namespace fittings
