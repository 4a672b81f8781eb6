#include "editor/services/hojyo_snapping.h"

namespace editor {

std::optional<model::Point> HojyoSnapping::SnapToHojyo(const Editor&, model::Point, int16_t, int16_t) {
    return std::nullopt;
}

std::optional<HojyoOffsetLine> HojyoSnapping::MakeHojyoOffsetLine(const Editor&, float, float, int32_t) {
    return std::nullopt;
}

HojyoSnapping& NoHojyoSnapping() {
    static HojyoSnapping none;
    return none;
}

}  // namespace editor
