#pragma once
// The automatic roof of one eaves outline: the outline pushed out by its overhangs, shrunk upward edge
// plane by edge plane, and the strips of each roof plane joined into roof faces of the roof layer.
#include <cstdint>
#include <span>

#include "model/indices.h"
#include "model/point.h"
#include "platform/result.h"

namespace model {
struct Plan;
}

namespace roofs {

struct AutoYaneInput {
    std::span<const model::Point> outline;
    model::FloorIndex kai = model::kFloor1;
    int16_t generated = -1;  // copied into every face
    double koubai = 0;       // rise per 10; its sign goes onto every sloped face
    int32_t baseHeight = 0;  // above the floor's eaves level
    int16_t nokiNode = 0;    // the eaves overhang
    model::ElementIndex nokiElement = model::kNoElement;
    int16_t suiheiNokiUra = 0;
    // Plan units per canvas pixel: the verge edges are looked for within ten pixels.
    double zoomX = 1.0;
};

// Adds the faces of one outline to the roof layer, then moves the edges of the floor's faces that end
// under a higher face of the same eaves base. On failure the plan is as it was and the error names why.
platform::Status MakeAutoYane(model::Plan& plan, const AutoYaneInput& input);

}  // namespace roofs
