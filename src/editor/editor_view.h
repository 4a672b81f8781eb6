#pragma once
// What the editor asks of the plan window that shows it: the redraw and its suppression counter, the
// canvas for XOR echoes, the overlay items, the status bar, the pointer shape, popup menus, the
// plan-window and frame controls the commands touch, and the undo points. The plan window implements
// it; tests use a recording fake.
#include <cstdint>
#include <string_view>

#include "model/point.h"
#include "planview/draw_context.h"
#include "planview/overlay_items.h"
#include "platform/canvas.h"

namespace editor {

// The two panels of the status bar the editor writes.
enum class StatusPanel : int8_t {
    ZoomHint = 1,
    CommandHint = 2,
};

// AreaZoom is the magnifier the area zoom shows while it waits for its corners.
enum class PointerShape : int8_t { Default, Arrow, Cross, SizeAll, Wait, AreaZoom };

class EditorView {
  public:
    virtual ~EditorView() = default;

    // ---- The plan picture ----
    // The full redraw of the current floor. Nothing while gDrawLevel is below 0; otherwise it ends by
    // calling AfterPlanDrawn (editor/redraw/screen_redraw.h), which brings the editor's own echoes back.
    virtual void DrawZumen() = 0;
    // Tells the next redraw that what is displayed changed as a whole.
    virtual void MarkDisplayChanged() = 0;
    // Redraw suppression: a batch lowers it by one and raises it again (HeldRedraw does both).
    virtual int16_t& gDrawLevel() = 0;
    // Shows at once what was drawn on the canvas and the overlay items.
    virtual void Refresh() = 0;
    // The plan canvas, scaled in plan units, for XOR echoes drawn straight on the picture.
    virtual platform::Canvas& PlanCanvas() = 0;
    // The overlay items, painted over the picture whenever the canvas is shown.
    virtual planview::OverlayItems& Overlay() = 0;
    // The drawing context of the plan canvas: its target is PlanCanvas(), its ZoomX the plan units per
    // pixel of the view, its painters the symbols of the subsystems. The XOR previews draw through it.
    virtual planview::DrawContext& PlanContext() = 0;
    // Gives a label the size of its caption in the label font, in plan units at the current zoom.
    virtual void FitLabelToCaption(planview::OverlayLabel& label) = 0;

    // ---- The area zoom ----
    // Shows the rectangle from p to q (p the smaller corner) as large as the canvas allows, centred.
    virtual void ZoomToRect(model::Point p, model::Point q) = 0;
    // The toolbar's area-zoom button kAreaZoom and the check of the menu item 範囲拡大.
    virtual void SetAreaZoomButton(bool pressed) = 0;

    // ---- Feedback ----
    virtual void SetStatusText(StatusPanel panel, std::string_view text) = 0;
    virtual void SetStatusToolTip(StatusPanel panel, std::string_view text) = 0;
    virtual void SetCanvasToolTip(std::string_view text) = 0;
    virtual void SetPointer(PointerShape shape) = 0;
    virtual PointerShape Pointer() const = 0;
    virtual void Beep() = 0;
    // One of the plan window's popup menus by its name (kMnuPopupEdit...), at the pointer.
    virtual void ShowPopupMenu(std::string_view menu) = 0;
    // Runs a menu item of the plan window by its name, as a click on it would.
    virtual void ClickMenuItem(std::string_view item) = 0;

    // ---- Controls of the plan window and the frame ----
    // SSRibbon1, the auxiliary-line snap toggle: the user's choice, and whether it can be changed.
    virtual bool SnapToggleValue() const = 0;
    virtual void SetSnapToggleValue(bool on) = 0;
    virtual void SetSnapToggleEnabled(bool enabled) = 0;
    // The Edit menu items that copy floor 1, 2 or 3 onto the current floor.
    virtual void SetFloorCopyItemEnabled(model::FloorIndex floor, bool enabled) = 0;
    // miniToolOnStatusBar, the small tool panel of the status bar.
    virtual void SetMiniToolVisible(bool visible) = 0;
    // Releases the main window's palette ribbons and the toolbar toggles whose key differs from key.
    virtual void ResetPalette(std::string_view key) = 0;
    // Presses the first visible snap-step button captioned with n.
    virtual void SelectSnapButton(int16_t n) = 0;
    // Sets the plan toolbar's button of the key pressed and hands it to the toolbar's dispatcher, which
    // runs its command unless the button is disabled (as during a dispatched command).
    virtual void ClickToolbarButton(std::string_view key) = 0;

    // ---- Undo ----
    // A snapshot after an edit (and the timed backup); NoUndoPoint restarts the history here.
    virtual void UndoPoint() = 0;
    virtual void NoUndoPoint() = 0;
};

// Lowers gDrawLevel for a scope, so that the redraws of a batch wait for its end.
class HeldRedraw {
  public:
    explicit HeldRedraw(EditorView& view) : view_(view) { --view_.gDrawLevel(); }
    ~HeldRedraw() { ++view_.gDrawLevel(); }
    HeldRedraw(const HeldRedraw&) = delete;
    HeldRedraw& operator=(const HeldRedraw&) = delete;

  private:
    EditorView& view_;
};

}  // namespace editor
