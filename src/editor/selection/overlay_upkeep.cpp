/*
 * Cuts overlay pools back to item 0, which stays loaded but hidden, so that code using a pool next
 * can index it without loading anything.
 */
#include "editor/selection/overlay_upkeep.h"

#include <algorithm>

#include "editor/editor.h"

namespace editor {

void UnloadExtraLineShapes(planview::OverlayItems& overlay) {
    overlay.LineShape.resize(1);
}

void ClearLineShapes(planview::OverlayItems& overlay) {
    overlay.LineShape[0].Visible = false;
    UnloadExtraLineShapes(overlay);
    overlay.GhostLineLoaded = 0;
    overlay.GhostLineCount = 0;
}

void ClearRubberBand(Editor& e) {
    std::vector<planview::OverlayLine>& lines = e.view.Overlay().LineShape;
    const size_t end =
        std::clamp<size_t>(static_cast<size_t>(std::max<int16_t>(e.CurStep, 1)), 1, lines.size());
    lines.erase(lines.begin() + 1, lines.begin() + static_cast<std::ptrdiff_t>(end));
    lines[0].Visible = false;
    e.CurStep = StepIdle;
}

void DisposeHandleMark(planview::OverlayItems& overlay) {
    overlay.MarkObj.resize(1);
    overlay.MarkObj[0].Visible = false;
    overlay.MarkObj[0].Enabled = false;
    overlay.MarkCount = 0;
    overlay.MarkLoaded = 1;
    overlay.NameLabel.Visible = false;
}

}  // namespace editor
