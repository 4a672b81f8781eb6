/*
 * Draws each roof part in three steps: the outline is worked out in local millimetres from the
 * record, a YaneSymbolFrame built from the part's two points turns it into device points, and
 * DrawYaneSymbolPath strokes and fills it. FrameOf comes first in each draw function, and when it
 * fails nothing is drawn. The outline functions touch no canvas, so they can be used on their own.
 * RoofPainters only forwards to the free functions.
 */
#include "elements/roofs/roof_symbols.h"

#include <cmath>

#include "planview/draw_context.h"
#include "platform/canvas_gdi.h"
#include "platform/canvas_state.h"
#include "platform/numbers.h"

namespace roofs {

using model::Point;

namespace {

constexpr double kYaneSymbolMinLength = 0.001;
constexpr double kDoumaMinDepth = 0.01;
constexpr platform::Color kYaneSymbolFill = platform::Rgb(255, 255, 255);

int32_t YaneSymbolRound(double v) {
    return platform::Round32(v);
}

// The part's frame on the target: its origin and axes in device units. The scale is the target's real
// millimetres per device unit, so that no zoom divides by a truncated zero.
struct YaneSymbolFrame {
    // The origin is held in whole device units; cs and sn are the direction of the first axis
    // already divided by the scale, so one multiplication both turns and scales.
    double ox = 0, oy = 0, cs = 0, sn = 0;

