#pragma once
// Widths and step count of a stairs part, derived from its four-point outline by its shape code.
#include <cstdint>

#include "model/indices.h"

namespace model {

struct Plan;

enum KaidanShape : int16_t {
    KaidanPartFirst = 0,
    KaidanPartMiddle = 3,
    KaidanPartLast = 7,
    KaidanPartLandingB = 5,
    KaidanPartLandingA = 6,
};
// Added to the code of a part that stands along the wall.
inline constexpr int16_t KaidanPartAlongWall = 0x10;

// Gives the element a new KaidanRecord (a record it had is not released) and fills it. The element
// must already have its four vertices.
void MakeKaidanRecord(Plan& plan, ElementIndex element);

}  // namespace model
