#pragma once
// The site area of the open plan's site plan, lent to the registry by the sheet editor: the area
// calculation asks it through PlanAreaServices and reads 0 while none is lent.
#include "model/plan.h"

namespace editor {

class SiteArea {
  public:
    virtual ~SiteArea() = default;
    // Square metres; 0 when the plan has no site plan.
    virtual double GetShikichiMenseki(model::Plan& plan) = 0;
};

}  // namespace editor
