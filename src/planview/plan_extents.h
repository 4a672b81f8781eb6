#pragma once
// The part of the plan that has content, for sizing a printed page or an exported picture: a box
// extended by the visible elements of a list of layers. The full measure counts what the drawing
// covers (fitting symbols, fixture and part footprints, the figures of dimensions); the light one
// counts fixtures and parts by their footprints and everything else by its points.
#include <cstdint>
#include <span>

#include "model/geometry/geometry_types.h"
#include "model/plan.h"

namespace planview {

class PlanPainters;

// Both only extend box; the caller starts it empty or with earlier content. Transient elements,
// layer numbers outside the plan and elements whose points are damaged count for nothing.
void GetZumenRangeFull(const model::Plan& plan, PlanPainters& painters, std::span<const int16_t> layers,
                       model::BoundingBox& box);
void GetZumenRange(const model::Plan& plan, PlanPainters& painters, std::span<const int16_t> layers,
                   model::BoundingBox& box);

}  // namespace planview
