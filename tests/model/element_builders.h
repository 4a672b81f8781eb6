#pragma once
// Puts elements straight into a plan for tests that need a plan of a given shape.
#include <cstdint>
#include <stdexcept>
#include <utility>
#include <vector>

#include "model/element_store.h"
#include "model/plan.h"

namespace model_testing {

// Adds an element with the flags word (a kind and its bits) and its points to a layer.
inline model::ElementIndex AddElement(model::Plan& plan, model::LayerIndex layer, int16_t flags,
                                      std::vector<model::Point> points, int16_t subType = 0) {
    const model::ElementIndex e = model::NewElement(plan, layer);
    if (e == model::kNoElement) throw std::runtime_error("element pool full");
    model::PlanElement& el = plan.elements.At(e);
    el.Count = static_cast<int16_t>(points.size());
    plan.elements.WritePoints(e) = points;
    el.Flags = flags;
    el.SubType = subType;
    return e;
}

// Adds an element of the kind.
inline model::ElementIndex AddElement(model::Plan& plan, model::LayerIndex layer, model::ElementKind kind,
                                      std::vector<model::Point> points, int16_t subType = 0) {
    return AddElement(plan, layer, model::KindCode(kind), std::move(points), subType);
}

// The same by layer number, as tests name layers.
inline model::ElementIndex AddElement(model::Plan& plan, int16_t layer, model::ElementKind kind,
                                      std::vector<model::Point> points, int16_t subType = 0) {
    return AddElement(plan, model::LayerIndex{layer}, kind, std::move(points), subType);
}

}  // namespace model_testing
