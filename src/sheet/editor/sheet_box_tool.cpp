/*
 * Draws a box from two presses. The first goes through FirstPoint, which is given BoxEnd as the
 * state to follow; the second reads both corners from RubberPoints, adds the lines in the current
 * line style and returns to BoxStart.
 */
#include "sheet/editor/sheet_box_tool.h"

#include <array>

#include "model/geometry/geometry.h"
#include "model/geometry/geometry_boxes.h"
#include "sheet/editor/sheet_line_tool.h"
#include "sheet/editor/sheet_pointer_steps.h"
#include "sheet/engine/sheet_chains.h"
#include "sheet/engine/sheet_create.h"
#include "sheet/engine/sheet_undo.h"

namespace sheet_editor {
namespace {

AfterPress BoxStart(SheetPointerWindow& pw, const SheetPointerEvent& event) {
    return FirstPoint(pw, event, SheetStateBoxEnd);
}

// Four lines clockwise on the screen from the top-left corner, the first three chained to the next.
AfterPress BoxEnd(SheetPointerWindow& pw, const SheetPointerEvent& event) {
    SheetWindowState& s = pw.state();
    SheetOverlayItems& o = pw.view.Overlay();
    o.Label2[0].visible = false;
    o.Label2[1].visible = false;
    o.Shape1.visible = false;
    // The reads below need two points. An empty list becomes equal default points, which the test
    // below treats as no box.
    if (s.pointer.RubberPoints.size() < 2) s.pointer.RubberPoints.resize(3);
    // Another button or two equal corners adds nothing, and so takes no undo point.
    if (event.button == SheetButton::Left &&
        !model::PointsEqual(s.pointer.RubberPoints[0], s.pointer.RubberPoints[1])) {
        model::SheetStore& store = pw.store();
        sheet::SaveSheetUndoPoint(store);
        // The corners may come in any order: (300,50) and (100,200) give lt (100,50) and rb
        // (300,200). Repeating lt as the fifth corner lets the loop close the box.
        const std::array<model::Point, 2> r =
            model::RectFromPoints(s.pointer.RubberPoints[0], s.pointer.RubberPoints[1]);
        const model::Point lt = r[0];
        const model::Point rb = r[1];
        const std::array<model::Point, 5> corners = {lt, model::Point{rb.x, lt.y}, rb,
                                                     model::Point{lt.x, rb.y}, lt};
        for (size_t i = 0; i < 4; ++i) {
            const model::SheetEntryIndex e =
                sheet::AddSheetLine(store, corners[i], corners[i + 1], s.style.CurLineWidth,
                                    s.style.CurLineColor, s.style.CurSensyu);
            // The fourth line stays unchained, otherwise the box would be tied to whatever element
            // is added next.
            if (i < 3 && e != model::kNoSheetEntry) sheet::ChainSheetElement(store, e);
        }
        RedrawPointerWindow(pw);
    }
    // Also reached after a cancelled box, so the tool is ready for another first corner.
    s.pointer.PointerState = SheetStateBoxStart;
    return AfterPress::Cursor;
}

constexpr SheetPressArm kBoxPresses[] = {
    {SheetStateBoxStart, BoxStart},
    {SheetStateBoxEnd, BoxEnd},
};

}  // namespace

std::span<const SheetPressArm> SheetBoxPresses() {
    return kBoxPresses;
}

}  // namespace sheet_editor
