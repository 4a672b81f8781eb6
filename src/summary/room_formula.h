#pragma once
// A formula evaluated for one plan element: the element becomes the current formula element, whose
// record the element-related system values of the formula read (the room's areas and module, a
// fitting's size, ...). The room label's tatami count evaluates its formula this way.
#include <cstdint>
#include <string_view>

#include "model/plan.h"
#include "platform/result.h"
#include "summary/formula_tables.h"
#include "summary/formula_values.h"

namespace summary {

// The element whose values the system values read, and its kind-record index (-1 none). It stays
// as the last evaluation set it, also once that element is gone; the program keeps one beside its
// FormulaTables, and the FormulaValues of the open plan reads it.
struct FormulaElement {
    model::ElementIndex CurFormulaElement{0};
    model::RecordIndex CurFormulaRecord{0};
};

// The value of the text with element as the current formula element; 0 when the text does not parse.
// A failure of the evaluation comes back as the error.
platform::Result<float> EvalHeyaFormula(FormulaTables& t, FormulaValues& values, FormulaElement& current,
                                        const model::Plan& plan, std::string_view text,
                                        model::ElementIndex element);

}  // namespace summary
