#include "model/grid_pitch.h"

#include "model/plan.h"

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
    plan.grid.SnapStep = static_cast<double>(t.BaseSize) / plan.grid.GridDivisor;
}

}  // namespace

void UpdateGridPitch(Plan& plan) {
    GridRecord* t = CurrentType(plan);
    if (t == nullptr) return;
    plan.grid.GridModule = t->BaseSize;
    const int upper = static_cast<int>(t->Divisors.size()) - 1;
    t->CurDiv = upper > 0 ? static_cast<int16_t>(t->CurDiv % upper) : int16_t{0};
    if (t->CurDiv < 0) t->CurDiv = 0;  // only a damaged table holds a negative subdivision
    ApplyDivision(plan, *t);
    const bool hasOrigin =
        t->OriginCount >= 1 && t->CurOrigin >= 0 && static_cast<size_t>(t->CurOrigin) < t->Origins.size();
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
    if (t->CurDiv < 0) t->CurDiv = static_cast<int16_t>(t->DivCount - 1);
    ApplyDivision(plan, *t);
}

}  // namespace model
