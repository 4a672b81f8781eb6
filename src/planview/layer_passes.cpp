#include "planview/layer_passes.h"

#include "model/records/bihin_table.h"
#include "planview/draw_element.h"
#include "planview/layer_walk.h"

namespace planview {
namespace {

bool ShowsBihinKind(const DrawContext& ctx, int16_t k) {
    if (k < kFirstSwitchedBihinKind) return true;
    if (k < kFirstSwitchedBihinKind + kSwitchedBihinKinds)
        return ctx.display.BihinKindShown.test(static_cast<size_t>(k - kFirstSwitchedBihinKind));
    if (k == model::BihinKindText) return ctx.target.DrawStyle() != platform::LineStyle::Dot;
    return k < 3000;
}

}  // namespace

int16_t LayerTail(const model::Plan& plan, int16_t layer) {
    if (layer < 0 || static_cast<size_t>(layer) >= plan.elements.LayerHeads.size()) return -1;
    int16_t tail = -1;
    WalkForward(plan, plan.elements.LayerHeads[static_cast<size_t>(layer)].Head,
                [&](int16_t e) { tail = e; });
    return tail;
}

void DrawLayerRooms(DrawContext& ctx, const model::Plan& plan, int16_t layer) {
    VisitLayerRooms(plan, layer, [&](int16_t e) { DrawElement(ctx, plan, e, GroupDraw::Alone); });
}

void DrawLayerBihin(DrawContext& ctx, const model::Plan& plan, int16_t layer) {
    const auto& pool = plan.elements.ElementPool;
    WalkOldestFirst(plan, layer, [&](int16_t e) {
        const model::PlanElement& el = pool[static_cast<size_t>(e)];
        if (el.Kind() != model::KindBihin) return;
        if (ShowsBihinKind(ctx, model::GetBihinKindIndex(plan, el.SubType)))
            DrawElement(ctx, plan, e, GroupDraw::Alone);
    });
}

}  // namespace planview
