/*
 * Draws the elements of a layer that match a kind, in list order, and the preview of a fitting
 * being placed. The walks only filter: each match goes to DrawElement with GroupDraw::Alone, and
 * the target's state is left to the caller. The preview reads no plan; it builds symbols from the
 * input values and hands them to the painters of the context, which must be set.
 */
#include "planview/same_kind_passes.h"

#include "planview/draw_element.h"
#include "planview/layer_walk.h"
#include "planview/plan_colours.h"
#include "planview/plan_painters.h"

namespace planview {

void DrawSameType(DrawContext& ctx, const model::Plan& plan, model::ElementIndex start,
                  model::ElementKind kind) {
    WalkForward(plan, start, [&](model::ElementIndex e) {
        if (plan.elements.At(e).Kind() == kind) DrawElement(ctx, plan, e, GroupDraw::Alone);
    });
}

void DrawSameTypeAndSub(DrawContext& ctx, const model::Plan& plan, model::ElementIndex start,
                        model::ElementKind kind, int16_t sub) {
    WalkForward(plan, start, [&](model::ElementIndex e) {
        const model::PlanElement& el = plan.elements.At(e);
        if (el.Kind() == kind && el.SubType == sub) DrawElement(ctx, plan, e, GroupDraw::Alone);
    });
}

void DrawGaikou(DrawContext& ctx, const model::Plan& plan) {
    WalkForward(plan, plan.elements.LayerHeads[model::LayerGaikou].Head, [&](model::ElementIndex e) {
        const model::PlanElement& el = plan.elements.At(e);
        const model::ElementKind kind = el.Kind();
        // The subtype matters for parts alone: a part of subtype 1 is left out, a fixture or area
        // is drawn whatever its subtype.
        const bool drawn = kind == model::KindBihin || kind == model::KindGaikouArea ||
                           (kind == model::KindGaikouPart && el.SubType != 1);
        if (drawn) DrawElement(ctx, plan, e, GroupDraw::Alone);
    });
}

void DrawAtTateguInputTime(DrawContext& ctx, const TateguInputPreview& input) {
    ctx.target.SetDrawMode(platform::RasterOp::XorPen);
    if (input.TateguPairPending) {
        const auto& first = input.TateguPairFirst;
        // The first part keeps no flag of its own and takes that of the current input. Neither
        // symbol has a record yet, hence kNoRecord.
        const TateguSymbol pending{first.type,          first.p1, first.p2,        first.side, first.leaves,
                                   input.CurTateguFlag, 0,        model::kNoRecord};
        ctx.painters->DrawTateguSymbol(ctx, pending, kGreen);
    }
    const TateguSymbol placing{input.CurTateguType,
                               input.FirstPoint,
                               input.SecondPoint,
                               input.TateguSide,
                               input.CurTateguMaisu,
                               input.CurTateguFlag,
                               0,
                               model::kNoRecord};
    ctx.painters->DrawTateguSymbol(ctx, placing, kCyan);
}

}  // namespace planview
