/*
 * Picks a roof face's hatch direction by comparing the x and y spans of its eaves line.
 */
#include "planview/roof_hatch_style.h"

#include <cstdlib>

#include "planview/element_draw.h"
#include "platform/canvas_gdi.h"

namespace planview {

std::optional<int16_t> GetYaneHatchStyle(const model::Plan& plan, model::ElementIndex element) {
    const model::PlanElement& e = plan.elements.At(element);
    const model::YaneFaceRecord* r = KindRecordOf(plan.records.YaneFaceRecords, e.KindIndex);
    if (r == nullptr) return std::nullopt;
    // Widened to 64 bits before subtracting, so distant coordinates cannot overflow.
    const int64_t dx = std::llabs(int64_t{r->BaseLine[1].x} - r->BaseLine[0].x);
    const int64_t dy = std::llabs(int64_t{r->BaseLine[1].y} - r->BaseLine[0].y);
    // Spans of 4000 and 3000 give vertical, as does a tie.
    return dx >= dy ? platform::HS_VERTICAL : platform::HS_HORIZONTAL;
}

}  // namespace planview
