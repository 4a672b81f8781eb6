// Sheet polygons: fill, arrowheads and the geometric outline pen.
#include <array>
#include <optional>
#include <stdexcept>
#include <vector>

#include "model/geometry/geometry.h"
#include "platform/canvas_gdi.h"
#include "platform/canvas_state.h"
#include "platform/numbers.h"
#include "platform/run_time_error.h"
#include "sheet/engine/sheet_draw_primitives.h"
#include "sheet/engine/sheet_entity_lookup.h"
#include "sheet/engine/sheet_pixel_matrix.h"

namespace sheet {
namespace {

constexpr platform::Color kWhite = 0xFFFFFF;
constexpr platform::Color kOutlineGrey = platform::Rgb(100, 100, 100);
// Both lengths are multiples of a base that is a third of the outline width: a 6 pixel outline has
// base 2, so a dot gets radius 8 and a head length 30.
constexpr float kDotLengthBases = 4.0f;
constexpr float kHeadLengthBases = 15.0f;

// A value that does not fit 32 bits ends the drawing with an overflow error instead of giving a
// wrong position.
int32_t CoordinateRounded(double v) {
    std::optional<int32_t> r = platform::ToInt32(v);
    if (!r) throw platform::RunTimeError(platform::RunTimeCode::Overflow, "drawing coordinate out of range");
    return *r;
}

// PolylineTo continues from the current position, so the first point is set by MoveToEx and only
// the others are passed on. At least one point is required; DrawSheetPolygon has already returned
// for fewer than two.
void FillPolygon(platform::Canvas& target, const std::vector<model::Point>& pts, bool filled,
                 platform::Color fill) {
    target.BeginPath();
    target.MoveToEx(pts[0].x, pts[0].y);
    target.PolylineTo(std::span(pts).subspan(1));
    target.CloseFigure();
    target.EndPath();
    if (filled) {
        platform::SelectedBrush brush(target, platform::CreateSolidBrush(fill));
        target.FillPath();
    }
    // An open polygon with the filled bit is filled as if closed; an unfilled path is dropped.
    target.AbortPath();
}

float ArrowLength(int32_t kind, float base) {
    if (kind == kArrowDot) return base * kDotLengthBases;
    if (kind == kArrowFilled || kind == kArrowOpen) return base * kHeadLengthBases;
    return 0.0f;
}

struct ArrowPen {
    platform::Color colour = 0;
    float base = 0;
    int32_t penWidth = 0;
};

// The points are passed on by reference because a filled head moves its tip back, and the outline
// stroked afterwards must start or end there. The widths come from ratios in thousandths: length
// 30 with ratio 500 gives 15.
void DrawArrowHeads(platform::Canvas& target, model::PenStack& pens, const model::SheetPolygonExtra& extra,
                    std::vector<model::Point>& pts, const ArrowPen& pen) {
    const size_t n = pts.size();
    model::DirectionAndLength first = model::UnitVectorAndLength(pts[0], pts[1]);
    if (extra.StartArrow != kArrowNone) {
        float length = ArrowLength(extra.StartArrow, pen.base);
        float width = length * static_cast<float>(extra.StartArrowRatio) / 1000.0f;
        DrawArrowHead(target, pens, extra.StartArrow, pts[0], pen.colour, length, width, pen.penWidth,
                      first.dx, first.dy);
    }
    if (extra.EndArrow != kArrowNone) {
        model::DirectionAndLength d = first;
        if (first.length == 0 || n > 2) d = model::UnitVectorAndLength(pts[n - 2], pts[n - 1]);
        float length = ArrowLength(extra.EndArrow, pen.base);
        float width = length * static_cast<float>(extra.EndArrowRatio) / 1000.0f;
        // The direction runs towards the last point, so it is negated to point from the tip into
        // the line.
        DrawArrowHead(target, pens, extra.EndArrow, pts[n - 1], pen.colour, length, width, pen.penWidth,
                      -d.dx, -d.dy);
    }
}

// A width below 1 gives a one-pixel pen without the flat caps and mitred corners of the wider one.
// A closed outline goes through a path so that CloseFigure joins the last corner to the first; an
// open one is drawn directly.
void StrokeOutline(platform::Canvas& target, const std::vector<model::Point>& pts, bool closed,
                   int16_t dashStyle, int32_t penWidth, platform::Color colour) {
    platform::Brush brush = platform::CreateSolidBrush(colour);
    platform::Pen pen;
    if (penWidth >= 1) {
        target.SetMiterLimit(10.0f);
        pen = platform::ExtCreatePen(
            dashStyle | platform::PS_GEOMETRIC | platform::PS_ENDCAP_FLAT | platform::PS_JOIN_MITER, penWidth,
            brush);
    } else {
        pen = platform::ExtCreatePen(dashStyle | platform::PS_GEOMETRIC, 1, brush);
    }
    // Declared after the pen, so on leaving the function this selection ends before the pen is
    // destroyed.
    platform::SelectedPen selected(target, pen);
    if (closed) {
        target.BeginPath();
        target.Polyline(pts);
        target.CloseFigure();
        target.EndPath();
        target.StrokePath();
    } else {
        target.Polyline(pts);
    }
    // The miter limit stays as set.
}

}  // namespace

// LineTo stops just short of q and leaves the current position there.
void DrawLineDC(platform::Canvas& dc, model::Point p, model::Point q) {
    dc.MoveToEx(p.x, p.y);
    dc.LineTo(q.x, q.y);
}

void DrawSheetPolygon(platform::Canvas& target, const SheetDrawEnv& env, const model::SheetStore& store,
                      int32_t polygon, const SheetMatrix& matrix, float scale, PolygonPen pen,
                      platform::Color colourOverride, PolygonOutput output) {
    const model::SheetPolygon* r = SheetRecordAt(store.SheetPolygons, polygon);
    if (r == nullptr)
        throw platform::RunTimeError(platform::RunTimeCode::Subscript,
                                     "sheet polygon index outside its table");
    const model::SheetPolygonExtra& extra = store.SheetPolygonExtras.at(static_cast<size_t>(polygon));
    // The device points are a copy, so the tips moved by arrowheads never reach the stored
    // polygon.
    std::vector<model::Point> pts = TransformPoints(matrix, r->Points, r->PointCount);
    // A stored polygon of fewer points (a damaged file) has no outline to draw.
    if (pts.size() < 2) return;
    const bool printer = output == PolygonOutput::Printer;
    const bool closed = (r->PolyFlags & model::kSheetPolyClosed) != 0;
    int32_t penWidth = CoordinateRounded(
        scale * target.ScaleX(r->Width, platform::ScaleUnits::Points, platform::ScaleUnits::Pixels));

    // 0 means no override, so black cannot be asked for as an override colour.
    if (colourOverride == 0) {
        bool white = printer ? env.FigYokaWhite : env.EnvDispYokaWhite;
        FillPolygon(target, pts, (r->PolyFlags & model::kSheetPolyFilled) != 0,
                    white ? kWhite : r->FillColor);
    }

    // Later rules win: the polygon's own colour gives way to the override, a raster operation
    // other than CopyPen puts grey before both, and a printer without FigYokaWhite ends with black
    // whatever came before.
    platform::Color outline = r->LineColor;
    if (target.DrawMode() != platform::RasterOp::CopyPen) {
        outline = kOutlineGrey;
    } else if (colourOverride != 0) {
        outline = colourOverride;
    }
    if (printer && !env.FigYokaWhite) outline = 0;

    if (!closed) {
        // Heads are sized from the polygon's own width (one point when it has none), even when thin.
        float base = penWidth != 0 ? static_cast<float>(penWidth / 3.0)
                                   : static_cast<float>(scale *
                                                        target.ScaleX(1, platform::ScaleUnits::Points,
                                                                      platform::ScaleUnits::Pixels) /
                                                        3.0);
        // The base is taken before this line, so a thin pen narrows the strokes of an open head
        // but leaves its size alone.
        if (pen == PolygonPen::Thin || penWidth <= 0) penWidth = 0;
        DrawArrowHeads(target, env.pens, extra, pts, ArrowPen{outline, base, penWidth});
    }

    // Tested after the heads, so an open polygon without an outline still shows its arrowheads.
    if ((r->PolyFlags & model::kSheetPolyNoOutline) != 0) return;
    if (closed && penWidth < 0) return;
    // Closed polygons skipped the same step above; a zero width makes StrokeOutline use its
    // one-pixel pen.
    if (pen == PolygonPen::Thin || penWidth <= 0) penWidth = 0;
    StrokeOutline(target, pts, closed, extra.DashStyle, penWidth, outline);
}

// Points are laid out with x running from the tip into the line, then rotated and shifted. For tip
// (100,50), direction (1,0), length 30 and width 15, the half width 7.5 rounds to 8, so the
// corners are (100,50), (130,58) and (130,42), and a filled head moves the tip to (115,50). The
// corners must be computed before that move, because place reads tip by reference.
void DrawArrowHead(platform::Canvas& target, model::PenStack& pens, int32_t kind, model::Point& tip,
                   platform::Color colour, float length, float width, int32_t penWidth, double cosA,
                   double sinA) {
    auto place = [&](double x, double y) {
        return model::Point{CoordinateRounded(x * cosA - y * sinA + tip.x),
                            CoordinateRounded(y * cosA + x * sinA + tip.y)};
    };
    const double l = platform::RoundHalfEven(length);
    const model::Point a = place(0, 0);
    const model::Point b = place(l, platform::RoundHalfEven(width / 2.0));
    const model::Point c = place(l, platform::RoundHalfEven(-width / 2.0));
    // Any other kind draws nothing and pushes no pen.
    if (kind == kArrowOpen) {
        // The pen is solid even when the line itself is dashed.
        model::PushedPen pushed(pens, target, platform::PS_SOLID, colour, penWidth);
        DrawLineDC(target, b, a);
        DrawLineDC(target, c, a);
    } else if (kind == kArrowFilled) {
        tip = model::Midpoint(model::Midpoint(b, c), a);
        model::PushedPen pushed(pens, target, platform::PS_SOLID, colour, 1);
        const std::array<model::Point, 3> head{a, b, c};
        target.BeginPath();
        target.Polyline(head);
        target.CloseFigure();
        target.EndPath();
        {
            platform::SelectedBrush brush(target, platform::CreateSolidBrush(colour));
            target.FillPath();
        }
        target.AbortPath();
    } else if (kind == kArrowDot) {
        model::PushedPen pushed(pens, target, platform::PS_SOLID, colour, 1);
        platform::SelectedBrush brush(target, platform::CreateSolidBrush(colour));
        // Ellipse leaves out the right and bottom edges of its box, hence the added 1: tip 100
        // with length 8 spans 92 to 109 and covers 92 to 108, centred on the tip.
        target.Ellipse(CoordinateRounded(tip.x - length), CoordinateRounded(tip.y - length),
                       CoordinateRounded(length + tip.x + 1.0), CoordinateRounded(length + tip.y + 1.0));
    }
}

}  // namespace sheet
