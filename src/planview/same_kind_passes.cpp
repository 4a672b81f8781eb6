#include "planview/same_kind_passes.h"

#include "planview/draw_element.h"
#include "planview/layer_walk.h"
#include "planview/plan_colours.h"
#include "planview/plan_painters.h"

namespace planview {

void DrawSameType(DrawContext& ctx, const model::Plan& plan, int16_t start, int16_t kind) {
    WalkForward(plan, start, [&](int16_t e) {
        if (plan.elements.ElementPool[static_cast<size_t>(e)].Kind() == kind)
            DrawElement(ctx, plan, e, GroupDraw::Alone);
    });
}

void DrawSameTypeAndSub(DrawContext& ctx, const model::Plan& plan, int16_t start, int16_t kind, int16_t sub) {
    WalkForward(plan, start, [&](int16_t e) {
        const model::PlanElement& el = plan.elements.ElementPool[static_cast<size_t>(e)];
        if (el.Kind() == kind && el.SubType == sub) DrawElement(ctx, plan, e, GroupDraw::Alone);
    });
}

void DrawGaikou(DrawContext& ctx, const model::Plan& plan) {
    WalkForward(plan, plan.elements.LayerHeads[model::LayerGaikou].Head, [&](int16_t e) {
        const model::PlanElement& el = plan.elements.ElementPool[static_cast<size_t>(e)];
        const int16_t kind = el.Kind();
        const bool drawn = kind == model::KindBihin || kind == model::KindGaikouArea ||
                           (kind == model::KindGaikouPart && el.SubType != 1);
        if (drawn) DrawElement(ctx, plan, e, GroupDraw::Alone);
    });
}

void DrawAtTateguInputTime(DrawContext& ctx, const TateguInputPreview& input) {
    ctx.target.SetDrawMode(platform::RasterOp::XorPen);
    if (input.TateguPairPending) {
        const auto& first = input.TateguPairFirst;
        const TateguSymbol pending{first.type,          first.p1, first.p2, first.side, first.leaves,
                                   input.CurTateguFlag, 0,        -1};
        ctx.painters->DrawTateguSymbol(ctx, pending, kGreen);
    }
    const TateguSymbol placing{input.CurTateguType,
                               input.FirstPoint,
                               input.SecondPoint,
                               input.TateguSide,
                               input.CurTateguMaisu,
                               input.CurTateguFlag,
                               0,
                               -1};
    ctx.painters->DrawTateguSymbol(ctx, placing, kCyan);
}

}  // namespace planview
