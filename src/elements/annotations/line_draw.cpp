/*
 * Draws line elements with their width, dash, colour and arrow heads, on a canvas or through
 * device calls. An element's record sets the pen; then a polyline or box is stroked plainly, while
 * other shapes go segment by segment through the arrow functions. Those draw the heads first and
 * then the stroke, shortened where a filled head covers it. Geometry is worked out in the
 * element's own units and turned into device points only at the drawing calls.
 */
#include "elements/annotations/line_draw.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "model/element_chain.h"
#include "model/geometry/geometry.h"
#include "platform/canvas_gdi.h"
#include "platform/canvas_state.h"
#include "platform/numbers.h"
#include "sheet/engine/sheet_draw_primitives.h"

namespace annotations {
namespace {

constexpr int16_t kLineSelected = 0x20;
constexpr platform::Color kLineSelectedRed = 255;
constexpr double kArrowHalfWidthPoints = 5;
// Negative, so the half width is too, which swaps the sides of the two barbs; the head stays
// symmetrical.
constexpr double kArrowWidthFactor = -2.5 / 3;
// At or below this length the segment gives no usable direction, so no heads are drawn.
constexpr double kArrowMinimumLength = 0.0001;

struct ArrowHeadShape {
    model::Point a;
    model::Point tip;
    model::Point b;
};

// h is the signed half width in target units.
ArrowHeadShape ArrowHeadPoints(model::Point tip, double c, double s, double h) {
    // Turns a point of the head's own frame, with the tip at the origin and x along the arrow, by
    // the cosine c and sine s. Example: tip (1000, 500), c = 1, s = 0 and h = -50 put the barbs at
    // y 450 and 550, both kArrowLength to the left of the tip.
    auto map = [&](double lx, double ly) {
        return model::Point{platform::Round32(tip.x + lx * c - ly * s),
                            platform::Round32(tip.y + ly * c + lx * s)};
    };
    return {map(-kArrowLength, h), tip, map(-kArrowLength, -h)};
}

// Five points across, five sixths of it each side, in the target's own units.
double ArrowHalfWidth(const platform::Canvas& target) {
    // Example: if five points are 60 target units, the result is 60 * -2.5 / 3 = -50.
    return platform::RoundHalfEven(
        target.ScaleX(kArrowHalfWidthPoints, platform::ScaleUnits::Points, target.ScaleMode()) *
        kArrowWidthFactor);
}

// The stroke between the heads: a filled head takes its length off its end, never more than the
// segment holds, so that the stroke never runs backwards.
struct ArrowStroke {
    model::Point from;
    model::Point to;
};

ArrowStroke ShortenedStroke(model::Point p1, model::Point p2, int16_t startArrow, int16_t endArrow,
                            const model::DirectionAndLength& u) {
    // Only filled heads shorten the stroke; open heads and dots let it run to the end point.
    double cutStart = startArrow == ArrowFilled ? kArrowLength : 0;
    double cutEnd = endArrow == ArrowFilled ? kArrowLength : 0;
    if (cutStart + cutEnd > u.length) {
        // Example: two filled heads on a segment one head long ask for twice its length, so scale
        // is 0.5, each end gives up half, and the stroke shrinks to a point.
        const double scale = u.length / (cutStart + cutEnd);
        cutStart *= scale;
        cutEnd *= scale;
    }
    ArrowStroke s{p1, p2};
    if (cutStart > 0)
        s.from = {platform::Round32(p1.x + cutStart * u.dx), platform::Round32(p1.y + cutStart * u.dy)};
    if (cutEnd > 0) s.to = {platform::Round32(p2.x - cutEnd * u.dx), platform::Round32(p2.y - cutEnd * u.dy)};
    return s;
}

// Values outside 0 to 4 have no canvas style here and draw solid.
platform::LineStyle DashStyleOf(int16_t dash) {
    return dash >= 0 && dash <= 4 ? static_cast<platform::LineStyle>(dash) : platform::LineStyle::Solid;
}

// The point is copied out of the converted span, so several results can be held side by side.
model::Point DevicePoint(planview::DrawContext& ctx, model::Point p) {
    return planview::ToDevicePoints(ctx, std::span<const model::Point>(&p, 1))[0];
}

// Draws the heads and gives the stroke left between them; none when the segment is too short for heads.
template <typename DrawHead>
ArrowStroke ArrowHeadsAndStroke(platform::Canvas& target, model::Point p1, model::Point p2,
                                int16_t startArrow, int16_t endArrow, DrawHead head) {
    const model::DirectionAndLength u = model::UnitVectorAndLength(p1, p2);
    if (u.length <= kArrowMinimumLength) return {p1, p2};
    // The canvas style is solid while the heads are drawn and is put back afterwards, because the
    // callers draw the stroke next.
    const platform::LineStyle style = target.DrawStyle();
    target.SetDrawStyle(platform::LineStyle::Solid);
    // The start head points away from the segment, hence the reversed direction.
    head(startArrow, p1, -u.dx, -u.dy);
    head(endArrow, p2, u.dx, u.dy);
    target.SetDrawStyle(style);
    return ShortenedStroke(p1, p2, startArrow, endArrow, u);
}

}  // namespace

void DrawLineElement(planview::DrawContext& ctx, const model::Plan& plan, model::ElementIndex element) {
    if (!model::IsElementSlot(plan, element)) return;
    const model::PlanElement& el = model::ElementAt(plan, element);
    platform::Canvas& dc = ctx.target;
    const bool selected = (el.Flags & kLineSelected) != 0;
    dc.SetForeColor(0);
    int16_t startArrow = ArrowNone, endArrow = ArrowNone;
    std::optional<platform::SelectedPen> pen;
    // An element without a record still shows: solid, one pixel wide, without arrows.
    if (!plan.records.LineRecords.Holds(el.KindIndex)) {
        dc.SetDrawStyle(platform::LineStyle::Solid);
        dc.SetDrawWidth(1);
        dc.SetForeColor(selected ? kLineSelectedRed : 0);
    } else {
        const model::LineRecord& r = plan.records.LineRecords[el.KindIndex];
        dc.SetDrawStyle(DashStyleOf(r.DashStyle));
        // Example: 0.25 points at 96 dots per inch is 0.33 pixels, rounds to 0 and is raised to 1.
        // The upper limit is applied before the cast, since a larger value would not fit 16 bits.
        const double px = platform::RoundHalfEven(
            dc.ScaleX(r.LineWidth, platform::ScaleUnits::Points, platform::ScaleUnits::Pixels));
        dc.SetDrawWidth(px < 1 ? int16_t{1} : static_cast<int16_t>(std::min(px, 32767.0)));
        const platform::Color colour =
            selected ? kLineSelectedRed : static_cast<platform::Color>(r.LineColor);
        dc.SetForeColor(colour);
        startArrow = static_cast<int16_t>(r.StartArrow);
        endArrow = static_cast<int16_t>(r.EndArrow);
        // Held in the outer optional so that the pen lives to the end of the function and serves
        // all the drawing paths below.
        pen.emplace(dc, platform::CreatePen(r.DashStyle, dc.DrawWidth(), colour));
    }
    const std::span<const model::Point> points = model::ElementVertices(el);
    if (points.size() < 2) return;
    // Polylines and boxes ignore the record's arrows.
    if (el.SubType == LineShapePolyline || (el.SubType & LineShapeBox) != 0) {
        const std::span<const model::Point> device = planview::ToDevicePoints(ctx, points);
        // Written as i + 1 < size because size - 1 would wrap round for an empty span.
        for (size_t i = 0; i + 1 < device.size(); ++i) sheet::DrawLineDC(dc, device[i], device[i + 1]);
        // The closing side: four corners give three strokes above and the fourth here.
        if ((el.SubType & LineShapeBox) != 0) sheet::DrawLineDC(dc, device.back(), device.front());
        return;
    }
    // Each segment gets both heads: three points with an end arrow show two heads.
    for (size_t i = 0; i + 1 < points.size(); ++i)
        DrawArrowLineDC(ctx, points[i], points[i + 1], startArrow, endArrow);
}

void DrawArrowLine(platform::Canvas& target, model::Point p1, model::Point p2, int16_t startArrow,
                   int16_t endArrow) {
    if (startArrow == ArrowNone && endArrow == ArrowNone) {
        target.Line(p1.x, p1.y, p2.x, p2.y);
        return;
    }
    // The heads come first because the same call returns the stroke that is left for the line
    // below.
    const ArrowStroke s = ArrowHeadsAndStroke(target, p1, p2, startArrow, endArrow,
                                              [&](int16_t kind, model::Point tip, double c, double sn) {
                                                  DrawArrowHead(target, kind, tip, c, sn);
                                              });
    target.Line(s.from.x, s.from.y, s.to.x, s.to.y);
}

void DrawArrowLineDC(planview::DrawContext& ctx, model::Point p1, model::Point p2, int16_t startArrow,
                     int16_t endArrow) {
    // Without arrows the whole segment is drawn, with no length or direction worked out.
    ArrowStroke s{p1, p2};
    if (startArrow != ArrowNone || endArrow != ArrowNone)
        s = ArrowHeadsAndStroke(ctx.target, p1, p2, startArrow, endArrow,
                                [&](int16_t kind, model::Point tip, double c, double sn) {
                                    DrawArrowHeadDC(ctx, kind, tip, c, sn);
                                });
    sheet::DrawLineDC(ctx.target, DevicePoint(ctx, s.from), DevicePoint(ctx, s.to));
}

// (c, s) is the unit direction in which the head points. A dot is centred on the tip and does not
// use it; an unknown kind, like ArrowNone, draws nothing.
void DrawArrowHead(platform::Canvas& target, int16_t kind, model::Point tip, double c, double s) {
    if (kind == ArrowDot) {
        target.SetFillStyle(platform::FillPattern::Solid);
        target.SetFillColor(target.ForeColor());
        target.Circle(tip.x, tip.y, kArrowDotRadius);
        return;
    }
    if (kind != ArrowOpen && kind != ArrowFilled) return;
    const ArrowHeadShape h = ArrowHeadPoints(tip, c, s, ArrowHalfWidth(target));
    if (kind == ArrowOpen) {
        target.Line(h.a.x, h.a.y, h.tip.x, h.tip.y);
        target.Line(h.b.x, h.b.y, h.tip.x, h.tip.y);
        return;
    }
    // The outline runs barb, tip, barb; the fill closes it along the back.
    const std::array<model::Point, 3> triangle{h.a, h.tip, h.b};
    FillPolygonScaled(target, triangle, target.ForeColor());
}

void DrawArrowHeadDC(planview::DrawContext& ctx, int16_t kind, model::Point tip, double c, double s) {
    platform::Canvas& dc = ctx.target;
    if (kind == ArrowDot) {
        dc.SetFillStyle(platform::FillPattern::Solid);
        dc.SetFillColor(dc.ForeColor());
        // Two opposite corners of the dot's square are converted, so the radius follows the scale
        // of each axis.
        const model::Point lt = DevicePoint(ctx, {tip.x - kArrowDotRadius, tip.y - kArrowDotRadius});
        const model::Point rb = DevicePoint(ctx, {tip.x + kArrowDotRadius, tip.y + kArrowDotRadius});
        platform::SelectedBrush fill(dc, platform::CreateSolidBrush(dc.ForeColor()));
        dc.Ellipse(lt.x, lt.y, rb.x, rb.y);
        return;
    }
    if (kind != ArrowOpen && kind != ArrowFilled) return;
    const ArrowHeadShape h = ArrowHeadPoints(tip, c, s, ArrowHalfWidth(dc));
    // The head is shaped before conversion, so its size is in the same units as the stroke's cut.
    const model::Point a = DevicePoint(ctx, h.a), t = DevicePoint(ctx, h.tip), b = DevicePoint(ctx, h.b);
    if (kind == ArrowOpen) {
        sheet::DrawLineDC(dc, a, t);
        sheet::DrawLineDC(dc, b, t);
        return;
    }
    // The calls between BeginPath and EndPath only record the triangle. FillPath then paints it
    // with the brush selected at that moment and uses the path up, so the brush has to be in place
    // before it.
    dc.BeginPath();
    dc.MoveToEx(a.x, a.y);
    dc.LineTo(t.x, t.y);
    dc.LineTo(b.x, b.y);
    dc.CloseFigure();
    dc.EndPath();
    platform::SelectedBrush fill(dc, platform::CreateSolidBrush(dc.ForeColor()));
    dc.FillPath();
}

// Fills the polygon in pixel coordinates, each corner converted and rounded on its own. Fewer than
// three points enclose no area.
void FillPolygonScaled(platform::Canvas& target, std::span<const model::Point> points,
                       platform::Color colour) {
    // The first point is read unconditionally below.
    if (points.empty()) return;
    auto pixel = [&](model::Point p) {
        return model::Point{platform::Round32(target.PixelX(p.x)), platform::Round32(target.PixelY(p.y))};
    };
    target.BeginPath();
    const model::Point first = pixel(points[0]);
    target.MoveToEx(first.x, first.y);
    for (size_t i = 1; i < points.size(); ++i) {
        const model::Point p = pixel(points[i]);
        target.LineTo(p.x, p.y);
    }
    target.CloseFigure();
    target.EndPath();
    platform::SelectedBrush fill(target, platform::CreateSolidBrush(colour));
    target.FillPath();
}

}  // namespace annotations
