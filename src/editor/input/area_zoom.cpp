/*
 * Runs the area zoom by AreaZoomStep: 0 is off, 1 awaits the first corner and 2 the second.
 * BeginAreaZoom has to come first, since it saves the pointer shape that TermAreaZoom puts back.
 * ZoomRect keeps the corners in the order they were pressed; its second corner is written by the
 * band's moves and, finally, by the second press.
 */
#include "editor/input/area_zoom.h"

#include <algorithm>
#include <cmath>

#include "editor/selection/snapping.h"

namespace editor {

void BeginAreaZoom(Editor& e) {
    e.AreaZoomStep = 1;
    e.AreaZoomSavedPointer = e.view.Pointer();
    e.view.SetPointer(PointerShape::AreaZoom);
}

void TermAreaZoom(Editor& e) {
    e.AreaZoomStep = 0;
    e.view.Overlay().ZoomShape.Visible = false;
    e.view.SetPointer(e.AreaZoomSavedPointer);
    e.view.SetAreaZoomButton(false);
}

void AreaZoom(Editor& e) {
    const ZoomRectRecord& r = e.ZoomRect;
    // The corners may be pressed in any order, so they are sorted here: (500, 100) and (200, 400)
    // give (200, 100) to (500, 400).
    e.view.ZoomToRect({std::min(r.x1, r.x2), std::min(r.y1, r.y2)},
                      {std::max(r.x1, r.x2), std::max(r.y1, r.y2)});
}

void AreaZoomPress(Editor& e, const PointerEvent& event) {
    planview::OverlayShape& band = e.view.Overlay().ZoomShape;
    const model::Point corner = RoundedPoint(event.x, event.y);
    if (e.AreaZoomStep == 1) {
        switch (event.button) {
            case MouseButton::Left:
                e.ZoomRect.x1 = corner.x;
                e.ZoomRect.y1 = corner.y;
                // The band is only placed here; AreaZoomBand shows it at the first move it
                // handles.
                band.Left = event.x;
                band.Top = event.y;
                band.Width = 1;
                band.Height = 1;
                e.AreaZoomStep = 2;
                return;
            case MouseButton::Right:
                TermAreaZoom(e);
                return;
            case MouseButton::None:
            case MouseButton::Middle:
                return;
        }
        return;
    }
    band.Visible = false;
    switch (event.button) {
        case MouseButton::Left:
            e.ZoomRect.x2 = corner.x;
            e.ZoomRect.y2 = corner.y;
            AreaZoom(e);
            TermAreaZoom(e);
            return;
        case MouseButton::Right:
            // Back to the first corner with the zoom still running, so the pointer shape and the
            // toolbar button stay as they are.
            e.AreaZoomStep = 1;
            return;
        case MouseButton::None:
        case MouseButton::Middle:
            return;
    }
}

void AreaZoomBand(Editor& e, const PointerEvent& event) {
    ZoomRectRecord& r = e.ZoomRect;
    const model::Point pointer = RoundedPoint(event.x, event.y);
    // The band starts at whichever is further left, the first corner or the pointer. With x1 at
    // 500, a pointer at 700 gives a left edge of 500 and a width of 201.
    const float left =
        event.x > static_cast<float>(r.x1) ? static_cast<float>(r.x1) : static_cast<float>(pointer.x);
    const float top =
        event.y > static_cast<float>(r.y1) ? static_cast<float>(r.y1) : static_cast<float>(pointer.y);
    // The band stays while the pointer rests exactly on the corner it last reached.
    if (static_cast<double>(event.x) == r.x2 && static_cast<double>(event.y) == r.y2) return;
    // Stored only after the test above, which needs the corner of the previous move.
    r.x2 = pointer.x;
    r.y2 = pointer.y;
    planview::OverlayShape& band = e.view.Overlay().ZoomShape;
    band.Left = left;
    band.Top = top;
    band.Width = std::fabs(static_cast<float>(r.x1) - event.x) + 1;
    band.Height = std::fabs(static_cast<float>(r.y1) - event.y) + 1;
    band.Visible = true;
}

}  // namespace editor
