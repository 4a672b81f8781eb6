/*
 * Supplies a label service that does nothing, and reads the setting that decides where labels are
 * placed.
 */
#include "editor/services/fitting_labels.h"

#include <string>

#include "editor/editor.h"
#include "platform/numbers.h"

namespace editor {

void FittingLabels::UpdateTateguKosyou(Editor&, model::ElementIndex, bool) {}

FittingLabels& NoFittingLabels() {
    static FittingLabels none;
    return none;
}

bool PlaceKosyouInOneRoomOnly(const Editor& e) {
    const std::string value = e.app.settings.Get("BRASKOPRO", "Heimen", "TateguKosyou", "0");
    // Text that does not parse falls back to 0 and so gives true; "1" gives false.
    return platform::ParseNumberOr(value.c_str(), 0) == 0;
}

}  // namespace editor
