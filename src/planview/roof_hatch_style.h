#pragma once
// The hatch direction of a roof face: across its eaves line, down the slope.
#include <cstdint>
#include <optional>

#include "model/plan.h"

namespace planview {

// HS_VERTICAL when the face's eaves line spans at least as much in x as in y, else HS_HORIZONTAL;
// none when the element has no roof-face record (the hatch then counts as horizontal).
std::optional<int16_t> GetYaneHatchStyle(const model::Plan& plan, model::ElementIndex element);

}  // namespace planview
