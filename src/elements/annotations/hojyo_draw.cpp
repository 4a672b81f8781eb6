/*
 * Draws the auxiliary lines of one floor in table order, each followed by its label, and in a
 * second pass retraces the selected ones in red by following the selection chain. Both passes
 * filter by floor and choose the stroke from the record's type. Both leave the canvas with a solid
 * style, but the colour stays as last set, so a caller that draws afterwards sets its own.
 */
#include "elements/annotations/hojyo_draw.h"

#include "model/records/hojyo_table_ops.h"

namespace annotations {
namespace {

constexpr platform::Color kHojyoGrey = platform::Rgb(128, 128, 128);
constexpr platform::Color kHojyoSelectedRed = platform::Rgb(255, 0, 0);

platform::LineStyle HojyoStyle(const model::HojyoLineRecord& r) {
    return r.TypeOrNextFree == model::LineTypeTouri ? platform::LineStyle::DashDot : platform::LineStyle::Dot;
}

int HojyoSignOf(int64_t v) {
    return (v > 0) - (v < 0);
}

void PrintHojyoLabel(platform::Canvas& c, const std::string& label, double x, double y) {
    c.SetCurrentX(static_cast<float>(x));
    c.SetCurrentY(static_cast<float>(y));
    c.Print(label, platform::PrintEnd::Stay);
}

// Twice: beyond each end, the text's top-left corner given.
void DrawHojyoLabel(platform::Canvas& c, const model::HojyoLineRecord& r) {
    if (r.Label.empty()) return;
    const double w = c.TextWidth(r.Label);
    const double h = c.TextHeight(r.Label);
    // Exact equality decides: a slanted line gets no text even when it has a label.
    if (r.X1 == r.X2) {
        // Example: Y1 = 100, Y2 = 500 and h = 20 give s = 1 and text tops at 80 and 520; the same
        // line stored end for end gives s = -1 and the same two places. The 64-bit difference
        // cannot overflow.
        const int s = HojyoSignOf(int64_t{r.Y2} - r.Y1);
        PrintHojyoLabel(c, r.Label, r.X1 - w / 2, r.Y1 - h * s);
        PrintHojyoLabel(c, r.Label, r.X1 - w / 2, r.Y2 + h * s);
    } else if (r.Y1 == r.Y2) {
        const int s = HojyoSignOf(int64_t{r.X2} - r.X1);
        PrintHojyoLabel(c, r.Label, r.X1 - w * s, r.Y1 - h / 2);
        PrintHojyoLabel(c, r.Label, r.X2 + w * s, r.Y1 - h / 2);
    }
}

}  // namespace

void DrawHojyoLines(planview::DrawContext& ctx, const model::Plan& plan, model::FloorIndex floor,
                    double factor) {
    platform::Canvas& c = ctx.target;
    if (factor != 0) {
        platform::CanvasFont font = c.Font();
        // Example: factor 1.5 at ZoomX 0.5 gives size 30.
        font.size = static_cast<float>(factor / ctx.ZoomX * 10);
        c.SetFont(font);
    }
    c.SetDrawMode(platform::RasterOp::CopyPen);
    c.SetDrawWidth(1);
    c.SetForeColor(kHojyoGrey);
    const model::HojyoTable& t = plan.hojyo;
    for (model::HojyoLineIndex i{0}; i.value() < t.HojyoLineCount; ++i) {
        const model::HojyoLineRecord& r = model::HojyoLineAt(t, i);
        if (!model::HojyoOnFloor(r, floor)) continue;
        c.SetDrawStyle(HojyoStyle(r));
        c.Line(r.X1, r.Y1, r.X2, r.Y2);
        DrawHojyoLabel(c, r);
    }
    c.SetDrawStyle(platform::LineStyle::Solid);
    c.SetDrawMode(platform::RasterOp::CopyPen);
}

void DrawSelectedHojyo(planview::DrawContext& ctx, const model::Plan& plan, model::FloorIndex floor) {
    platform::Canvas& c = ctx.target;
    const model::HojyoTable& t = plan.hojyo;
    c.SetDrawMode(platform::RasterOp::CopyPen);
    c.SetForeColor(kHojyoSelectedRed);
    size_t steps = 0;
    // The step limit ends the walk when the chain loops.
    for (model::HojyoLineIndex at = t.HojyoHead;
         at.value() >= 0 && at.value() < t.HojyoLineCount && steps < t.HojyoLines.size(); ++steps) {
        const model::HojyoLineRecord& r = model::HojyoLineAt(t, at);
        // Moving on before the floor test keeps `continue` from visiting the same line again.
        at = r.NextSelected;
        if (!model::HojyoOnFloor(r, floor)) continue;
        c.SetDrawStyle(HojyoStyle(r));
        c.Line(r.X1, r.Y1, r.X2, r.Y2);
    }
    c.SetDrawStyle(platform::LineStyle::Solid);
}

}  // namespace annotations
