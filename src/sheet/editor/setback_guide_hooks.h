#pragma once
// What the setback guides ask of the site plan and of the number box Text1, which others own. Each
// hook unset does nothing (or answers nothing); the program wires them.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "model/point.h"
#include "model/sheet_indices.h"

namespace sheet_editor {

struct SetbackGuideHooks {
    // UpdateShikichiSetback: the setback lines of the site rewritten from its boundary lines, offset
    // inward edge by edge by the distances (millimetres, in guide order).
    std::function<void(model::SheetEntryIndex boundaryGroup, model::SheetEntryIndex setbackGroup,
                       const std::vector<int32_t>& distances)>
        updateShikichiSetback;
    // Text1 put exactly over a guide label (its box in sheet units), holding the text with its tag the
    // guide's index, the text selected and the box focused.
    std::function<void(int16_t guide, model::Point topLeft, model::Point size, const std::string& text)>
        placeText1;
    // GetShikichiMenseki: the site area of the site plan in m²; unset: 0.
    std::function<double()> getShikichiMenseki;
};

}  // namespace sheet_editor
