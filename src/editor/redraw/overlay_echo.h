#pragma once
// The overlay items reach the screen only when the view repaints, and changing them asks for nothing:
// an entry point that may move them holds an OverlayEcho, which asks for the repaint when it ends with
// the items changed, so rubber bands, size labels and markers follow the pointer at once.
#include "editor/editor_view.h"
#include "planview/overlay_items.h"

namespace editor {

// True when the two would paint the same.
bool SameOverlay(const planview::OverlayItems& a, const planview::OverlayItems& b);

class OverlayEcho {
  public:
    explicit OverlayEcho(EditorView& view) : view_(view), before_(view.Overlay()) {}
    ~OverlayEcho() {
        if (!SameOverlay(view_.Overlay(), before_)) view_.Refresh();
    }
    OverlayEcho(const OverlayEcho&) = delete;
    OverlayEcho& operator=(const OverlayEcho&) = delete;

  private:
    EditorView& view_;
    const planview::OverlayItems before_;
};

}  // namespace editor
