/*
 * Derives the module, snap step and origin from the current grid type and snaps coordinates to
 * them. UpdateGridPitch refreshes all the derived values, while the two stepping functions change
 * just the divisor and step. The snap functions read the derived values and not the type table, so
 * a change of type or origin shows in them only after UpdateGridPitch has run.
 */
#include "model/grid_pitch.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "model/plan.h"
#include "platform/numbers.h"

namespace model {

namespace {

GridRecord* CurrentType(Plan& plan) {
    GridState& g = plan.grid;
    if (g.CurGridType < 0 || static_cast<size_t>(g.CurGridType) >= g.GridTypes.size()) return nullptr;
    return &g.GridTypes[static_cast<size_t>(g.CurGridType)];
}

// A divisor of 0 (or one the table does not hold) counts as 1.
int32_t DivisorAt(const GridRecord& t, int16_t div) {
    if (div < 0 || static_cast<size_t>(div) >= t.Divisors.size()) return 1;
    const int16_t d = t.Divisors[static_cast<size_t>(div)];
    return d == 0 ? 1 : d;
}

void ApplyDivision(Plan& plan, const GridRecord& t) {
    plan.grid.GridDivisor = DivisorAt(t, t.CurDiv);
    // The division is done in double to keep the fraction: 910 by 3 gives 303.33, not 303.
    plan.grid.SnapStep = static_cast<double>(t.BaseSize) / plan.grid.GridDivisor;
}

// A pointer far outside the plan still gives a coordinate, the nearest one a point can hold.
int32_t Saturated(double v) {
    // The clamp comes before the cast, since casting a double outside the int32 range is
    // undefined.
    return static_cast<int32_t>(std::clamp(v, double{std::numeric_limits<int32_t>::min()},
                                           double{std::numeric_limits<int32_t>::max()}));
}

int32_t SnapCoordinate(const GridState& g, float v, int32_t origin) {
    const double a = platform::RoundHalfEven(static_cast<double>(v) - origin);
    if (g.GridModule <= 0 || !(g.SnapStep > 0)) return Saturated(a + origin);
    const double module = g.GridModule;
    // Floor, unlike truncation, also finds the module line below a negative coordinate. With
    // module 910, step 303.33 and origin 0, -100 has its line at -910; the remaining 810 is
    // nearest to 3 steps, so the result is 0.
    const double line = std::floor(a / module) * module;
    const double steps = std::floor((a - line) / g.SnapStep + 0.5);
    return Saturated(line + platform::RoundHalfEven(steps * g.SnapStep) + origin);
}

}  // namespace

int32_t OnXGrid(const GridState& grid, float x) {
    return SnapCoordinate(grid, x, grid.GridOrigin.x);
}

int32_t OnYGrid(const GridState& grid, float y) {
    return SnapCoordinate(grid, y, grid.GridOrigin.y);
}

void UpdateGridPitch(Plan& plan) {
    GridRecord* t = CurrentType(plan);
    if (t == nullptr) return;
    plan.grid.GridModule = t->BaseSize;
    // The spare last entry is not counted, so a CurDiv left over from a longer table wraps into
    // the usable ones: with 4 entries, 3 becomes 0.
    const int upper = static_cast<int>(t->Divisors.size()) - 1;
    t->CurDiv = upper > 0 ? static_cast<int16_t>(t->CurDiv % upper) : int16_t{0};
    if (t->CurDiv < 0) t->CurDiv = 0;  // only a damaged table holds a negative subdivision
    ApplyDivision(plan, *t);
    const bool hasOrigin =
        t->OriginCount >= 1 && t->CurOrigin >= 0 && static_cast<size_t>(t->CurOrigin) < t->Origins.size();
    // Without a valid origin record the grid starts at (0, 0).
    plan.grid.GridOrigin = hasOrigin ? t->Origins[static_cast<size_t>(t->CurOrigin)] : Point{};
}

void NextGridDivision(Plan& plan) {
    GridRecord* t = CurrentType(plan);
    if (t == nullptr || t->DivCount <= 0) return;
    t->CurDiv = static_cast<int16_t>((t->CurDiv + 1) % t->DivCount);
    ApplyDivision(plan, *t);
}

void PrevGridDivision(Plan& plan) {
    GridRecord* t = CurrentType(plan);
    if (t == nullptr || t->DivCount <= 0) return;
    t->CurDiv = static_cast<int16_t>(t->CurDiv - 1);
    // Stepping back from 0 wraps to the last subdivision.
    if (t->CurDiv < 0) t->CurDiv = static_cast<int16_t>(t->DivCount - 1);
    ApplyDivision(plan, *t);
}

}  // namespace model
