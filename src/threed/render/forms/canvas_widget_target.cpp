/*
 * Passes the calls of a render target on to the canvas of one widget. The canvas is asked for
 * again in each call, so no pointer to it is kept here between calls.
 */
#include "threed/render/forms/canvas_widget_target.h"

#include "platform/forms/canvas_widget.h"

namespace threed::render {

QSize CanvasWidgetTarget::PixelSize() const {
    platform::ImageCanvas& canvas = widget_.Canvas();
    return QSize(canvas.PixelWidth(), canvas.PixelHeight());
}

void CanvasWidgetTarget::CopyBand(int32_t x, int32_t y, int32_t width, int32_t rows, int32_t stride,
                                  const uint32_t* pixels) {
    CopyBandInto(widget_.Canvas(), x, y, width, rows, stride, pixels);
}

void CanvasWidgetTarget::Refresh() {
    widget_.Canvas().Refresh();
}

platform::Canvas* CanvasWidgetTarget::DrawingCanvas() {
    return &widget_.Canvas();
}

// The frame loop asks this before its refreshes, so a hidden widget still receives its bands.
bool CanvasWidgetTarget::Visible() const {
    return widget_.isVisible();
}

}  // namespace threed::render
