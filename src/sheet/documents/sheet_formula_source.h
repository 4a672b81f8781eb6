#pragma once
// The values of "??f" codes: formula texts of sheet pages evaluated in the formula language of the
// design summary, over the run's tables and the open plan's values. An evaluation leaves the tables
// as it found them, so a page drawn over and over changes nothing.
#include <optional>
#include <string_view>

#include "sheet/engine/sheet_text_codes.h"
#include "summary/formula_tables.h"
#include "summary/formula_values.h"

namespace sheet {

class FormulaTextSource final : public SheetFormulaSource {
  public:
    // Without tables or values every formula shows nothing.
    FormulaTextSource(summary::FormulaTables* tables, summary::FormulaValues* values)
        : tables_(tables), values_(values) {}

    // None for a text that does not parse and for an evaluation that fails (a division by zero,
    // calls nested past the depth limit).
    std::optional<double> EvaluateFormula(std::string_view formula) override;

  private:
    summary::FormulaTables* tables_;
    summary::FormulaValues* values_;
};

}  // namespace sheet
