/*
 * Sets which part of the sheet the drawing box shows. The shared ViewZoom times the box's size in
 * twips gives the extent of its user scale, and the zoom and fit functions then choose the origin.
 * Both finish by copying that origin to the scroll bars under a draw lock, so the bars' change
 * handler does not redraw in between; the drawing variants redraw once afterwards. SetDrawEnv goes
 * the other way and reads the zoom and the bars to set up another canvas, so the bars must already
 * be in step.
 */
#include "sheet/editor/sheet_view_zoom.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "model/geometry/geometry_boxes.h"
#include "model/sheet_layer_slots.h"
#include "platform/numbers.h"
#include "print/printer_info.h"
#include "sheet/editor/sheet_redraw.h"
#include "sheet/engine/sheet_extents.h"

namespace sheet_editor {
namespace {

// Clamped while still a double, because casting an out-of-range double to an integer is undefined.
int32_t ToBar(double v) {
    return static_cast<int32_t>(
        std::clamp(platform::RoundHalfEven(v), double{kScrollMin}, double{kScrollMax}));
}

// Also the steps, which the bars cannot take beyond their range either.
int32_t ToStep(double v) {
    return static_cast<int32_t>(std::clamp(platform::RoundHalfEven(v), 0.0, double{kScrollMax}));
}

// Inverted corners mean that nothing was measured; a single point, with min equal to max, does not
// count as empty.
bool IsEmpty(const model::BoundingBox& box) {
    return box.min.x > box.max.x || box.min.y > box.max.y;
}

int16_t LayerCount(const model::SheetStore& store, model::SheetLayerIndex layer) {
    return store.LayerTable.Holds(layer) ? store.LayerTable.At(layer).Count : int16_t{0};
}

platform::Status RedrawWithHandles(SheetWindow& w) {
    w.view.AllHandleClear();
    w.view.MakePickHandle();
    return AllDraw(w);
}

}  // namespace

void SyncScrollBars(SheetWindow& w) {
    // Held to the end of the function: a write that changes a bar raises its change handler, and
    // ScrollBarChange returns at once while the lock is on.
    DrawLockScope lock(w.state);
    platform::Canvas& box = w.view.Picture();
    const double tx = w.view.TwipsPerPixelX();
    const double ty = w.view.TwipsPerPixelY();
    w.view.SetScrollValue(ScrollAxis::Horizontal, ToBar(box.ScaleLeft() / tx));
    w.view.SetScrollValue(ScrollAxis::Vertical, ToBar(box.ScaleTop() / ty));
    w.view.SetScrollSteps(ScrollAxis::Horizontal, ToStep(box.ScaleWidth() / 5 / tx),
                          ToStep(box.ScaleWidth() / 10 / tx));
    w.view.SetScrollSteps(ScrollAxis::Vertical, ToStep(box.ScaleHeight() / 5 / ty),
                          ToStep(box.ScaleHeight() / 10 / ty));
}

model::Point ViewCentre(const SheetWindow& w) {
    platform::Canvas& box = w.view.Picture();
    return {platform::Round32(box.ScaleLeft() + box.ScaleWidth() / 2),
            platform::Round32(box.ScaleTop() + box.ScaleHeight() / 2)};
}

platform::Status CadZoom(SheetWindow& w, bool zoomIn, float cx, float cy) {
    float& zoom = w.state.zoom.ViewZoom;
    if (zoomIn) {
        // The limit is tested before the step, so a zoom of 0.021 still goes to 0.0175 and only
        // the next call stops.
        if (zoom <= kZoomInLimit) return {};
        zoom = zoom / kZoomStep;
    } else {
        if (zoom >= kZoomOutLimit) return {};
        zoom = zoom * kZoomStep;
    }
    platform::Canvas& box = w.view.Picture();
    const double width = box.Width();
    const double height = box.Height();
    // The distance of the point from the view's corner, in twips of the box.
    const double bx = (cx - box.ScaleLeft()) * width / box.ScaleWidth();
    const double by = (cy - box.ScaleTop()) * height / box.ScaleHeight();
    // bx and by had to be taken under the old scale; from here on the box reports the new one.
    box.SetScaleMode(platform::ScaleUnits::User);
    box.SetScaleWidth(static_cast<float>(width * zoom));
    box.SetScaleHeight(static_cast<float>(height * zoom));
    // Example: a box 6000 wide at zoom 1 with its left at 0 and cx 1500 gives bx 1500. Zooming in
    // makes the width 5000 and the left 1500 - 1250 = 250, so the point is still a quarter of the
    // way across.
    box.SetScaleLeft(static_cast<float>(cx - zoom * bx));
    box.SetScaleTop(static_cast<float>(cy - zoom * by));
    SyncScrollBars(w);
    return RedrawWithHandles(w);
}

// p must be the corner with the smaller coordinates: the differences are signed, and swapped
// corners would give negative ratios.
void FitRect(SheetWindow& w, model::Point p, model::Point q) {
    platform::Canvas& box = w.view.Picture();
    box.SetScaleMode(platform::ScaleUnits::User);
    // In 64 bits: corners far apart must not overflow.
    const int64_t dx = int64_t{q.x} - p.x;
    const int64_t dy = int64_t{q.y} - p.y;
    const auto wx = static_cast<float>(static_cast<double>(dx) * 1.05);
    const auto wy = static_cast<float>(static_cast<double>(dy) * 1.05);
    const auto width = static_cast<float>(box.Width());
    const auto height = static_cast<float>(box.Height());
    float& zoom = w.state.zoom.ViewZoom;
    zoom = wx / width;
    // The larger ratio wins so that both sides fit: 10000 by 4000 in a box of 6000 by 4000 gives
    // 1.75 and 1.05, so the zoom is 1.75.
    if (wy / height > zoom) zoom = wy / height;
    // A rectangle without size gives 0 and is raised to the minimum; one that needs more than the
    // maximum stays centred with its edges out of view.
    if (0.2 >= double{zoom}) zoom = kFitZoomMin;
    if (double{zoom} >= 10.0) zoom = kFitZoomMax;
    const float scaleWidth = width * zoom;
    const float scaleHeight = height * zoom;
    box.SetScaleWidth(scaleWidth);
    box.SetScaleHeight(scaleHeight);
    // Half the surplus goes to each side: for a width of 10000 shown in 10500 the left edge lies
    // 250 before p.x.
    box.SetScaleLeft(
        static_cast<float>(platform::RoundHalfEven(static_cast<double>(dx) - scaleWidth) / 2 + p.x));
    box.SetScaleTop(
        static_cast<float>(platform::RoundHalfEven(static_cast<double>(dy) - scaleHeight) / 2 + p.y));
    SyncScrollBars(w);
}

platform::Status FitRectAndDraw(SheetWindow& w, model::Point p, model::Point q) {
    FitRect(w, p, q);
    return RedrawWithHandles(w);
}

model::BoundingBox FitExtents(SheetWindow& w) {
    model::BoundingBox box = model::InitBoundingBox();
    const model::SheetStore& store = w.plan.sheet;
    const model::SheetLayerIndex current = model::GetCurSheetLayer(store);
    switch (w.state.job.FormMode) {
        case kModeBihinEdit:
        case kModeBihinEdit2:
        case kModePlain:
        case kModeAsIs:
            if (LayerCount(store, current) == 0) box = {{0, 0}, {1000, 1000}};
            break;
        default: {
            if (LayerCount(store, w.state.job.WorkLayer) > 0)
                sheet::GetSheetLayerExtent(store, w.state.job.WorkLayer, box);
            float paperWidth = 0;
            float paperHeight = 0;
            // The status is dropped, so a failed paper query does not stop the fit.
            static_cast<void>(print::GetPaperSize(w.services.printer, paperWidth, paperHeight));
            const print::PrintableArea area =
                print::GetPrintableArea(w.services.print, w.services.printer, w.services.prompt);
            // The sheet's origin is the corner of the printable area, so the paper begins at
            // negative coordinates: 11906 wide with a left of 240, it spans -240 to 11666.
            box.min.x = std::min(box.min.x, platform::Round32(-area.left));
            box.min.y = std::min(box.min.y, platform::Round32(-area.top));
            box.max.x = std::max(box.max.x, platform::Round32(paperWidth - area.left));
            box.max.y = std::max(box.max.y, platform::Round32(paperHeight - area.top));
            break;
        }
    }
    if (LayerCount(store, current) > 0) sheet::GetSheetLayerExtent(store, current, box);
    // A layer whose entries measure nothing, in a job without paper.
    if (IsEmpty(box)) box = {{0, 0}, {1000, 1000}};
    return box;
}

platform::Status CadFitDisp(SheetWindow& w) {
    const model::BoundingBox box = FitExtents(w);
    return FitRectAndDraw(w, box.min, box.max);
}

void CadFitNoDisp(SheetWindow& w) {
    const model::BoundingBox box = FitExtents(w);
    FitRect(w, box.min, box.max);
}

platform::Status ScrollBarChange(SheetWindow& w) {
    if (w.state.job.Locked()) return {};
    w.view.AllHandleClear();
    // The status is held until the handles are back, so they return even when the redraw fails.
    platform::Status drawn = AllDraw(w);
    w.view.MakePickHandle();
    return drawn;
}

platform::Status SetDrawEnv(SheetWindow& w, platform::Canvas& canvas, int16_t floor, float marginX,
                            float marginY) {
    sheet::FigureSettings& figures = w.services.print.FigureSettings;
    if (floor < 0 || floor >= static_cast<int16_t>(figures.FloorExtents.size()))
        return platform::Error{"SetDrawEnv: no floor index " + std::to_string(floor)};
    const double zoom = w.state.zoom.ViewZoom;
    const double scale10 = figures.FigHeimenScale10;
    // With zoom 1, scale10 1000, a width of 6000 and a margin of 165 this gives 1000 * 5670 / 567
    // = 10000 user units.
    canvas.SetScaleWidth(static_cast<float>(zoom * (scale10 * (canvas.Width() - 2.0 * marginX) / 567)));
    canvas.SetScaleHeight(static_cast<float>(zoom * (scale10 * (canvas.Height() - 2.0 * marginY) / 567)));
    // The extents must be set before this, because the conversion to user units depends on them.
    // The results go into the shared figure settings, not only to this canvas.
    figures.ZoomX = canvas.ScaleX(1, platform::ScaleUnits::Pixels, platform::ScaleUnits::User);
    figures.ZoomY = canvas.ScaleY(1, platform::ScaleUnits::Pixels, platform::ScaleUnits::User);
    const sheet::FloorExtent& extent = figures.FloorExtents[static_cast<size_t>(floor)];
    const double left = w.view.ScrollValue(ScrollAxis::Horizontal) * w.view.TwipsPerPixelX();
    const double top = w.view.ScrollValue(ScrollAxis::Vertical) * w.view.TwipsPerPixelY();
    // The scroll offset, already turned from pixels into twips, becomes user units under the new
    // extents; the floor's own corner is then added.
    canvas.SetScaleLeft(static_cast<float>(
        canvas.ScaleX(left, platform::ScaleUnits::Twips, platform::ScaleUnits::User) + extent.left));
    canvas.SetScaleTop(static_cast<float>(
        canvas.ScaleY(top, platform::ScaleUnits::Twips, platform::ScaleUnits::User) + extent.top));
    return {};
}

}  // namespace sheet_editor
