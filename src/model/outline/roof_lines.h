#pragma once
// Ridge and hip lines from the roof faces of the model roof layer: per storey, every edge that two faces
// share becomes one line element. Earlier lines are the caller's to remove.
#include "platform/result.h"

namespace model {

struct Plan;

// Runs storeys 1, 2, 3. A storey whose edges outgrow the segment set stops the run with an error; the lines
// made until then stay.
platform::Status MakeYaneLines(Plan& plan);

}  // namespace model
