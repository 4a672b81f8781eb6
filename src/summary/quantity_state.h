#pragma once
// The run state behind the numbered system values: the area table of the last area calculation and the
// element that element-related numbers refer to. model::App lives below this layer, so the program's
// run aggregate holds one QuantityState beside its FormulaTables; a test builds a fresh one. It is the
// FormulaElement that EvalHeyaFormula sets, so a room label's tatami count and any later formula read
// the same element.
#include <array>
#include <optional>

#include "summary/room_formula.h"

namespace summary {

inline constexpr int kAreaItemCount = 203;
using AreaItemTable = std::array<double, kAreaItemCount>;

struct QuantityState : FormulaElement {
    // Empty until the first area calculation of the run; each calculation makes it anew.
    std::optional<AreaItemTable> AreaItems;
};

}  // namespace summary
