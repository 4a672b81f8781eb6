#pragma once
// What the area calculation asks of the layers above, for the open plan: the outline refresh, and the
// site area, which the site plan lent to the registry measures; 0 while none is lent.
#include "editor/gaisyu_refresh.h"
#include "editor/site_area.h"
#include "model/plan.h"
#include "model/sheet_row_store.h"
#include "summary/area_calc.h"

namespace editor {

class PlanAreaServices final : public summary::AreaCalcServices {
  public:
    PlanAreaServices(model::Plan& plan, model::SheetRowStore& rows, GaisyuStamps& stamps,
                     SiteArea* site = nullptr)
        : plan_(plan), rows_(rows), stamps_(stamps), site_(site) {}

    platform::Status UpdateGaisyuIfChanged() override {
        return editor::UpdateGaisyuIfChanged(plan_, rows_, stamps_);
    }
    double GetShikichiMenseki() override { return site_ == nullptr ? 0 : site_->GetShikichiMenseki(plan_); }

  private:
    model::Plan& plan_;
    model::SheetRowStore& rows_;
    GaisyuStamps& stamps_;
    SiteArea* site_;
};

}  // namespace editor
