#pragma once
// Fittings shown by a 3-D model file that their catalogue row names instead of a picture: whether a
// fitting has one, and the model read into the scene stretched over the opening and turned to its wall.
#include <cstdint>
#include <string>
#include <string_view>

#include "elements/fittings/opening_env.h"
#include "model/indices.h"
#include "model/point.h"

namespace fittings {

// The catalogue name of the fitting (of the first fitting of a pair placed by one input) when it ends
// in "tdd" in any case; else "".
std::string GetTateguModelName(const OpeningBuildEnv& env, model::ElementIndex fitting);

// The model from a to b on the face, from a (side 0) or mirrored back from b (side 1), from the
// opening's sill up to its top. A name outside the data folder, a missing or unreadable file or a model
// without width or height adds nothing; faces read before an error stay.
void LoadTateguModel(const OpeningBuildEnv& env, model::ElementIndex fitting, model::FloorIndex floor,
                     model::Point a, model::Point b, std::string_view name, int16_t side);

}  // namespace fittings
