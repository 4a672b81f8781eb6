#pragma once
// The fitting input and its palette as the command change and the select states reach them through
// the registry.
#include "editor/services/fitting_inputs.h"

namespace fittings {

class PlanFittingInputs final : public editor::FittingInputs {
  public:
    int16_t InputMode(const editor::Editor& e) override;
    void TrackModifiedSide(editor::Editor& e, model::Point r) override;
    void RemakeModified(editor::Editor& e) override;
    void ReopenInputPalette(editor::Editor& e) override;
    void CloseModifyPalette(editor::Editor& e) override;
};

}  // namespace fittings
