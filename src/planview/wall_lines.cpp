// Wall lines of the walls layers: a band of the wall thickness, a handrail's two thin lines 100 mm
// apart, or a column symbol, coloured by type and, for partial walls, by height.
#include <array>

#include "model/floor_levels.h"
#include "model/records/kabe_types.h"
#include "planview/element_arms.h"
#include "planview/plan_colours.h"
#include "planview/plan_painters.h"
#include "platform/canvas_gdi.h"
#include "platform/canvas_state.h"

namespace planview::arms {
namespace {

enum class KabeShape { Band, Handrail, Column };
enum class KabeColour {
    ByHeight,  // black at full height, else the partial colour
    Fixed,     // always the base colour
};

struct KabeLook {
    KabeShape shape;
    bool copyPen;  // sets DrawMode 13; the others keep the caller's
    KabeColour rule;
    platform::Color colour;  // base colour, or the colour of a partial wall
};

// By KabeRecord.Type 0-10.
constexpr std::array<KabeLook, 11> kKabeLooks{{
    {KabeShape::Band, true, KabeColour::ByHeight, kGrey128},    // wall
    {KabeShape::Handrail, true, KabeColour::Fixed, kGrey128},   // handrail
    {KabeShape::Band, false, KabeColour::Fixed, kGrey64},       // wall finish segment
    {KabeShape::Column, false, KabeColour::Fixed, kBlack},      // porch column
    {KabeShape::Band, true, KabeColour::ByHeight, kFaintGrey},  // hanging wall
    {KabeShape::Column, false, KabeColour::Fixed, kBlack},
    {KabeShape::Column, false, KabeColour::Fixed, kBlack},
    {KabeShape::Column, false, KabeColour::Fixed, kBlack},
    {KabeShape::Column, false, KabeColour::Fixed, kBlack},
    {KabeShape::Column, false, KabeColour::Fixed, kBlack},
    {KabeShape::Column, false, KabeColour::Fixed, kBlack},
}};

void StrokeSegment(platform::Canvas& t, std::span<const model::Point> dev, const platform::Pen& pen) {
    t.BeginPath();
    t.MoveToEx(dev[0].x, dev[0].y);
    t.LineTo(dev[1].x, dev[1].y);
    t.EndPath();
    platform::SelectedPen selected(t, pen);
    t.StrokePath();
    t.AbortPath();
}

}  // namespace

void Kabe(const ElementDraw& d) {
    const auto ends = FirstTwoPoints(d.element);
    const model::KabeRecord* r = KindRecordOf(d.plan.records.KabeRecords, d.element.KindIndex);
    // Types beyond the columns mean nothing and draw nothing.
    if (!ends || r == nullptr || r->Type < 0 || static_cast<size_t>(r->Type) >= kKabeLooks.size()) return;
    const KabeLook& look = kKabeLooks[static_cast<size_t>(r->Type)];
    platform::Canvas& t = d.Target();

    platform::Color c = look.colour;
    if (look.rule == KabeColour::ByHeight) {
        // A wall line outside the walls layers has no storey to measure against.
        if (d.element.Layer < model::LayerGaisyu1 || d.element.Layer > model::LayerGaisyu3) return;
        const int32_t storey = model::GetKaiHeight(d.plan, model::LayerToKai(d.element.Layer));
        if (r->Height == 0 || r->Height >= storey) c = kBlack;
    }
    if (look.copyPen) t.SetDrawMode(platform::RasterOp::CopyPen);
    if (d.Faint()) c = kFaintGrey;
    if (d.Marked()) c = kRed;

    switch (look.shape) {
        case KabeShape::Column:
            d.ctx.painters->DrawHasiraSymbol(d.ctx, r->Type, (*ends)[0], (*ends)[1], c, 0);
            return;
        case KabeShape::Band: {
            const int32_t w = PenWidthOf(d.ctx, d.ctx.KabeWidth);
            const auto dev = ToDevicePoints(d.ctx, *ends);
            using namespace platform;
            StrokeSegment(t, dev,
                          ExtCreatePen(PS_GEOMETRIC | PS_SOLID | PS_ENDCAP_SQUARE | PS_JOIN_ROUND, w,
                                       CreateSolidBrush(c)));
            return;
        }
        case KabeShape::Handrail: {
            const int32_t w = PenWidthOf(d.ctx, 100);
            const auto dev = ToDevicePoints(d.ctx, *ends);
            using namespace platform;
            constexpr int32_t round = PS_GEOMETRIC | PS_SOLID | PS_ENDCAP_ROUND | PS_JOIN_ROUND;
            StrokeSegment(t, dev, ExtCreatePen(round, w, CreateSolidBrush(c)));
            StrokeSegment(t, dev, ExtCreatePen(round, w - 2, CreateSolidBrush(kWhite)));
            return;
        }
    }
}

}  // namespace planview::arms
