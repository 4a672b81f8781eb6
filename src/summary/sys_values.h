#pragma once
// The design-summary values of the formula built-in "_sys": areas that the design summary and the
// area calculation stored as texts with the plan, and the square metres per tsubo of the user's
// settings. They belong to the plan editor's helpers, which lie above this layer and which the
// evaluator may not call, so they are read here from the plan itself.
#include <cstdint>
#include <optional>

#include "model/plan.h"
#include "platform/settings_store.h"

namespace summary {

// n: 0 site area, 1 building area, 2 total floor area, 3 area text 0 (construction area), 4 to 6
// floor areas of floors 1 to 3, 7 atrium area, 8 veranda area, 9 square metres per tsubo (default
// 3.306), 10 area text 1; any other n is 0. Empty when the stored text is not a number.
std::optional<double> GetSysValue(const model::Plan& plan, const platform::SettingsStore& settings,
                                  int16_t n);

}  // namespace summary
