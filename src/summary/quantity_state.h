#pragma once
// The run state behind the numbered system values: the area table of the last area calculation and the
// element that element-related numbers refer to. model::App lives below this layer, so the program's
// run aggregate holds one QuantityState beside its FormulaTables; a test builds a fresh one.
#include <array>
#include <cstdint>
#include <optional>

namespace summary {

inline constexpr int kAreaItemCount = 203;
using AreaItemTable = std::array<double, kAreaItemCount>;

struct QuantityState {
    // Empty until the first area calculation of the run; each calculation makes it anew.
    std::optional<AreaItemTable> AreaItems;
    // Set by EvalHeyaFormula and kept after it returns: every later formula reads this element, whoever
    // evaluates it.
    int16_t CurFormulaElement = 0;
    int16_t CurFormulaRecord = 0;  // the element's kind-record index, -1 none
};

}  // namespace summary
