#pragma once
// The numbered system values of the open plan ("k" followed by a number); EvalHeyaFormula
// (summary/room_formula.h) with a QuantityState evaluates a formula for one element. Numbers 0 to 202 read
// the area table of the last area calculation, 500 the grid module, 1000 and above the current formula
// element and its kind record; a number without a meaning is 0. The element and record numbers are 0 while
// the current element is no live element (freed, or its slot now holds another element) and the record
// numbers also while its record index lies outside the table read.
#include <cstdint>

#include "model/plan.h"
#include "platform/result.h"
#include "platform/settings_store.h"
#include "summary/formula_values.h"
#include "summary/quantity_state.h"

namespace summary {

// False only where the value cannot be had: a coordinate or a stairs sum overflows.
bool GetFormulaQuantity(const model::Plan& plan, const QuantityState& state, int16_t n, double& value);
// 1300 to 1308: the stairs part that is the current element and the flight ring it belongs to.
bool GetKaidanQuantity(const model::Plan& plan, const QuantityState& state, int16_t n, double& value);

// The values a formula reads for the open plan.
class PlanQuantities final : public FormulaValues {
  public:
    PlanQuantities(const model::Plan& plan, const platform::SettingsStore& settings, QuantityState& state)
        : plan_(plan), settings_(settings), state_(state) {}

    bool GetFormulaQuantity(int16_t n, double& value) override;
    bool GetSysValue(int16_t n, double& value) override;

    const model::Plan& plan() const { return plan_; }
    QuantityState& state() { return state_; }

  private:
    const model::Plan& plan_;
    const platform::SettingsStore& settings_;
    QuantityState& state_;
};

}  // namespace summary
