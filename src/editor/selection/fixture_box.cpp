/*
 * Picks the outline maker by the element's kind: exterior parts are outlined by the model alone,
 * fixtures by the view's painters from their subtype, base points and placed size.
 */
#include "editor/selection/fixture_box.h"

#include "model/element_chain.h"
#include "model/records/bihin_table.h"
#include "model/records/gaikou_part_outline.h"
#include "planview/plan_painters.h"

namespace editor {

std::optional<std::array<model::Point, 4>> FixtureBox(const Editor& e, model::ElementIndex element) {
    if (!model::IsElementSlot(e.plan, element)) return std::nullopt;
    const model::PlanElement& el = model::ElementAt(e.plan, element);
    // Checked ahead of the kind because the fixture branch reads Points[0] and Points[1] directly.
    if (el.Points.size() < 2) return std::nullopt;
    if (el.Kind() == model::KindGaikouPart) return model::MakeGaikouPartOutline(e.plan, element);
    if (el.Kind() != model::KindBihin) return std::nullopt;
    return e.view.PlanContext().painters->MakeBihinOutline(e.plan, el.SubType, el.Points[0], el.Points[1],
                                                           model::GetBihinPlacedSize(e.plan, element));
}

}  // namespace editor
