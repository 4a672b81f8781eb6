#pragma once
// The small boxes a fitting's options hang on the wall face at its opening: the hood over it, the
// storm-shutter box beside it, the shutter box over it and the lattice in front of it. Each is given the
// opening's ends on the face and points out of that face; with the -abo switch the boxes lie flat.
#include <cstdint>

#include "elements/fittings/opening_env.h"
#include "model/indices.h"
#include "model/point.h"

namespace fittings {

// level: the top of the opening.
void BuildHisashi(const OpeningBuildEnv& env, model::Point f1, model::Point f2, int32_t level,
                  model::ElementIndex fitting);
// atStart puts the box before f1 for the side codes 0 and 2 instead of 1 and 3.
void BuildAmado(const OpeningBuildEnv& env, model::Point f1, model::Point f2, int32_t level,
                model::ElementIndex fitting, bool atStart);
void BuildShutterAmado(const OpeningBuildEnv& env, model::Point f1, model::Point f2, int32_t level,
                       model::ElementIndex fitting);
void BuildMenKousi(const OpeningBuildEnv& env, model::Point f1, model::Point f2, int32_t level,
                   model::ElementIndex fitting);

}  // namespace fittings
