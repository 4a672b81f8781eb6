#pragma once
// The designation label of a placed fitting: the catalogue's designation of its sheet, placed one
// text height beside the fitting's midpoint, square to the room edge it stands on.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "model/indices.h"
#include "model/plan.h"

namespace fittings {

// The text measured as the plan canvas prints it with its current font, in plan units.
struct KosyouTextSize {
    double width = 0;
    double height = 0;
};

// What the labelling reads besides the plan.
struct KosyouSources {
    int16_t kabeHalfWidth = 60;  // rooms grow by it to reach the centre lines of their walls
    double zoomX = 27;           // plan units per canvas pixel
    // The designation of a catalogue sheet; "" for none or a failing catalogue.
    std::function<std::string(int16_t sheet)> callName;
    std::function<KosyouTextSize(std::string_view text)> measure;
};

// Refreshes the fitting's designation and places its label; bit 0 of KosyouFlag tells whether the
// label is shown. With requireSingleRoom the label is shown only when the midpoint lies beside exactly
// one room of the floor. -1 or an element that is not a fitting with a record changes nothing.
void UpdateTateguKosyou(model::Plan& plan, model::ElementIndex element, bool requireSingleRoom,
                        const KosyouSources& sources);

}  // namespace fittings
