/*
 * Keeps at most one preview drawing and tracks through OnPicture whether the picture holds it now.
 * ShowPreview and HidePreview first take the old one off through TakeOff; ReplayPreview does not,
 * since it runs on a fresh picture.
 */
#include "editor/redraw/preview_drawing.h"

#include <utility>

namespace editor {
namespace {

void TakeOff(Editor& e) {
    planview::OverlayPreview& preview = e.view.Overlay().Preview;
    if (!preview.OnPicture) return;
    preview.OnPicture = false;
    planview::DrawContext& ctx = e.view.PlanContext();
    if (preview.Erase)
        preview.Erase(ctx);
    else if (preview.Draw)
        preview.Draw(ctx);
}

}  // namespace

void ShowPreview(Editor& e, uint32_t steps, PreviewDrawing draw, PreviewDrawing erase) {
    TakeOff(e);
    planview::OverlayPreview& preview = e.view.Overlay().Preview;
    preview = {std::move(draw), std::move(erase), Value(e.CurState), steps, false};
    if (!preview.Draw) return;
    preview.Draw(e.view.PlanContext());
    preview.OnPicture = true;
}

void HidePreview(Editor& e) {
    TakeOff(e);
    e.view.Overlay().Preview = {};
}

void ReplayPreview(Editor& e) {
    planview::OverlayPreview& preview = e.view.Overlay().Preview;
    // Cleared before the returns below: with the flag left true, a later TakeOff would draw the
    // XOR shape onto a picture without it.
    preview.OnPicture = false;
    if (!preview.Draw) return;
    if (preview.State != Value(e.CurState) || (preview.Steps & StepBit(e.CurStep)) == 0) {
        preview = {};
        return;
    }
    preview.Draw(e.view.PlanContext());
    preview.OnPicture = true;
}

}  // namespace editor
