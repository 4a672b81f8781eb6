/*
 * Docks the text palette for as long as the object lives; in between, pointer events only run
 * through the grid snapping, and cancelling resets the plan canvas.
 */
#include "elements/annotations/op_text_class.h"

#include "editor/selection/snapping.h"
#include "elements/annotations/text_palette.h"

namespace annotations {

OpTextClass::OpTextClass(editor::Editor& e) : e_(e) {
    TextPalette& palette = TextPaletteOf(e_.windows);
    palette.Hide();
    e_.windows.Dock(editor::SideWindow::TextSelectForm);
    palette.Show();
}

OpTextClass::~OpTextClass() {
    TextPaletteOf(e_.windows).Unload();
}

// The snapped point goes nowhere: the object makes nothing of it.
void OpTextClass::Snap(const editor::PointerEvent& event) {
    float x = event.x;
    float y = event.y;
    editor::ConvOnGrid(e_, event.x, event.y, x, y);
}

void OpTextClass::CancelCommand() {
    // Drawing that follows starts with unfilled shapes and a pen that copies its colour instead of
    // inverting.
    e_.view.PlanCanvas().SetFillStyle(platform::FillPattern::Transparent);
    e_.view.PlanCanvas().SetDrawMode(platform::RasterOp::CopyPen);
}

}  // namespace annotations
