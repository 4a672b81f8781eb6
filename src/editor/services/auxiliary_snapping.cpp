/*
 * Stateless defaults for auxiliary-line snapping: SnapOn stays false whatever SetSnapOn was given,
 * so SnapPoint takes the grid and never reaches SnapToHojyo.
 */
#include "editor/services/auxiliary_snapping.h"

namespace editor {

bool HojyoSnapping::SnapOn() const {
    return false;
}

void HojyoSnapping::SetSnapOn(bool) {}

bool HojyoSnapping::Snapped() const {
    return false;
}

void HojyoSnapping::SetSnapped(bool) {}

std::optional<model::Point> HojyoSnapping::SnapToHojyo(const Editor&, model::Point, model::FloorIndex,
                                                       int16_t) {
    return std::nullopt;
}

std::optional<HojyoOffsetLine> HojyoSnapping::MakeHojyoOffsetLine(const Editor&, float, float, int32_t) {
    return std::nullopt;
}

HojyoSnapping& NoHojyoSnapping() {
    // Built on the first call and shared by later ones.
    static HojyoSnapping none;
    return none;
}

}  // namespace editor
