/*
 * Turns two presses into a zoom to the rectangle between them. AreaZoomActive tells the first
 * press from the second, and the overlay's Shape2 holds the rectangle in between. EndAreaZoom
 * leaves the tool through the same toolbar command that serves its button.
 */
#include "sheet/editor/sheet_area_zoom_tool.h"

#include "editor/command_keys.h"
#include "sheet/editor/sheet_handles.h"
#include "sheet/editor/sheet_pointer_steps.h"
#include "sheet/editor/sheet_toolbar_commands.h"
#include "sheet/editor/sheet_view_zoom.h"

namespace sheet_editor {
namespace {

AfterPress AreaZoomPress(SheetPointerWindow& pw, const SheetPointerEvent& event) {
    SheetWindowState& s = pw.state();
    SheetOverlayBox& shape2 = pw.view.Overlay().Shape2;
    if (!s.zoom.AreaZoomActive) {
        if (event.button != SheetButton::Left) {
            EndAreaZoom(pw);
            return AfterPress::Cursor;
        }
        s.zoom.ZoomCorner = RoundedPoint(event.x, event.y);
        shape2.min = s.zoom.ZoomCorner;
        // The rectangle starts one unit wide and high, (100,200) to (101,201), so a second press
        // without any movement does not fit an empty one.
        shape2.max = {s.zoom.ZoomCorner.x + 1, s.zoom.ZoomCorner.y + 1};
        s.zoom.AreaZoomActive = true;
        return AfterPress::Cursor;
    }
    if (event.button == SheetButton::Left) {
        // The view is fitted first, so the handles are made anew for the zoom it then has.
        FitRect(pw.window, shape2.min, shape2.max);
        AllHandleClear(pw);
        MakePickHandle(pw);
        RedrawPointerWindow(pw);
        EndAreaZoom(pw);
    }
    // Another button on the second press lands here directly: the rectangle is dropped but the
    // tool stays on for a new first corner. Pressing such a button again then ends the zoom.
    s.zoom.AreaZoomActive = false;
    shape2.visible = false;
    return AfterPress::Cursor;
}

constexpr SheetPressArm kAreaZoomPresses[] = {
    {SheetStateAreaZoom, AreaZoomPress},
};

}  // namespace

void EndAreaZoom(SheetPointerWindow& pw) {
    pw.view.SetButtonPressed(SheetToolbar::Main, editor::keys::kAreaZoom, false);
    platform::Discard(Toolbar1Click(pw.window, editor::keys::kAreaZoom, false),
                      "ending the area zoom only restores the state, which cannot fail");
    pw.view.SetButtonPressed(SheetToolbar::Palette, editor::keys::kAreaZoom, false);
}

std::span<const SheetPressArm> SheetAreaZoomPresses() {
    return kAreaZoomPresses;
}

}  // namespace sheet_editor
