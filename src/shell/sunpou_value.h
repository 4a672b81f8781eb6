#pragma once
// "寸法値変更": the value text of the selected dimension of the current floor, replaced by a number
// the user types.
#include <cstdint>
#include <string>

#include "model/plan.h"

namespace shell {

// The number dialog as the command drives it.
class NumberDialog {
  public:
    virtual ~NumberDialog() = default;
    virtual void InputNumber(const std::string& prompt, const std::string& title,
                             const std::string& value) = 0;
    // True when confirmed.
    virtual bool ShowModal() = 0;
    virtual std::string GetValue() const = 0;
};

// True when the dimension's text changed (the caller redraws); false with nothing selected or on
// cancel.
bool ChangeSunpouValue(model::Plan& plan, model::FloorIndex floor, NumberDialog& dialog);

}  // namespace shell
