/*
 * Routes a press on the drawing box first to the handles, then through the snap, then to the tool
 * that serves the current pointer state. The tools are known here as tables of rows, which FindArm
 * searches by state number. The row's function does the work, and its return value decides whether
 * the pointer shape is set afterwards.
 */
#include "sheet/editor/sheet_press.h"

#include <span>

#include "sheet/editor/sheet_area_zoom_tool.h"
#include "sheet/editor/sheet_box_tool.h"
#include "sheet/editor/sheet_handles.h"
#include "sheet/editor/sheet_line_tool.h"
#include "sheet/editor/sheet_object_tool.h"
#include "sheet/editor/sheet_polygon_tool.h"
#include "sheet/editor/sheet_press_arms.h"
#include "sheet/editor/sheet_site_tool.h"
#include "sheet/editor/sheet_snap.h"
#include "sheet/editor/sheet_text_tool.h"

namespace sheet_editor {
namespace {

using PressTable = std::span<const SheetPressArm> (*)();

constexpr PressTable kPressTables[] = {SheetSelectPresses,  SheetLinePresses, SheetBoxPresses,
                                       SheetPolygonPresses, SheetTextPresses, SheetAreaZoomPresses,
                                       SheetObjectPresses,  SheetSitePresses};

const SheetPressArm* FindArm(int16_t state) {
    // The first row with the state wins, in table order. The result points into the tool's own
    // table, which must therefore outlive the press.
    for (PressTable table : kPressTables)
        for (const SheetPressArm& arm : table())
            if (arm.state == state) return &arm;
    return nullptr;
}

}  // namespace

void Picture1_MouseDown(SheetPointerWindow& pw, SheetPointerEvent event) {
    SheetWindowState& s = pw.state();
    if (const int16_t handle = HandleAt(pw, event.x, event.y); handle >= 0) {
        s.handles.DragHandle = handle;
        if (pw.handlePress) pw.handlePress(handle, event);
        return;
    }
    SnapPointer(s, pw.store(), event.keys, event.x, event.y, true);
    AfterPress after = AfterPress::Cursor;
    if (const SheetPressArm* arm = FindArm(s.pointer.PointerState)) after = arm->press(pw, event);
    // The state is read again here because the arm may have changed it.
    if (after == AfterPress::Cursor) {
        const SheetPointerShape shape = ChangingCursor(s.pointer.PointerState);
        if (shape != SheetPointerShape::Kept) pw.view.SetPointerShape(shape);
    }
}

}  // namespace sheet_editor
