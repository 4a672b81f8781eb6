#pragma once
// What the fixtures keep for the run: the built-in outlines, and the plan of the open plan window with
// its current floor and the run's settings. Symbols are built into the plan on first drawing, so the painters
// draw only the plan they may change; the plan window lends it while it lives.
#include <cstdint>
#include <optional>

#include "elements/placed_parts/bihin_outlines.h"
#include "elements/placed_parts/fixture_env.h"
#include "model/app.h"
#include "model/plan.h"

namespace fixtures {

struct FixtureState {
    BihinOutlineTable outlines;
    model::Plan* plan = nullptr;
    const model::FloorIndex* floor = nullptr;
    const model::App* app = nullptr;  // the run's settings, lent with the plan

    // The environment for drawing `shown`, when it is the lent plan.
    std::optional<FixtureEnv> EnvFor(const model::Plan& shown, const model::App& app) {
        if (plan == nullptr || plan != &shown) return std::nullopt;
        return FixtureEnv{*plan, app, outlines, floor != nullptr ? *floor : model::kFloor1};
    }
};

}  // namespace fixtures
