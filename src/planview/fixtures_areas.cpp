// Fixtures (texts among them), drawn by the fixtures subsystem in the colour set here, and exterior
// areas, thin outlines coloured by their subtype.
#include "model/pen_stack.h"
#include "model/records/bihin_table.h"
#include "planview/element_arms.h"
#include "planview/plan_colours.h"
#include "planview/plan_painters.h"
#include "platform/canvas_gdi.h"

namespace planview::arms {

void Bihin(const ElementDraw& d) {
    platform::Canvas& t = d.Target();
    platform::Color c = kBlack;
    if (d.Faint()) {
        t.SetDrawWidth(1);
        t.SetDrawStyle(platform::LineStyle::Solid);
        c = kFaintGrey;
    }
    if (d.Marked()) c = kRed;
    t.SetForeColor(c);
    t.SetDrawStyle(platform::LineStyle::Solid);
    const auto ends = FirstTwoPoints(d.element);
    if (!ends) return;
    const int16_t code = d.element.SubType;
    const model::BihinPlacedSize size = model::GetBihinPlacedSize(d.plan, d.index);
    d.ctx.painters->DrawBihin(d.ctx, d.plan, code, (*ends)[0], (*ends)[1], c, size);
    // A selected text has no outline of its own to show it; it gets a frame round its footprint.
    if (c != kRed || !model::IsTextBihin(d.plan, d.index)) return;
    const std::array<model::Point, 4> corners =
        d.ctx.painters->MakeBihinOutline(d.plan, code, (*ends)[0], (*ends)[1], size);
    t.SetCurrentX(static_cast<float>(corners[3].x));
    t.SetCurrentY(static_cast<float>(corners[3].y));
    t.SetDrawStyle(platform::LineStyle::Solid);
    t.SetDrawWidth(1);
    for (const model::Point& p : corners) t.LineFromCurrent(p.x, p.y, kRed);
}

void GaikouArea(const ElementDraw& d) {
    const auto v = Vertices(d.element);
    if (!v || v->empty()) return;
    platform::Canvas& t = d.Target();
    platform::Color c = d.Faint() ? kFaintGrey : kBlue;
    if (d.Marked()) c = kRed;
    const int16_t subtype = d.element.SubType;
    if (subtype > 0 && !d.Faint()) {
        const auto dev = ToDevicePoints(d.ctx, *v);
        if (d.Selected()) {
            t.FillRgn(platform::CanvasRegion::FromPolygon(dev, platform::PolyFillMode::Winding),
                      platform::CreateHatchBrush(platform::HS_BDIAGONAL, kRed));
        } else {
            // The subtype's colour holds in the highlight too.
            c = subtype == 1 ? kDarkRed : subtype == 2 ? kBlueGrey : kBlue;
        }
    }
    t.SetDrawWidth(1);
    const auto dev = ToDevicePoints(d.ctx, *v);
    t.BeginPath();
    t.MoveToEx(dev.back().x, dev.back().y);
    t.PolylineTo(dev);
    t.EndPath();
    model::PushedPen pen(d.ctx.pens, t, platform::PS_SOLID, c, 1);
    t.StrokePath();
    t.AbortPath();
}

}  // namespace planview::arms
