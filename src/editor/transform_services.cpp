/*
 * Supplies the default answers of the services: two calls leave the plan as it is, the width is
 * looked up in the fixture table, and one shared object without state serves each caller of
 * NoTransformServices.
 */
#include "editor/transform_services.h"

#include "model/element_chain.h"
#include "model/records/bihin_table.h"

namespace editor {

void TransformServices::CalcYaneFacePlane(model::Plan&, model::ElementIndex) {}

int32_t TransformServices::BihinFootprintWidth(const model::Plan& plan, model::ElementIndex element) {
    const int16_t record = model::FindBihinByCode(plan, model::ElementAt(plan, element).SubType);
    if (record < 0) return 0;
    const model::BihinRecord& r = plan.bihin.BihinTable[static_cast<size_t>(record)];
    return r.Right - r.Left;
}

void TransformServices::MoveAllHojyo(model::Plan&, int32_t, int32_t) {}

TransformServices& NoTransformServices() {
    static TransformServices none;
    return none;
}

}  // namespace editor
