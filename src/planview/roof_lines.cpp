// Roof faces, eaves bases, verges, the generated floor outline and foundation lines: drawn with the
// target's own Line and Circle in plan millimetres, except the hatch of a roof face, a region in
// device pixels. These kinds have colours of their own.
#include "model/geometry/geometry.h"
#include "planview/element_arms.h"
#include "planview/plan_colours.h"
#include "planview/roof_hatch_style.h"
#include "platform/canvas_gdi.h"

namespace planview::arms {
namespace {

// The last vertex to the first, then each vertex to the next: n lines for n vertices. No colour
// draws in the target's ForeColor.
void ClosedOutline(platform::Canvas& t, std::span<const model::Point> v,
                   std::optional<platform::Color> colour) {
    if (v.empty()) return;
    t.Line(v.back().x, v.back().y, v.front().x, v.front().y, colour);
    for (size_t i = 0; i + 1 < v.size(); ++i) t.Line(v[i].x, v[i].y, v[i + 1].x, v[i + 1].y, colour);
}

}  // namespace

void YaneFace(const ElementDraw& d) {
    const auto v = Vertices(d.element);
    if (!v) return;
    platform::Canvas& t = d.Target();
    t.SetDrawMode(platform::RasterOp::CopyPen);
    platform::Color c = kBlack;
    if (d.Faint()) {
        t.SetDrawWidth(1);
        t.SetDrawStyle(platform::LineStyle::Solid);
        c = kFaintGrey;
    } else {
        t.SetDrawWidth(4);
    }
    const auto dev = ToDevicePoints(d.ctx, *v);
    if (!d.Faint()) {
        const platform::CanvasRegion region =
            platform::CanvasRegion::FromPolygon(dev, platform::PolyFillMode::Winding);
        const int16_t hatch = GetYaneHatchStyle(d.plan, d.index).value_or(platform::HS_HORIZONTAL);
        if (d.Selected()) {
            t.FillRgn(region, platform::CreateHatchBrush(hatch, kRed));
            // The circle marks where the face's eaves line starts.
            const model::YaneFaceRecord* r =
                KindRecordOf(d.plan.records.YaneFaceRecords, d.element.KindIndex);
            if (r == nullptr) return;
            t.Circle(r->BaseLine[0].x, r->BaseLine[0].y, 100, kRed);
        } else {
            t.FillRgn(region, platform::CreateHatchBrush(hatch, d.element.Generated != 0 ? kTeal : kBlue));
        }
    }
    // The selection shows in the hatch and circle; the outline stays black.
    if (d.ctx.drawMode == ZumenDrawMode::Highlight) c = kRed;
    t.SetDrawMode(platform::RasterOp::CopyPen);
    t.SetDrawStyle(platform::LineStyle::Solid);
    ClosedOutline(t, *v, c);
}

void NokiBase(const ElementDraw& d) {
    const auto v = Vertices(d.element);
    if (!v) return;
    platform::Canvas& t = d.Target();
    t.SetDrawMode(platform::RasterOp::CopyPen);
    t.SetDrawWidth(2);
    ClosedOutline(t, *v, d.element.Generated != 0 ? kCyan : kBlue);
}

void Keraba(const ElementDraw& d) {
    const auto ends = FirstTwoPoints(d.element);
    if (!ends) return;
    platform::Canvas& t = d.Target();
    t.SetDrawMode(platform::RasterOp::CopyPen);
    t.SetDrawWidth(2);
    // Two pixels to the right of the direction of travel on the screen, beside the eaves line it marks.
    const model::DirectionAndLength u = model::UnitVectorAndLength((*ends)[0], (*ends)[1]);
    const double ox = -2 * u.dy * d.ctx.ZoomY;
    const double oy = 2 * u.dx * d.ctx.ZoomX;
    t.Line((*ends)[0].x + ox, (*ends)[0].y + oy, (*ends)[1].x + ox, (*ends)[1].y + oy, kGreen);
}

void Gaisyu(const ElementDraw& d) {
    const auto v = Vertices(d.element);
    if (!v) return;
    platform::Canvas& t = d.Target();
    t.SetDrawMode(platform::RasterOp::CopyPen);
    t.SetDrawWidth(1);
    t.SetDrawStyle(platform::LineStyle::Solid);
    // A white line under the dots keeps the outline readable over anything beneath it.
    ClosedOutline(t, *v, kWhite);
    t.SetDrawStyle(platform::LineStyle::Dot);
    ClosedOutline(t, *v, std::nullopt);
}

void Kiso(const ElementDraw& d) {
    const auto ends = FirstTwoPoints(d.element);
    if (!ends) return;
    platform::Canvas& t = d.Target();
    t.SetDrawMode(platform::RasterOp::CopyPen);
    t.SetDrawWidth(3);
    const platform::Color c = d.element.SubType == 0 ? kRed : d.element.SubType == 1 ? kGreen : kBlack;
    t.Line((*ends)[0].x, (*ends)[0].y, (*ends)[1].x, (*ends)[1].y, c);
}

}  // namespace planview::arms
