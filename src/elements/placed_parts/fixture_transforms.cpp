/*
 * Answers the footprint width from the fixtures' own outlines when the plan is the lent one, and
 * otherwise passes the question to the wrapped service.
 */
#include "elements/placed_parts/fixture_transforms.h"

#include "elements/placed_parts/bihin_placement.h"

namespace fixtures {

int32_t FixtureTransforms::BihinFootprintWidth(const model::Plan& plan, model::ElementIndex element) {
    // Tested first because EnvFor takes the settings by reference.
    if (state_.app == nullptr) return inner_.BihinFootprintWidth(plan, element);
    std::optional<FixtureEnv> env = state_.EnvFor(plan, *state_.app);
    if (!env) return inner_.BihinFootprintWidth(plan, element);
    return fixtures::BihinFootprintWidth(*env, element);
}

}  // namespace fixtures
