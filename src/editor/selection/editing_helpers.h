#pragma once
// Small queries of the editor over the plan and the selection.
#include <cstdint>
#include <string>
#include <string_view>

#include "model/geometry/geometry_types.h"
#include "model/plan.h"

namespace editor {

// Elements of the layer whose kind (Flags And 0x5F) is the kind.
int16_t CountElementsOfKind(const model::Plan& plan, model::LayerIndex layer, model::ElementKind kind);

// The box of every vertex of every selected element, empty when nothing is selected. Its callers go on
// to change what they measured, so every selected element's layer stamps are bumped once each.
model::BoundingBox GetSelectRange(model::Plan& plan);
// The same box without marking anything changed, for a caller that may refuse after measuring.
model::BoundingBox MeasureSelectRange(const model::Plan& plan);

// The name of a room label without its font part, its line breaks (CR LF) each made one blank.
std::string GetLabelPlainText(std::string_view label);

}  // namespace editor
