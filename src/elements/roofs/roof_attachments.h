#pragma once
// Dormers, chimneys and roof windows on the roof: each sits in the roof-parts layer with its floor and a
// kind record, and dormers and roof windows are linked to the roof face under them.
#include "model/indices.h"

namespace model {
struct Plan;
}

namespace roofs {

// Links every dormer and roof window of floors 1-3 to the face under its middle, with that face's rise.
// One with no face under it stays in the plan unlinked (face -1, rise 0): drawn, but given no 3-D faces.
void LinkDoumaRoofWindToYane(model::Plan& plan);

}  // namespace roofs
