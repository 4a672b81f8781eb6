/*
 * Evaluates a formula text for one plan element. The element and its record index are set before
 * parsing and stay set even when the text does not parse.
 */
#include "summary/room_formula.h"

#include "summary/formula_eval.h"
#include "summary/formula_nodes.h"
#include "summary/formula_parser.h"

namespace summary {

platform::Result<float> EvalHeyaFormula(FormulaTables& t, FormulaValues& values, FormulaElement& current,
                                        const model::Plan& plan, std::string_view text,
                                        model::ElementIndex element) {
    current.CurFormulaElement = element;
    // An index outside the pool has no record to read.
    current.CurFormulaRecord =
        plan.elements.Holds(element) ? plan.elements.At(element).KindIndex : model::kNoRecord;
    const int16_t root = ParseFormulaText(t, text);
    if (root == -1) return 0.0f;
    const platform::Result<double> v = EvalFormulaNode(t, values, root);
    // The result is already held in v, so the nodes are freed after a failed evaluation too.
    FreeFormulaNode(t, root);
    return SingleFormulaResult(v);
}

}  // namespace summary
