#pragma once
// The mapping of the drawing box onto the sheet: the zoom (sheet twips per twip of the box), the
// view origin held by the scroll bars, zoom about a point, the fit of a rectangle and the rectangle
// each job fits; and a canvas prepared to draw the floor plan under the window's zoom and scroll.
#include <cstdint>

#include "model/geometry/geometry_types.h"
#include "model/point.h"
#include "platform/canvas.h"
#include "platform/result.h"
#include "sheet/editor/sheet_window.h"

namespace sheet_editor {

// The zoom's step and its limits: zoom stops at or beyond them, a fit keeps within the fit range.
inline constexpr float kZoomStep = 1.2f;
inline constexpr float kZoomInLimit = 0.02f;
inline constexpr float kZoomOutLimit = 10.0f;
inline constexpr float kFitZoomMin = 0.2f;
inline constexpr float kFitZoomMax = 10.0f;

// The bars take the view origin in screen pixels, and steps of a fifth and a tenth of the view; the
// writes raise no redraw. Values are kept within the bars' range.
void SyncScrollBars(SheetWindow& w);

// The sheet point at the middle of the view.
model::Point ViewCentre(const SheetWindow& w);

// Zooms in (by 1/1.2) or out (by 1.2) keeping the sheet point (cx, cy) where it is on the screen,
// then redraws; nothing at all beyond the limits.
platform::Status CadZoom(SheetWindow& w, bool zoomIn, float cx, float cy);

// The rectangle centred in the box with 5 % to spare along its tighter side; nothing redrawn.
void FitRect(SheetWindow& w, model::Point p, model::Point q);
platform::Status FitRectAndDraw(SheetWindow& w, model::Point p, model::Point q);
// What a fit shows: the paper and the work and current layers, or in the jobs without paper the
// current layer; (0, 0)-(1000, 1000) for a current layer with nothing to measure.
model::BoundingBox FitExtents(SheetWindow& w);
platform::Status CadFitDisp(SheetWindow& w);
void CadFitNoDisp(SheetWindow& w);

// A scroll bar's change, by the user or the arrow keys: handles off, redraw, handles on again;
// nothing while DrawLock is not 0 (the view's own writes, a redraw under way, a window not yet
// activated).
platform::Status ScrollBarChange(SheetWindow& w);

// The canvas's user unit becomes a plan millimetre at the figure scale under the zoom and the
// scroll, its origin at the floor's drawing (floor index 0-2; another index is an error); ZoomX and
// ZoomY follow.
platform::Status SetDrawEnv(SheetWindow& w, platform::Canvas& canvas, int16_t floor, float marginX,
                            float marginY);

}  // namespace sheet_editor
