/*
 * Takes x from the canvas's top-left corner and y from the point one toolbar height down, then
 * scales both: 130 pixels become 1950 twips.
 */
#include "shell/forms/canvas_screen_pos.h"

#include <QToolBar>

#include "editor/redraw/rubber_band.h"
#include "platform/forms/canvas_widget.h"
#include "shell/forms/zumen_form.h"

namespace shell {

model::Point GetCanvasScreenPos(const ZumenForm& zumen) {
    const int32_t x = zumen.mainCanvas->mapToGlobal(QPoint(0, 0)).x();
    const QToolBar* bar = zumen.Toolbar().Widget();
    const int32_t y = bar->mapToGlobal(QPoint(0, bar->height())).y();
    return {x * editor::kTwipsPerPixel, y * editor::kTwipsPerPixel};
}

}  // namespace shell
