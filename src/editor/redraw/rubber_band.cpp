#include "editor/redraw/rubber_band.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>

#include "model/geometry/bulge_arc.h"
#include "model/geometry/geometry.h"
#include "model/records/bihin_table.h"
#include "planview/plan_painters.h"
#include "platform/canvas_state.h"

namespace editor {
namespace {

using planview::OverlayLine;
using planview::OverlayShape;

void PlaceMarkerSquare(OverlayShape& shape, model::Point p) {
    shape.Left = static_cast<float>(p.x - kTwipsPerPixel);
    shape.Top = static_cast<float>(p.y - kTwipsPerPixel);
    shape.Width = static_cast<float>(3 * kTwipsPerPixel);
    shape.Height = static_cast<float>(3 * kTwipsPerPixel);
    shape.FillStyle = platform::FillPattern::Solid;
}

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

// Fixtures whose name begins so may take any size; others keep the catalogue's unless every fixture may.
constexpr std::string_view kGeneralBihinPrefix = "汎用";

model::BihinPlacedSize PreviewSize(const Editor& e) {
    const bool resizable = model::GetBihinName(e.plan, e.CurBihinCode).starts_with(kGeneralBihinPrefix) ||
                           e.app.heimen.BihinSizeModify != 0;
    if (!resizable) return {};
    return {e.CurBihinWidth, e.CurBihinDepth};
}

// The footprint's width; the anchor shift of the footprint does not change it.
int32_t FootprintWidth(const Editor& e) {
    const int16_t i = model::FindBihinByCode(e.plan, e.CurBihinCode);
    if (i < 0) return 0;
    const model::BihinRecord& r = e.plan.bihin.BihinTable[static_cast<size_t>(i)];
    return r.Right - r.Left;
}

}  // namespace

void ShowPointMark(Editor& e, model::Point p) {
    OverlayShape& shape = e.view.Overlay().rectShape;
    PlaceMarkerSquare(shape, p);
    shape.BorderWidth = 3;
    shape.BorderStyle = platform::LineStyle::Solid;
    shape.Visible = true;
}

void DrawPointMarkXY(Editor& e, int32_t x, int32_t y) {
    ShowPointMark(e, {x, y});
}

void ShowRectShape(Editor& e, model::Point p, model::Point q) {
    OverlayShape& shape = e.view.Overlay().rectShape;
    if (p == q) {
        PlaceMarkerSquare(shape, p);
    } else {
        shape.Left = static_cast<float>(std::min(p.x, q.x));
        shape.Top = static_cast<float>(std::min(p.y, q.y));
        shape.Width = static_cast<float>(std::llabs(int64_t{q.x} - p.x) + 1);
        shape.Height = static_cast<float>(std::llabs(int64_t{q.y} - p.y) + 1);
        shape.FillStyle = platform::FillPattern::Transparent;
    }
    shape.Visible = true;
}

void BeginSelectBand(Editor& e) {
    e.CurStep = StepRectSelect;
    e.SecondPoint = e.FirstPoint;
    OverlayShape& shape = e.view.Overlay().rectShape;
    shape.BorderWidth = 1;
    shape.BorderStyle = platform::LineStyle::Dot;
    ShowRectShape(e, e.FirstPoint, e.SecondPoint);
}

void DrawRectXY(Editor& e, int32_t sx, int32_t sy, int32_t ex, int32_t ey) {
    ShowRectShape(e, {sx, sy}, {ex, ey});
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

PreviewDrawing BihinPreviewDrawing(Editor& e, model::Point p, model::Point q) {
    if (e.CurBihinCode == -1) return {};
    const model::Point end = model::DistanceDouble(p, q) >= 0.01
                                 ? q
                                 : model::Point{p.x + FootprintWidth(e) + e.app.heimen.KabeWidth, p.y};
    return
        [&plan = e.plan, code = e.CurBihinCode, p, end, size = PreviewSize(e)](planview::DrawContext& ctx) {
            platform::CanvasState keep(ctx.target);
            ctx.target.SetDrawMode(platform::RasterOp::XorPen);
            ctx.painters->DrawBihin(ctx, plan, code, p, end, kPreviewBlue, size);
        };
}

PreviewDrawing GaikouPreviewDrawing(Editor& e, model::Point p, model::Point q) {
    return [&e, p, q](planview::DrawContext&) { e.services.fixtures->DrawGaikouPreview(e, p, q, false); };
}

void ShowArcPreview(Editor& e) {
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
