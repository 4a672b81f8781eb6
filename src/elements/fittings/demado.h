#pragma once
// Bay windows in 3-D: the box a bay window stands out of its wall with, glass faces carrying the
// fitting's picture, a bottom and a small eave leaning back to the wall, by the shape its leaf count
// names; and one wing of a corner bay window. Placed along the opening's ends, out of the face.
#include <cstdint>

#include "elements/fittings/opening_env.h"
#include "model/indices.h"
#include "model/point.h"

namespace fittings {

// Shapes 1 (triangular), 2 (box), 3 and 7 (trapezoid), 4 (arched); any other builds nothing, not even
// the hole, which is cut into wallFace unless it is negative.
void BuildDemado(const OpeningBuildEnv& env, model::ElementIndex fitting, model::Point f1, model::Point f2,
                 model::Point origin, int32_t sill, int16_t picture, int32_t wallFace);
// The wing from q to r, whose box runs 400 past the end away from the corner; cuts no hole.
void BuildCornerDemado(const OpeningBuildEnv& env, model::ElementIndex fitting, model::Point q,
                       model::Point r, model::Point origin, int32_t sill, bool cornerAtStart,
                       int16_t picture);

}  // namespace fittings
