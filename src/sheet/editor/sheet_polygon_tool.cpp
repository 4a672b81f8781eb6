/*
 * Draws a polygon click by click as an XOR outline on the picture, then stores it as a sheet
 * polygon. The press table sends the first click to FirstVertex and later ones to NextVertex; a
 * left click on the first vertex closes the shape and a right click takes the last vertex back.
 * Drawing the same outline twice removes it, so NextVertex wraps its changes in two calls of
 * DrawPolygonRubber.
 */
#include "sheet/editor/sheet_polygon_tool.h"

#include "sheet/documents/rubber_polyline.h"
#include "sheet/editor/sheet_pointer_steps.h"
#include "sheet/engine/sheet_create.h"
#include "sheet/engine/sheet_undo.h"

namespace sheet_editor {
namespace {

// Reverses the XOR mode and the halted redraw that FirstVertex sets; leaving the drawing without
// it would keep later output XORed.
void EndRubberDrawing(SheetPointerWindow& pw) {
    pw.window.view.Picture().SetDrawMode(platform::RasterOp::CopyPen);
    pw.window.view.SetAutoRedraw(true);
}

// The table holds every vertex and the moving point after them.
void Reserve(SheetWindowState& s) {
    const size_t needed = static_cast<size_t>(s.pointer.PolyCapacity) + 1;
    if (s.pointer.PolyPoints.size() < needed) s.pointer.PolyPoints.resize(needed);
}

AfterPress FirstVertex(SheetPointerWindow& pw, const SheetPointerEvent& event) {
    if (event.button != SheetButton::Left) return AfterPress::Cursor;
    SheetWindowState& s = pw.state();
    Reserve(s);
    const model::Point p = RoundedPoint(event.x, event.y);
    s.pointer.PolyPointCount = 0;
    s.pointer.PolyPoints[0] = p;
    s.pointer.PolyPointCount = 1;
    s.pointer.PointerState = SheetStatePolyNext;
    SheetOverlayLine& line = pw.view.Overlay().Line1[0];
    line.a = p;
    line.b = p;
    pw.window.view.SetAutoRedraw(false);
    pw.window.view.Picture().SetDrawMode(platform::RasterOp::XorPen);
    // The moving point starts on the first vertex, so the first outline has the two points
    // DrawPolygonRubber needs.
    s.pointer.PolyPoints[1] = p;
    DrawPolygonRubber(pw);
    return AfterPress::Cursor;
}

// The polygon closed: the engine refuses fewer than three vertices or no area, and such an input
// takes no undo point, so the undo of the edit before survives.
void Close(SheetPointerWindow& pw) {
    SheetWindowState& s = pw.state();
    model::SheetStore& store = pw.store();
    EndRubberDrawing(pw);
    if (sheet::IsSheetPolygonAccepted(s.pointer.PolyPoints, s.pointer.PolyPointCount)) {
        sheet::SaveSheetUndoPoint(store);
        const int16_t flags = s.style.CurFillOn ? int16_t{model::kSheetPolyClosed | model::kSheetPolyFilled}
                                                : int16_t{model::kSheetPolyClosed};
        sheet::AddSheetPolygon(store, s.pointer.PolyPoints, s.pointer.PolyPointCount, s.style.CurLineColor,
                               s.style.CurFillColor, s.style.CurLineWidth, flags);
    }
    s.pointer.PolyPointCount = 0;
    s.pointer.PointerState = SheetStatePolyStart;
    RedrawPointerWindow(pw);
}

AfterPress NextVertex(SheetPointerWindow& pw, const SheetPointerEvent& event) {
    SheetWindowState& s = pw.state();
    Reserve(s);
    // Wipes the outline while points and count still match what was drawn; Close relies on this
    // too.
    DrawPolygonRubber(pw);
    const model::Point p = RoundedPoint(event.x, event.y);
    switch (event.button) {
        case SheetButton::Left: {
            if (p.x == s.pointer.PolyPoints[0].x && p.y == s.pointer.PolyPoints[0].y) {
                Close(pw);
                return AfterPress::Cursor;
            }
            // Two slots are written, the vertex and the moving point after it. With capacity 20, a
            // count of 19 still fills slots 19 and 20 of 21; at 20 the table grows first.
            if (s.pointer.PolyPointCount >= s.pointer.PolyCapacity) {
                s.pointer.PolyCapacity = static_cast<int16_t>(s.pointer.PolyCapacity + 10);
                Reserve(s);
            }
            s.pointer.PolyPoints[static_cast<size_t>(s.pointer.PolyPointCount)] = p;
            ++s.pointer.PolyPointCount;
            s.pointer.PolyPoints[static_cast<size_t>(s.pointer.PolyPointCount)] = p;
            break;
        }
        case SheetButton::Right:
            if (s.pointer.PolyPointCount == 1) {
                pw.view.Overlay().Line1[0].visible = false;
                s.pointer.PointerState = SheetStatePolyStart;
                EndRubberDrawing(pw);
            }
            // The dropped vertex's slot becomes the moving point. From 1 the count falls to 0, and
            // the DrawPolygonRubber below then draws nothing, as the copy pen is already back.
            --s.pointer.PolyPointCount;
            break;
        default:
            break;
    }
    DrawPolygonRubber(pw);
    return AfterPress::Cursor;
}

constexpr SheetPressArm kPolygonPresses[] = {
    {SheetStatePolyStart, FirstVertex},
    {SheetStatePolyNext, NextVertex},
};

}  // namespace

void DrawPolygonRubber(SheetPointerWindow& pw) {
    SheetWindowState& s = pw.state();
    // Adds the moving point to the placed vertices; fewer than two points make no line.
    const int16_t count = static_cast<int16_t>(s.pointer.PolyPointCount + 1);
    if (count < 2 || static_cast<size_t>(count) > s.pointer.PolyPoints.size()) return;
    platform::Discard(sheet::DrawRubberPolyline(pw.window.view.Picture(), s.pointer.PolyPoints, count),
                      "the count is within the table");
}

std::span<const SheetPressArm> SheetPolygonPresses() {
    return kPolygonPresses;
}

}  // namespace sheet_editor
