/*
 * Draws the rooms or fixtures of one layer, handing each visited element to DrawElement on its
 * own. Both passes walk backwards from the element LayerTail finds, so later elements cover older
 * ones.
 */
#include "planview/layer_passes.h"

#include "model/records/bihin_table.h"
#include "planview/draw_element.h"
#include "planview/layer_walk.h"

namespace planview {
namespace {

bool ShowsBihinKind(const DrawContext& ctx, int16_t k) {
    if (k < kFirstSwitchedBihinKind) return true;
    // The first switched kind uses bit 0. Lower kinds have no switch and are shown in every case.
    if (k < kFirstSwitchedBihinKind + kSwitchedBihinKinds)
        return ctx.display.BihinKindShown.test(static_cast<size_t>(k - kFirstSwitchedBihinKind));
    // Tested before the last limit, so that for texts only the draw style decides.
    if (k == model::BihinKindText) return ctx.target.DrawStyle() != platform::LineStyle::Dot;
    return k < 3000;
}

}  // namespace

model::ElementIndex LayerTail(const model::Plan& plan, model::LayerIndex layer) {
    // An invalid layer yields no element, so a walk that starts from the result visits nothing.
    if (layer.value() < 0 || layer.value() >= model::kLayerHeadCount) return model::kNoElement;
    model::ElementIndex tail = model::kNoElement;
    WalkForward(plan, plan.elements.LayerHeads[layer].Head, [&](model::ElementIndex e) { tail = e; });
    return tail;
}

void DrawLayerRooms(DrawContext& ctx, const model::Plan& plan, model::LayerIndex layer) {
    VisitLayerRooms(plan, layer, [&](model::ElementIndex e) { DrawElement(ctx, plan, e, GroupDraw::Alone); });
}

void DrawLayerBihin(DrawContext& ctx, const model::Plan& plan, model::LayerIndex layer) {
    WalkOldestFirst(plan, layer, [&](model::ElementIndex e) {
        const model::PlanElement& el = plan.elements.At(e);
        if (el.Kind() != model::KindBihin) return;
        if (ShowsBihinKind(ctx, model::GetBihinKindIndex(plan, el.SubType)))
            DrawElement(ctx, plan, e, GroupDraw::Alone);
    });
}

}  // namespace planview
