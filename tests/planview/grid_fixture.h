#pragma once
// A plan's grid table of one grid type, made current with its derived step and module.
#include <cstdint>
#include <vector>

#include "model/grid_pitch.h"
#include "model/plan.h"

namespace planview_testing {

inline void SetGrid(model::Plan& plan, int16_t module, std::vector<int16_t> divisors, int16_t current) {
    model::GridRecord t;
    t.BaseSize = module;
    t.DivCount = static_cast<int16_t>(divisors.size());
    t.Divisors = divisors;
    t.Divisors.push_back(0);
    t.OriginCount = 1;
    t.Origins = {{0, 0}};
    t.CurDiv = current;
    plan.grid.GridTypes = {t};
    plan.grid.CurGridType = 0;
    model::UpdateGridPitch(plan);
}

}  // namespace planview_testing
