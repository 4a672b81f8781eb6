#pragma once
// Evaluation of formula trees. Comparisons give -1 when they hold and 0 when not; an absent operand
// is 0. A failure (division by zero, the root of a negative number, a value that is not a number,
// an overflow, calls nested too deep) ends the evaluation and comes back as the error; the value
// stack count, its frame and the symbol count are as before on every return.
#include <cstdint>
#include <span>
#include <string_view>

#include "platform/result.h"
#include "summary/formula_tables.h"
#include "summary/formula_values.h"

namespace summary {

// Calls nested deeper than this fail the evaluation (a function that calls itself without end).
inline constexpr int16_t kFormulaCallDepthLimit = 1000;

// The value of the tree at node; node -1 is 0. Allocates nothing once the tables have warmed up.
platform::Result<double> EvalFormulaNode(FormulaTables& t, FormulaValues& values, int16_t node);

// An evaluation's value as the single-precision result of a formula text; beyond its range it is an
// overflow.
platform::Result<float> SingleFormulaResult(const platform::Result<double>& v);

// The value of a formula text in which the comma-separated names stand for the values, the i-th
// name for values[i]; they shadow functions of the same name. 0 when the text does not parse. The
// tatami count of a room label calls it with the names
// "床面積,モジュール,部屋モジュール,欠如面積,部屋周長,欠如長さ,外壁部長さ".
platform::Result<float> EvalFormulaWithValues(FormulaTables& t, FormulaValues& values, std::string_view names,
                                              std::span<const float> numbers, std::string_view formula);

}  // namespace summary
