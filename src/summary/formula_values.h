#pragma once
// Where the evaluator gets the numbers that come from outside a formula: the numbered system values
// ("k" names and aliases), measured from the plan and the current formula element, and the
// design-summary values behind "_sys". The areas code implements it for the open plan; tests fake it.
#include <cstdint>

namespace summary {

// Each call sets value and returns true, or returns false when there is no number, which fails the
// evaluation. (A returned std::optional<double> passes through memory, and these calls are a good
// part of evaluating a room's formula.)
class FormulaValues {
  public:
    virtual ~FormulaValues() = default;
    // System value n.
    virtual bool GetFormulaQuantity(int16_t n, double& value) = 0;
    // Design-summary value n (0 to 10; any other n is 0); false when its stored text is not a number.
    virtual bool GetSysValue(int16_t n, double& value) = 0;
};

}  // namespace summary
