/*
 * Finds the area table to calculate with, preferring the lent formula values over the registry's
 * own.
 */
#include "editor/services/plan_quantities.h"

#include "summary/formula_quantities.h"

namespace editor {

summary::QuantityState& QuantitiesOf(Plugins& plugins) {
    // The cast gives null both when nothing is lent and when the lent values are of another type.
    if (auto* values = dynamic_cast<summary::PlanQuantities*>(plugins.Lent<summary::FormulaValues>()))
        return values->state();
    return plugins.Keep<summary::QuantityState>();
}

}  // namespace editor
