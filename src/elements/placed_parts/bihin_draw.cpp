/*
 * Draws placed fixtures and placed parts along a base line p0 -> p1, which gives the insertion
 * point and the direction. Codes below the catalogue range become line segments that are turned
 * into device pixels here. Catalogue codes and parts become a SymbolPlacement that
 * planview::DrawBuhinSymbol paints from a sheet layer. That layer may be made on first use, so
 * drawing can change the plan's sheet and the fixture or part record. A base line shorter than
 * kShortestBaseLine draws nothing.
 */
#include "elements/placed_parts/bihin_draw.h"

#include <algorithm>
#include <cmath>

#include "elements/placed_parts/bihin_placement.h"
#include "elements/placed_parts/bihin_symbols.h"
#include "model/sheet_layer_slots.h"
#include "planview/part_symbol.h"
#include "platform/canvas.h"
#include "platform/canvas_state.h"
#include "platform/numbers.h"

namespace fixtures {
namespace {

constexpr double kShortestBaseLine = 0.001;
// A picture box loses two pixels of border on each side.
constexpr double kPictureBorderPixels = 4;
// Symbols of these kinds and above keep their own line widths.
constexpr int16_t kFirstOwnLineKind = 1000;

// sx and sy are divisors from canvas units to device pixels, both above 0 in a value that
// DeviceScaleOf returns; penWidth is in pixels.
struct DeviceScale {
    double sx = 1;
    double sy = 1;
    int32_t penWidth = 1;
};

std::optional<DeviceScale> DeviceScaleOf(const planview::DrawContext& ctx) {
    const platform::Canvas& t = ctx.target;
    DeviceScale d{ctx.ZoomX, ctx.ZoomY, 1};
    if (t.Kind() == platform::DeviceKind::Printer) {
        const int32_t tenth =
            platform::Round32(t.ScaleX(0.1, platform::ScaleUnits::Millimeters, platform::ScaleUnits::Pixels));
        // Setting the lowest bit makes the width odd: a tenth of a millimetre that comes to 4
        // pixels gives 5, and one that rounds to 0 gives 1.
        d.penWidth = std::max(1, tenth | 1);
    } else if (t.Kind() == platform::DeviceKind::Picture &&
               t.ContainerScaleMode() == platform::ScaleUnits::Pixels) {
        const double w = t.Width() - kPictureBorderPixels;
        const double h = t.Height() - kPictureBorderPixels;
        // Besides refusing a picture with no room inside its border, this keeps the rounded pixel
        // count at 1 or more, so the integer division in whole cannot divide by zero.
        if (w < 1 || h < 1) return std::nullopt;
        // Prefers a whole number of units per pixel and drops the fraction: 10000 units over 300
        // pixels give 33, not 33.33. Where the quotient is 0, as with 200 units over 300 pixels,
        // the plain ratio 0.67 is used.
        const auto whole = [](double units, double pixels) {
            const int32_t q = platform::Round32(units) / platform::Round32(pixels);
            return q != 0 ? static_cast<double>(q) : units / pixels;
        };
        d.sx = whole(t.ScaleWidth(), w);
        d.sy = whole(t.ScaleHeight(), h);
    }
    if (!(d.sx > 0) || !(d.sy > 0)) return std::nullopt;
    return d;
}

double BaseLineLength(model::Point p0, model::Point p1) {
    return std::hypot(double(p1.x) - p0.x, double(p1.y) - p0.y);
}

void DrawBuiltInOutline(planview::DrawContext& ctx, FixtureEnv& env, const BihinOutlineRecord& o,
                        model::Point p0, model::Point p1, platform::Color colour,
                        model::BihinPlacedSize size) {
    const std::optional<DeviceScale> scale = DeviceScaleOf(ctx);
    if (!scale) return;
    platform::Canvas& t = ctx.target;
    const auto dx = [&](int32_t x) { return platform::Round32((x - t.ScaleLeft()) / scale->sx); };
    const auto dy = [&](int32_t y) { return platform::Round32((y - t.ScaleTop()) / scale->sy); };
    const int32_t x0 = dx(p0.x);
    const int32_t y0 = dy(p0.y);
    // The direction is taken from the rounded device points, so two ends that fall on the same
    // pixel leave length 0 and nothing is drawn.
    const double ux = double(dx(p1.x)) - x0;
    const double uy = double(dy(p1.y)) - y0;
    const double length = std::hypot(ux, uy);
    if (length < kShortestBaseLine) return;
    const double cos = ux / length;
    const double sin = uy / length;
    // A placed size below 1 or an empty box falls back to scale 1: a box 600 wide placed at width
    // 900 gives u = 1.5, at width 0 or -900 it gives 1.
    const int32_t boxWidth = o.BoxRight - o.BoxLeft;
    const int32_t boxDepth = o.BoxBottom - o.BoxTop;
    // Built-in outlines are never mirrored: a negative depth draws at the outline's own depth.
    const double u = size.width >= 1 && boxWidth != 0 ? double(size.width) / boxWidth : 1.0;
    const double v = size.depth >= 1 && boxDepth != 0 ? double(size.depth) / boxDepth : 1.0;
    const int32_t h = env.app.heimen.KabeHalfWidth;
    AnchorOffset offset{h, h};
    AdjustBihinOffsetToWall(env, p0, p1, offset);

    platform::Pen pen;
    pen.type = platform::PenType::Geometric;
    pen.style =
        t.DrawStyle() == platform::LineStyle::Dot ? platform::PenStyle::Dot : platform::PenStyle::Solid;
    pen.cap = platform::PenEndCap::Square;
    pen.join = platform::PenJoin::Miter;
    pen.width = scale->penWidth;
    pen.color = colour;
    const platform::SelectedPen selected(t, pen);
    // Scales and shifts the point in plan units and rounds it there, then turns it and converts it
    // to pixels from the device point of p0. With u = 1.5 and offset.b = 60, an outline x of 200
    // becomes lx = 360.
    const auto device = [&](model::Point p) {
        const double lx = platform::RoundHalfEven(p.x * u + offset.b);
        const double ly = platform::RoundHalfEven(p.y * v + offset.a);
        return model::Point{platform::Round32(lx * cos / scale->sx - ly * sin / scale->sy + x0),
                            platform::Round32(lx * sin / scale->sy + ly * cos / scale->sx + y0)};
    };
    for (size_t k = 0; k + 1 < o.Points.size() && k / 2 < static_cast<size_t>(o.SegmentCount); k += 2) {
        const model::Point a = device(o.Points[k]);
        const model::Point b = device(o.Points[k + 1]);
        t.MoveToEx(a.x, a.y);
        t.LineTo(b.x, b.y);
    }
}

}  // namespace

void DrawBihin(planview::DrawContext& ctx, FixtureEnv& env, int16_t code, model::Point p0, model::Point p1,
               platform::Color colour, model::BihinPlacedSize size) {
    if (code >= model::kFirstCatalogueBihinCode) {
        DrawBihinSymbol(ctx, env, code, p0, p1, colour, size);
        return;
    }
    if (const BihinOutlineRecord* o = env.outlines.Find(code))
        DrawBuiltInOutline(ctx, env, *o, p0, p1, colour, size);
}

void DrawBihinSymbol(planview::DrawContext& ctx, FixtureEnv& env, int16_t code, model::Point p0,
                     model::Point p1, platform::Color colour, model::BihinPlacedSize size) {
    const int16_t index = model::FindBihinByCode(env.plan, code);
    if (index < 0) return;
    model::BihinRecord& r = env.plan.bihin.BihinTable[static_cast<size_t>(index)];
    model::SheetLayerIndex layer = model::kNoSheetLayer;
    SymbolExtent e;
    if (r.Kind == model::BihinKindText) {
        layer = model::FindSheetLayer(env.plan.sheet, BihinSymbolSheetName(code));
        e = {p0, {p1.x, p1.y + size.depth}};
    } else {
        // Can make the layer and rewrite r.Flags with it, so the anchor offset below must be
        // worked out after this call.
        layer = GetBihinSymbol(env.plan, env.app, r, e);
    }
    if (layer.value() < 0 || e.max.x < e.min.x || e.max.y < e.min.y) return;
    const double length = BaseLineLength(p0, p1);
    if (length < kShortestBaseLine) return;
    const int32_t w0 = e.max.x - e.min.x;
    const int32_t d0 = e.max.y - e.min.y;
    // A negative placed size passes through as a negative scale: a width of -900 on a symbol 600
    // wide gives -1.5. A size of 0 keeps the symbol's own.
    const double sx = size.width != 0 && w0 != 0 ? double(size.width) / w0 : 1.0;
    const double sy = size.depth != 0 && d0 != 0 ? double(size.depth) / d0 : 1.0;
    AnchorOffset o = AnchorOffsetOf(r.Flags, e, env.app.heimen.KabeHalfWidth);
    AdjustBihinOffsetToWall(env, p0, p1, o);
    const planview::SymbolPlacement at{
        o.b, o.a, sx, sy, (double(p1.x) - p0.x) / length, (double(p1.y) - p0.y) / length, p0.x, p0.y};
    const bool thin = r.Kind < kFirstOwnLineKind;
    planview::DrawBuhinSymbol(ctx, env.plan.sheet, layer, at, colour,
                              thin ? sheet::PolygonPen::Thin : sheet::PolygonPen::Own);
}

void DrawGaikouPart(planview::DrawContext& ctx, FixtureEnv& env, model::Point p0, model::Point p1,
                    model::GaikouPartRecord& record, platform::Color colour) {
    const double length = BaseLineLength(p0, p1);
    if (length < kShortestBaseLine) return;
    const double cos = (double(p1.x) - p0.x) / length;
    const double sin = (double(p1.y) - p0.y) / length;
    const int32_t w0 = record.ModelBounds[1].x - record.ModelBounds[0].x;
    const int32_t d0 = record.ModelBounds[1].y - record.ModelBounds[0].y;
    // The record's own size wins over the model's bounds when positive: a Width of 1800 over
    // bounds 1200 wide scales the symbol by 1.5. Without one, w equals w0 and the scale is 1.
    const int32_t w = record.Width > 0 ? record.Width : w0;
    const int32_t d = record.Depth > 0 ? record.Depth : d0;
    const model::SheetLayerIndex layer = GetGaikouPartSymbol(env.plan, env.app, record);
    if (layer.value() >= 0) {
        const planview::SymbolPlacement at{
            0, 0, w0 != 0 ? double(w) / w0 : 1.0, d0 != 0 ? double(d) / d0 : 1.0, cos, sin, p0.x, p0.y};
        planview::DrawBuhinSymbol(ctx, env.plan.sheet, layer, at, colour, sheet::PolygonPen::Thin);
        return;
    }
    // The corners run round the box, so neighbours in the array share a side and the modulo below
    // closes the ring.
    const std::array<model::Point, 4> c{PlaceLocal(p0, cos, sin, 0, 0), PlaceLocal(p0, cos, sin, w, 0),
                                        PlaceLocal(p0, cos, sin, w, d), PlaceLocal(p0, cos, sin, 0, d)};
    platform::Canvas& t = ctx.target;
    for (size_t i = 0; i < c.size(); ++i) {
        const model::Point& a = c[i];
        const model::Point& b = c[(i + 1) % c.size()];
        t.Line(a.x, a.y, b.x, b.y, colour);
    }
    t.Line(c[0].x, c[0].y, c[2].x, c[2].y, colour);
    t.Line(c[1].x, c[1].y, c[3].x, c[3].y, colour);
}

}  // namespace fixtures
