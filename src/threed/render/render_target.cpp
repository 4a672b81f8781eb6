/*
 * Lets an image canvas serve as a render target: size, refresh and overlay drawing go straight to
 * the canvas, and bands pass through CopyBandInto. The canvas is held by reference and must
 * outlive the target.
 */
#include "threed/render/render_target.h"

#include "platform/canvas_painter.h"
#include "platform/canvas_types.h"

namespace threed::render {

QSize ImageCanvasTarget::PixelSize() const {
    return QSize(canvas_.PixelWidth(), canvas_.PixelHeight());
}

void ImageCanvasTarget::CopyBand(int32_t x, int32_t y, int32_t width, int32_t rows, int32_t stride,
                                 const uint32_t* pixels) {
    CopyBandInto(canvas_, x, y, width, rows, stride, pixels);
}

void ImageCanvasTarget::Refresh() {
    canvas_.Refresh();
}

platform::Canvas* ImageCanvasTarget::DrawingCanvas() {
    return &canvas_;
}

void CopyBandInto(platform::ImageCanvas& canvas, int32_t x, int32_t y, int32_t width, int32_t rows,
                  int32_t stride, const uint32_t* pixels) {
    if (pixels == nullptr || width <= 0 || rows <= 0) return;
    // Gapless rows go over in one call. Otherwise each row is sent alone, because the view passed
    // on has no stride.
    if (stride == width) {
        canvas.SetDIBitsToDevice(x, y, platform::DibView{pixels, width, rows});
        return;
    }
    for (int32_t r = 0; r < rows; ++r)
        canvas.SetDIBitsToDevice(x, y + r, platform::DibView{pixels + int64_t{r} * stride, width, 1});
}

}  // namespace threed::render
