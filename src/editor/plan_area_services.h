#pragma once
// What the area calculation asks of the layers above, for the open plan: the outline refresh, and the
// site area, which the site plan will measure; until it exists a plan has no site plan and its site
// area is 0.
#include "editor/gaisyu_refresh.h"
#include "model/plan.h"
#include "model/sheet_row_store.h"
#include "summary/area_calc.h"

namespace editor {

class PlanAreaServices final : public summary::AreaCalcServices {
  public:
    PlanAreaServices(model::Plan& plan, model::SheetRowStore& rows, GaisyuStamps& stamps)
        : plan_(plan), rows_(rows), stamps_(stamps) {}

    platform::Status UpdateGaisyuIfChanged() override {
        return editor::UpdateGaisyuIfChanged(plan_, rows_, stamps_);
    }
    double GetShikichiMenseki() override { return 0; }

  private:
    model::Plan& plan_;
    model::SheetRowStore& rows_;
    GaisyuStamps& stamps_;
};

}  // namespace editor
