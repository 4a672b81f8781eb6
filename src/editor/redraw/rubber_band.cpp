/*
 * Places the marker, the band rectangle, the rubber lines and the arc of the point inputs. The
 * marker and the rectangle share one item, rectShape, so showing one replaces the other, and
 * ShowRectShape relies on the border set before it. Lines live in a vector that grows on demand
 * through LoadedLine, while LineIfLoaded reads without growing it. The arc is no stored item but
 * goes through ShowPreview, which draws at once.
 */
#include "editor/redraw/rubber_band.h"

#include <algorithm>
#include <cstdlib>

#include "model/geometry/bulge_arc.h"
#include "planview/draw_context.h"
#include "platform/canvas_state.h"

namespace editor {
namespace {

using planview::OverlayLine;
using planview::OverlayShape;

// The middle third of the square starts at p: for p = (100, 200) the square begins at (85, 185)
// and is 45 units wide and high.
void PlaceMarkerSquare(OverlayShape& shape, model::Point p) {
    shape.Left = static_cast<float>(p.x - kTwipsPerPixel);
    shape.Top = static_cast<float>(p.y - kTwipsPerPixel);
    shape.Width = static_cast<float>(3 * kTwipsPerPixel);
    shape.Height = static_cast<float>(3 * kTwipsPerPixel);
    shape.FillStyle = platform::FillPattern::Solid;
}

// n must not be negative, as the cast would make it huge; the callers check first. The reference
// holds only until the vector grows again, since resize can move its lines.
OverlayLine& LoadedLine(Editor& e, int16_t n) {
    std::vector<OverlayLine>& lines = e.view.Overlay().LineShape;
    if (lines.size() <= static_cast<size_t>(n)) lines.resize(static_cast<size_t>(n) + 1);
    return lines[static_cast<size_t>(n)];
}

const OverlayLine* LineIfLoaded(Editor& e, int16_t n) {
    const std::vector<OverlayLine>& lines = e.view.Overlay().LineShape;
    if (n < 0 || static_cast<size_t>(n) >= lines.size()) return nullptr;
    return &lines[static_cast<size_t>(n)];
}

}  // namespace

void ShowPointMark(Editor& e, model::Point p) {
    OverlayShape& shape = e.view.Overlay().rectShape;
    PlaceMarkerSquare(shape, p);
    shape.BorderWidth = 3;
    shape.BorderStyle = platform::LineStyle::Solid;
    shape.Visible = true;
}

void ShowRectShape(Editor& e, model::Point p, model::Point q) {
    OverlayShape& shape = e.view.Overlay().rectShape;
    if (p == q) {
        PlaceMarkerSquare(shape, p);
    } else {
        shape.Left = static_cast<float>(std::min(p.x, q.x));
        shape.Top = static_cast<float>(std::min(p.y, q.y));
        // The + 1 counts both corners: x from 10 to 40 gives a width of 31. The 64-bit difference
        // cannot overflow for corners far apart.
        shape.Width = static_cast<float>(std::llabs(int64_t{q.x} - p.x) + 1);
        shape.Height = static_cast<float>(std::llabs(int64_t{q.y} - p.y) + 1);
        shape.FillStyle = platform::FillPattern::Transparent;
    }
    shape.Visible = true;
}

void BeginSelectBand(Editor& e) {
    e.CurStep = StepRectSelect;
    // Equal corners send ShowRectShape down its marker branch. The dotted border set below stays,
    // because that function does not touch it.
    e.SecondPoint = e.FirstPoint;
    OverlayShape& shape = e.view.Overlay().rectShape;
    shape.BorderWidth = 1;
    shape.BorderStyle = platform::LineStyle::Dot;
    ShowRectShape(e, e.FirstPoint, e.SecondPoint);
}

void MovePointMark(Editor& e, int32_t x, int32_t y, bool show) {
    if (!show) {
        e.view.Overlay().rectShape.Visible = false;
        return;
    }
    e.FirstPoint = {x, y};
    ShowPointMark(e, e.FirstPoint);
    e.view.Overlay().SizeLabel[0].Visible = false;
    e.view.Overlay().SizeLabel[1].Visible = false;
}

void LoadLineShape(Editor& e, int16_t n, int16_t width, platform::LineStyle style,
                   platform::RasterOp drawMode, platform::Color colour) {
    if (n < 0) return;
    OverlayLine& line = LoadedLine(e, n);
    // Visible and the end points are left alone; SetLineShape sets them, and also replaces the
    // style and width given here, but not the colour or draw mode.
    line.DrawMode = drawMode;
    line.BorderStyle = style;
    line.BorderWidth = width;
    line.BorderColor = colour;
}

void SetLineShape(Editor& e, int16_t n, model::Point p, model::Point q) {
    if (n < 0) return;
    OverlayLine& line = LoadedLine(e, n);
    line.X1 = static_cast<float>(p.x);
    line.Y1 = static_cast<float>(p.y);
    line.X2 = static_cast<float>(q.x);
    line.Y2 = static_cast<float>(q.y);
    line.BorderStyle = platform::LineStyle::Solid;
    line.BorderWidth = 3;
    line.Visible = true;
}

void SetLineEnd(Editor& e, int16_t n, model::Point q) {
    // Checked first because LoadedLine would create the missing line.
    if (LineIfLoaded(e, n) == nullptr) return;
    OverlayLine& line = LoadedLine(e, n);
    line.X2 = static_cast<float>(q.x);
    line.Y2 = static_cast<float>(q.y);
}

model::Point LineStart(Editor& e, int16_t n) {
    const OverlayLine* line = LineIfLoaded(e, n);
    if (line == nullptr) return {};
    return {static_cast<int32_t>(line->X1), static_cast<int32_t>(line->Y1)};
}

model::Point LineEnd(Editor& e, int16_t n) {
    const OverlayLine* line = LineIfLoaded(e, n);
    if (line == nullptr) return {};
    return {static_cast<int32_t>(line->X2), static_cast<int32_t>(line->Y2)};
}

void HideSizeLabels(Editor& e) {
    for (planview::OverlayLabel& label : e.view.Overlay().SizeLabel) label.Visible = false;
}

void ShowArcPreview(Editor& e) {
    // The values are captured by copy, so taking the arc off repeats the same drawing after
    // ArcBulge has moved on. StepBit(2) is 4: a redraw puts the arc back only while CurStep is 2.
    ShowPreview(e, StepBit(2),
                [p = e.FirstPoint, q = e.SecondPoint, bulge = e.ArcBulge](planview::DrawContext& ctx) {
                    platform::Canvas& canvas = ctx.target;
                    platform::CanvasState keep(canvas);
                    canvas.SetDrawMode(platform::RasterOp::XorPen);
                    canvas.SetForeColor(kRubberYellow);
                    platform::Pen pen;
                    pen.color = kRubberYellow;
                    canvas.SelectPen(pen);
                    model::DrawBulgeArc(canvas, p, q, bulge);
                });
}

}  // namespace editor
