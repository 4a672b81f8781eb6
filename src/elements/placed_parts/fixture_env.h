#pragma once
// What the fixture outlines and drawing read besides their arguments: the plan (whose symbol layers and
// fixture footprints are built on first use), the run's folders and wall settings, the built-in
// outlines and the floor whose thick walls push fixtures off.
#include <cstdint>

#include "elements/placed_parts/bihin_outlines.h"
#include "model/app.h"
#include "model/plan.h"

namespace fixtures {

struct FixtureEnv {
    model::Plan& plan;
    const model::App& app;
    const BihinOutlineTable& outlines;
    model::FloorIndex floor = model::kFloor1;
};

}  // namespace fixtures
