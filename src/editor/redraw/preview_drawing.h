#pragma once
// The previews drawn into the plan picture: the XOR symbols of fixtures, exterior parts, roof parts
// and fittings, the arc of a room side, the highlighted fitting. The overlay items keep the drawing of
// the one shown, made from the values of the moment, so that a move takes it off by drawing it once
// more and the end of every redraw puts it back on the fresh picture; no command draws its own
// preview after a redraw.
#include <cstdint>
#include <functional>

#include "editor/editor.h"
#include "planview/draw_context.h"

namespace editor {

using PreviewDrawing = std::function<void(planview::DrawContext&)>;

constexpr uint32_t StepBit(int16_t step) {
    return step >= 0 && step < 32 ? uint32_t{1} << step : 0;
}

// Takes the preview shown off the picture and draws `draw` in its place. It belongs to the current
// state in the steps of `steps`. `erase` takes a drawing that is not XOR off again.
void ShowPreview(Editor& e, uint32_t steps, PreviewDrawing draw, PreviewDrawing erase = {});

// Takes the preview shown off the picture; none is kept.
void HidePreview(Editor& e);

// The end of a full redraw: the fresh picture holds no preview. The one kept is drawn again while the
// editor is in its state and steps, and dropped otherwise.
void ReplayPreview(Editor& e);

}  // namespace editor
