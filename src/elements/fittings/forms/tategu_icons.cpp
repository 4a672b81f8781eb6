/*
 * Makes the dialog's fitting icons by painting the real plan symbol on a small off-screen canvas
 * and shrinking the image. TateguTypeIcon only wraps the picture from TateguTypeIconImage, and
 * each call paints it afresh.
 */
#include "elements/fittings/forms/tategu_icons.h"

#include <QPixmap>

#include "elements/fittings/fitting_painters.h"
#include "planview/draw_context.h"
#include "platform/canvas_painter.h"

namespace fittings {
namespace {

constexpr int kTateguIconTypes = 16;
// The symbol drawn as the palette's picture list draws it (a row of 1500 x 1200 twips, 1000 twips long
// at a zoom of 10, doors 900), then made small.
constexpr int kIconCanvasWidth = 100;
constexpr int kIconCanvasHeight = 80;
constexpr double kIconZoom = 10;
constexpr int16_t kIconOpenSide = 3;
constexpr int16_t kIconVariant = 2;

}  // namespace

QImage TateguTypeIconImage(int icon) {
    platform::ImageCanvas canvas(QSize(kIconCanvasWidth, kIconCanvasHeight));
    // Any other number skips the drawing, and the untouched canvas is scaled and returned.
    if (icon >= 1 && icon <= kTateguIconTypes) {
        // Declared before painters because the layer refers to it and it must outlive the layer.
        planview::NoPainters none;
        FittingPainters painters(none);
        planview::DrawContext ctx{canvas, painters};
        ctx.ZoomX = kIconZoom;
        ctx.ZoomY = kIconZoom;
        const int16_t type = static_cast<int16_t>(icon - 1);
        const bool door = type == 5 || type == 6;
        const int32_t length = door ? 900 : 1000;
        const int32_t w = static_cast<int32_t>(canvas.ScaleWidth());
        const int32_t y = static_cast<int32_t>(canvas.ScaleHeight() / 2);
        // Centred across the canvas: for w = 1500 a length of 1000 runs from 250 to 1250, and a
        // door's 900 from 300 to 1200.
        const planview::TateguSymbol symbol{
            type, {(w - length) / 2, y}, {(w + length) / 2, y}, kIconOpenSide, kIconVariant, 0,
            0,    model::kNoRecord};
        painters.DrawTateguSymbol(ctx, symbol, 0);
    }
    // The 100 by 80 shape is kept, so the result is 32 wide but only about 25 high.
    return canvas.Image().scaled(kTateguIconSize, kTateguIconSize, Qt::KeepAspectRatio,
                                 Qt::SmoothTransformation);
}

QIcon TateguTypeIcon(int icon) {
    return QIcon(QPixmap::fromImage(TateguTypeIconImage(icon)));
}

}  // namespace fittings
