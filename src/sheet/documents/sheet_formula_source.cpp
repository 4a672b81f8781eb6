#include "sheet/documents/sheet_formula_source.h"

#include "summary/formula_eval.h"
#include "summary/formula_parser.h"

namespace sheet {

std::optional<double> FormulaTextSource::EvaluateFormula(std::string_view formula) {
    if (tables_ == nullptr || values_ == nullptr) return std::nullopt;
    // The evaluation takes a text that does not parse for 0; such a code shows nothing.
    if (!summary::CheckFormulaText(*tables_, formula)) return std::nullopt;
    platform::Result<float> value = summary::EvalFormulaWithValues(*tables_, *values_, "", {}, formula);
    if (!value) return std::nullopt;
    return double{value.value()};
}

}  // namespace sheet
