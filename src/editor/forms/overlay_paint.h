#pragma once
// Paints the editor's overlay items over the plan picture on screen: the rubber-band and ghost lines,
// the point marker or rectangle, the area-zoom band, the captions of the size labels and the frame of the
// room-name handle. Handle labels show nothing of their own: their squares are on the picture.
#include <QPainter>

#include "planview/overlay_items.h"
#include "platform/canvas.h"

namespace editor {

// p paints on the canvas's pixels; positions are turned from plan units by the canvas's scale.
void PaintOverlay(QPainter& p, const planview::OverlayItems& items, const platform::Canvas& canvas);

}  // namespace editor
