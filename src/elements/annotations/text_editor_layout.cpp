// The in-place editor's layout: opening a new editor, growing while typing, and after a redraw.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "editor/editor.h"
#include "elements/annotations/plan_texts.h"
#include "elements/annotations/text_palette.h"
#include "elements/annotations/text_sheet.h"
#include "planview/label_font.h"

namespace annotations {
namespace {

// The size passed in the font is ignored; the copy gets the point size converted for this canvas.
platform::CanvasFont ScaledTextFont(platform::Canvas& canvas, const platform::CanvasFont& font,
                                    float points) {
    platform::CanvasFont scaled = font;
    scaled.size = planview::ScaleFontSize(canvas, points);
    return scaled;
}

void PaintTextBox(platform::Canvas& canvas, const planview::OverlayTextBox& box, platform::Color colour) {
    canvas.Box(box.Corners[0].x, box.Corners[0].y, box.Corners[1].x, box.Corners[1].y, colour,
               platform::BoxFill::Filled);
}

// The corners may lie in either order, so the smaller coordinate wins: (500, 200) and (100, 300)
// give Left 100 and Top 200.
void PlaceTextEditor(planview::OverlayTextBox& box) {
    box.Left = static_cast<float>(std::min(box.Corners[0].x, box.Corners[1].x));
    box.Top = static_cast<float>(std::min(box.Corners[0].y, box.Corners[1].y));
}

}  // namespace

// Open starts an empty editor at e.FirstPoint, which the caller sets beforehand. Redraw keeps the
// text and the first corner and works out the sizes again for the canvas.
void PlanTexts::Text_SetInput(editor::Editor& e, editor::TextInputMode mode) {
    planview::OverlayTextBox& box = e.view.Overlay().txtInput;
    platform::Canvas& canvas = e.view.PlanCanvas();
    TextPalette& palette = TextPaletteOf(e.windows);
    if (mode == editor::TextInputMode::Open) {
        box.Text.clear();
        box.Tag.clear();
        box.Corners[0] = e.FirstPoint;
        const platform::CanvasFont font = ScaledTextFont(canvas, palette.GetFont(), palette.GetFontSize());
        canvas.SetFont(font);
        // There is no text to measure yet, so two samples give the starting size. They are
        // measured in the canvas font, hence SetFont first.
        const TextMeasure wide = MeasureText(canvas, kTextSampleWide);
        const TextMeasure high = MeasureText(canvas, kTextSampleHigh);
        box.Corners[1] = {box.Corners[0].x + wide.width, box.Corners[0].y + high.height};
        box.Font = font;
        box.BackColor = palette.GetBackColor();
        box.ForeColor = palette.GetForeColor();
        const auto span = static_cast<float>(std::abs(box.Corners[1].x - box.Corners[0].x));
        box.Width = span <= kTextEditorMinWidth ? kTextEditorMinWidth : span;
        box.Height = static_cast<float>(canvas.TextHeight("A"));
        PlaceTextEditor(box);
        PaintTextBox(canvas, box, e.app.env.EnvTextBackColor);
        box.Enabled = true;
        box.Visible = true;
    } else if (mode == editor::TextInputMode::Redraw) {
        const float points = palette.GetFontSize();
        // The scaled size depends on the canvas, so it is derived again from the palette's points
        // and not from the old scaled size.
        box.Font.size = planview::ScaleFontSize(canvas, points);
        platform::CanvasFont font = canvas.Font();
        font.size = box.Font.size;
        canvas.SetFont(font);
        const int32_t tw = WholeMillimetres(canvas.TextWidth(box.Text));
        // Text that fits takes its width from the corners; wider text pushes the second corner
        // out. With Width 800 and tw 950, Width becomes 950 and the corners end 950 apart.
        if (box.Width >= static_cast<float>(tw)) {
            box.Width = static_cast<float>(box.Corners[1].x - box.Corners[0].x);
        } else {
            box.Width = static_cast<float>(tw);
            box.Corners[1].x = box.Corners[0].x + tw;
        }
        const int32_t th = WholeMillimetres(canvas.TextHeight(box.Text));
        // Compared before Height is overwritten. The corner moves down only when the text exceeds
        // both the old height and the corner distance: Height 200, th 400 and corners 300 apart
        // move it to 400, while corners 500 apart stay.
        const bool lower = box.Height < static_cast<float>(th);
        box.Height = static_cast<float>(th);
        if (lower && th > box.Corners[1].y - box.Corners[0].y) box.Corners[1].y = box.Corners[0].y + th;
        PlaceTextEditor(box);
        PaintTextBox(canvas, box, box.BackColor);
    }
    // The focus follows Visible: the plan window gives the shown editor the focus.
}

// The box only grows here, so deleting characters does not narrow it. Nothing happens while
// Enabled is off, which is how BeginTextEdit loads a text without having it measured again.
void PlanTexts::TextChanged(editor::Editor& e) {
    planview::OverlayTextBox& box = e.view.Overlay().txtInput;
    if (!box.Enabled || box.Text.empty()) return;
    platform::Canvas& canvas = e.view.PlanCanvas();
    canvas.SetFont(box.Font);
    const TextMeasure m = MeasureText(canvas, box.Text);
    box.Width = std::max(box.Width, static_cast<float>(m.width));
    box.Height = std::max(box.Height, static_cast<float>(m.height));
    box.Corners[1] = {box.Corners[0].x + WholeMillimetres(box.Width),
                      box.Corners[0].y + WholeMillimetres(box.Height)};
}

}  // namespace annotations
