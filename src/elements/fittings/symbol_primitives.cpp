/*
 * Draws the shapes that the symbols share and puts the canvas's tools back afterwards. SymbolDraw
 * notes the pen and brush when it is made and restores them when it ends, while the free functions
 * work straight on the canvas. Those that take local coordinates map them first, then measure and
 * draw in mapped ones. DrawSwing is the common last step of the leaf arcs and expects points
 * already mapped.
 */
#include "elements/fittings/symbol_primitives.h"

#include <cmath>

#include "model/pen_stack.h"
#include "platform/canvas_gdi.h"
#include "sheet/engine/sheet_draw_primitives.h"

namespace fittings {

SymbolDraw::SymbolDraw(platform::Canvas& dc, model::PenStack& pens, const SymbolSetup& setup,
                       platform::Color colour, int32_t penWidth, bool whitePass)
    : dc(dc),
      pens(pens),
      s(setup),
      frame(setup.frame),
      colour(colour),
      penWidth(penWidth),
      whitePass(whitePass),
      whitePassColour(whitePass && dc.DrawMode() == platform::RasterOp::CopyPen ? kWhite : 0),
      savedPen_(dc.CurrentPen()),
      savedBrush_(dc.CurrentBrush()) {}

SymbolDraw::~SymbolDraw() {
    // Without a selection through this object the pen and brush are left alone, so a change made
    // directly on the canvas would stay.
    if (selected_) {
        dc.SelectPen(savedPen_);
        dc.SelectBrush(savedBrush_);
    }
    if (savedArc_) dc.SetArcDirection(*savedArc_);
}

void SymbolDraw::CounterClockwise() {
    const platform::ArcDirection previous = dc.SetArcDirection(platform::ArcDirection::CounterClockwise);
    // Only the first call sees the caller's direction; a later one would get back
    // counter-clockwise and must not overwrite it.
    if (!savedArc_) savedArc_ = previous;
}

void SymbolDraw::SelectBrush(const platform::Brush& brush) {
    selected_ = true;
    dc.SelectBrush(brush);
}

void SymbolDraw::Select(int32_t style, platform::Color penColour, int32_t width) {
    selected_ = true;
    const int32_t bits =
        style | platform::PS_GEOMETRIC | platform::PS_ENDCAP_SQUARE | platform::PS_JOIN_MITER;
    // Only a negative width stands for the symbol's own width; 0 is passed on as 0, which the
    // single door's white pass uses.
    dc.SelectPen(
        platform::ExtCreatePen(bits, width < 0 ? penWidth : width, platform::CreateSolidBrush(penColour)));
}

void SymbolDraw::Line(model::Point p, model::Point q) {
    sheet::DrawLineDC(dc, p, q);
}

void SymbolDraw::BothWays(model::Point p, model::Point q) {
    Line(p, q);
    Line(q, p);
}

// The points need not repeat the first one, as filling a path closes it. The outline uses the pen
// already selected, so that has to be chosen before the call; the brush is swapped and given back
// here.
void FillSymbolPath(platform::Canvas& dc, std::span<const model::Point> points, bool stroke,
                    platform::Color fillColor) {
    dc.BeginPath();
    dc.Polyline(points);
    dc.EndPath();
    const platform::Brush previous = dc.SelectBrush(platform::CreateSolidBrush(fillColor));
    if (stroke)
        dc.StrokeAndFillPath();
    else
        dc.FillPath();
    dc.AbortPath();
    if (!stroke) {
        // The modulus joins the last point to the first, the side that the open polyline lacks.
        for (std::size_t i = 0; i < points.size(); ++i)
            sheet::DrawLineDC(dc, points[i], points[(i + 1) % points.size()]);
    }
    dc.SelectBrush(previous);
}

void FillOnly(platform::Canvas& dc, std::span<const model::Point> points, platform::Color fillColor) {
    dc.BeginPath();
    dc.Polyline(points);
    dc.EndPath();
    const platform::Brush previous = dc.SelectBrush(platform::CreateSolidBrush(fillColor));
    dc.FillPath();
    dc.AbortPath();
    dc.SelectBrush(previous);
}

double Distance(model::Point a, model::Point b) {
    return std::hypot(static_cast<double>(b.x) - a.x, static_cast<double>(b.y) - a.y);
}

void DrawSwing(platform::Canvas& dc, const SymbolFrame& frame, Sweep sweep, model::Point centre,
               double radius, model::Point start, model::Point end) {
    // Mirroring one axis reverses the sense of rotation, so start and end change places to keep
    // the same sector. Mirroring both is a half turn and needs no swap.
    if (frame.FrameSignU != frame.FrameSignV) std::swap(start, end);
    // The old direction is not kept here; a caller that wants it back calls
    // SymbolDraw::CounterClockwise beforehand.
    dc.SetArcDirection(platform::ArcDirection::CounterClockwise);
    // The circle is given by its bounding box. Start and end only set directions from the centre,
    // so they need not lie on the rounded circle.
    const int32_t left = Nint(centre.x - radius);
    const int32_t top = Nint(centre.y - radius);
    const int32_t right = Nint(centre.x + radius);
    const int32_t bottom = Nint(centre.y + radius);
    if (sweep == Sweep::Arc)
        dc.Arc(left, top, right, bottom, start.x, start.y, end.x, end.y);
    else
        dc.Pie(left, top, right, bottom, start.x, start.y, end.x, end.y);
}

// Expects a below b, since the open end is laid off towards growing u: a 0, b 800, c 60 and an
// angle of pi / 6 put it at (693, 460). The radius is measured after mapping, so that the arc
// meets the leaf as drawn.
void DrawSwingArc(platform::Canvas& dc, const SymbolFrame& frame, int32_t a, int32_t b, int32_t c,
                  float angle) {
    const double len = std::abs(static_cast<double>(b) - a);
    std::array<model::Point, 3> pts{
        model::Point{a, c}, model::Point{a + Nint(len * std::cos(angle)), c + Nint(len * std::sin(angle))},
        model::Point{b, c}};
    FrameToPlan(frame, pts);
    const auto& [h, o, closed] = pts;
    DrawSwing(dc, frame, Sweep::Arc, h, Nint(fittings::Distance(h, o)), o, closed);
    sheet::DrawLineDC(dc, h, o);
}

// The cosine is negated so that the open leaf points back towards a, and the arc runs from closed
// to open, the reverse of DrawSwingArc.
void DrawSwingArcBack(platform::Canvas& dc, const SymbolFrame& frame, int32_t a, int32_t b, int32_t c,
                      float angle) {
    const double len = std::abs(static_cast<double>(b) - a);
    std::array<model::Point, 3> pts{
        model::Point{b, c}, model::Point{a, c},
        model::Point{b + Nint(-std::cos(angle) * len), c + Nint(len * std::sin(angle))}};
    FrameToPlan(frame, pts);
    const auto& [h, closed, o] = pts;
    DrawSwing(dc, frame, Sweep::Arc, h, Nint(fittings::Distance(h, closed)), closed, o);
    sheet::DrawLineDC(dc, h, o);
}

void FrameRect(const SymbolFrame& frame, std::span<model::Point, 4> points, int32_t a, int32_t b, int32_t c) {
    const int32_t e = Nint(frame.FrameLength - b);
    points[0] = {a, -c};
    points[1] = {a, c};
    points[2] = {e, c};
    points[3] = {e, -c};
    FrameToPlan(frame, points);
}

void DrawFrameLine(platform::Canvas& dc, const SymbolFrame& frame, int32_t ua, int32_t va, int32_t ub,
                   int32_t vb) {
    std::array<model::Point, 2> pts{model::Point{ua, va}, model::Point{ub, vb}};
    FrameToPlan(frame, pts);
    dc.MoveToEx(pts[0].x, pts[0].y);
    dc.LineTo(pts[1].x, pts[1].y);
}

// Expects mapped points. A pocket's two lines share their middle point and use the pen the caller
// selected. The lattice is three pairs of ends in order of distance from the wall, so offsets 2
// and 3 are the solid middle line.
void DrawShutterAndLattice(SymbolDraw& d, const SymbolTable& p, int32_t shutter, bool rolling,
                           int32_t lattice) {
    if (shutter >= 0) {
        if (rolling) {
            d.DottedPen();
            d.Line(p[shutter], p[shutter + 1]);
            d.SymbolPen();
        } else {
            d.Line(p[shutter], p[shutter + 1]);
            d.Line(p[shutter + 1], p[shutter + 2]);
        }
    }
    if (lattice >= 0) {
        d.DottedPen();
        d.Line(p[lattice], p[lattice + 1]);
        d.Line(p[lattice + 4], p[lattice + 5]);
        d.SymbolPen();
        d.Line(p[lattice + 2], p[lattice + 3]);
    }
}

}  // namespace fittings
