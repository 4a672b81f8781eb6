#include "editor/services/fitting_labels.h"

namespace editor {

void FittingLabels::UpdateTateguKosyou(Editor&, model::ElementIndex, bool) {}

FittingLabels& NoFittingLabels() {
    static FittingLabels none;
    return none;
}

}  // namespace editor