    // The offset is rounded on its own before it joins the whole origin, so a symbol keeps the
    // same pixel shape wherever it stands. At 10 mm per unit with q straight along +y, cs is 0 and
    // sn 0.1, and local (300, 600) lands at (-60, 30) from the origin.
    Point Device(Point local) const {
        return {YaneSymbolRound(ox + YaneSymbolRound(local.x * cs - local.y * sn)),
                YaneSymbolRound(oy + YaneSymbolRound(local.x * sn + local.y * cs))};
    }
    std::vector<Point> Device(const YaneOutline& outline) const {
        std::vector<Point> out;
        out.reserve(outline.size());
        for (const Point p : outline) out.push_back(Device(p));
        return out;
    }
};

bool FrameOf(const planview::DrawContext& ctx, Point p, Point q, YaneSymbolFrame& frame) {
    const double dx = double(q.x) - p.x, dy = double(q.y) - p.y, length = std::hypot(dx, dy);
    const double z = ctx.ZoomX;
    // Coinciding points give no direction to divide by. The negated test also refuses a NaN scale,
    // which z <= 0 would let through.
    if (length < kYaneSymbolMinLength || !(z > 0)) return false;
    frame.cs = dx / length / z;
    frame.sn = dy / length / z;
    frame.ox = YaneSymbolRound((p.x - ctx.target.ScaleLeft()) / z);
    frame.oy = YaneSymbolRound((p.y - ctx.target.ScaleTop()) / z);
    return true;
}

// The outlines as one path, stroked in the colour and filled white unless only stroked.
void DrawYaneSymbolPath(planview::DrawContext& ctx, const std::vector<std::vector<Point>>& figures,
                        platform::Color colour, bool fill) {
    platform::Canvas& dc = ctx.target;
    platform::CanvasState keep(dc);
    dc.SetForeColor(colour);
    dc.SelectPen(platform::CreatePen(platform::PS_SOLID, planview::ThinLinePixels(dc), colour));
    // The flue stays unfilled inside the chimney's square.
    const platform::PolyFillMode fillMode = dc.SetPolyFillMode(platform::PolyFillMode::Alternate);
    // All figures go into one path, because the alternate fill mode can leave a hole only between
    // figures filled together.
    dc.BeginPath();
    for (const std::vector<Point>& figure : figures) dc.Polyline(figure);
    dc.EndPath();
    dc.SelectBrush(platform::CreateSolidBrush(kYaneSymbolFill));
    if (fill)
        dc.StrokeAndFillPath();
    else
        dc.StrokePath();
    dc.AbortPath();
    dc.SetPolyFillMode(fillMode);
}

}  // namespace

std::vector<YaneOutline> DoumaOutlines(const model::DoumaRecord& r) {
    const double w = r.Width, h = r.Height, k = r.YaneKoubai;
    // The ridge height is the wall height plus the rise over half the width. Koubai is a rise per
    // 10, but YaneKoubai is used as a plain ratio. Width 1820, height 910, Koubai 4 and YaneKoubai
    // 0.4 give 910 + 364 = 1274, so the ridge meets the roof at 1274 / 0.4 = 3185 and the side
    // walls at 910 / 0.4 = 2275.
    double o = h + (w / 2) * r.Koubai / 10;
    // On a flat roof the ridge would never meet the slope, so the height itself serves as the
    // depth.
    if (k != 0) o /= k;
    // A depth of practically nothing would collapse the symbol to a line; the width takes its
    // place.
    if (o < kDoumaMinDepth) o = w;
    const int32_t half = YaneSymbolRound(w / 2), depth = YaneSymbolRound(o), width = r.Width;
    if (r.Height <= 0) return {{{0, 0}, {half, depth}, {half, 0}}, {{half, 0}, {half, depth}, {width, 0}}};
    const int32_t g = k != 0 ? YaneSymbolRound(h / k) : r.Height;
    return {{{0, 0}, {0, g}, {half, depth}, {half, 0}}, {{half, 0}, {half, depth}, {width, g}, {width, 0}}};
}

std::vector<YaneOutline> EntotuOutlines(const model::EntotuRecord& r) {
    // Dividing by 4.0 keeps the fraction until the rounding. Size 600 gives an inset of 150, so
    // the flue runs from 150 to 450, half the outer side.
    const int32_t s = r.Size, l = YaneSymbolRound(s / 4.0);
    return {{{0, 0}, {0, s}, {s, s}, {s, 0}}, {{l, l}, {l, s - l}, {s - l, s - l}, {s - l, l}}};
}

YaneOutline RoofWindOutline(const model::RoofWindowRecord& r) {
    const double k = r.YaneKoubai;
    // Height is measured along the slope and shortened to its plan length: 1820 at a slope of 0.75
    // is 1820 / 1.25 = 1456.
    const int32_t d = YaneSymbolRound(r.Height / std::sqrt(k * k + 1));
    return {{0, 0}, {0, d}, {r.Width, d}, {r.Width, 0}};
}

void DrawDouma(planview::DrawContext& ctx, Point p, Point q, const model::DoumaRecord& record,
               platform::Color colour) {
    YaneSymbolFrame frame;
    if (!FrameOf(ctx, p, q, frame)) return;
    for (const YaneOutline& half : DoumaOutlines(record))
        DrawYaneSymbolPath(ctx, {frame.Device(half)}, colour, true);
}

void DrawEntotu(planview::DrawContext& ctx, Point p, Point q, const model::EntotuRecord& record,
                platform::Color colour) {
    YaneSymbolFrame frame;
    if (!FrameOf(ctx, p, q, frame)) return;
    const std::vector<YaneOutline> squares = EntotuOutlines(record);
    // Both squares must go in one call; drawn separately, the flue would be filled too.
    DrawYaneSymbolPath(ctx, {frame.Device(squares[0]), frame.Device(squares[1])}, colour, true);
}

void DrawRoofWind(planview::DrawContext& ctx, Point p, Point q, const model::RoofWindowRecord& record,
                  platform::Color colour) {
    YaneSymbolFrame frame;
    if (!FrameOf(ctx, p, q, frame)) return;
    // The style is read before DrawYaneSymbolPath selects its own solid pen. A dotted target gets
    // the outline alone, so what lies under the window stays visible.
    const bool dotted = ctx.target.DrawStyle() == platform::LineStyle::Dot;
    DrawYaneSymbolPath(ctx, {frame.Device(RoofWindOutline(record))}, colour, !dotted);
}

void RoofPainters::DrawDouma(planview::DrawContext& ctx, Point p, Point q, const model::DoumaRecord& record,
                             platform::Color colour) {
    // The qualifier is needed: the bare name would find this member and call it without end.
    roofs::DrawDouma(ctx, p, q, record, colour);
}

void RoofPainters::DrawEntotu(planview::DrawContext& ctx, Point p, Point q, const model::EntotuRecord& record,
                              platform::Color colour) {
    roofs::DrawEntotu(ctx, p, q, record, colour);
}

void RoofPainters::DrawRoofWind(planview::DrawContext& ctx, Point p, Point q,
                                const model::RoofWindowRecord& record, platform::Color colour) {
    roofs::DrawRoofWind(ctx, p, q, record, colour);
}

}  // namespace roofs
