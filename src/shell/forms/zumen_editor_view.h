#pragma once
// The editor's view of the plan window: the redraw goes to the plan on screen, whose gate is the
// editor's, and ends in the editor's own echoes and the undo controls; the canvas is the plan window's,
// the status texts go to its panels and the undo points to the plan window's commands.
#include <QMenu>
#include <functional>

#include "editor/editor.h"
#include "editor/editor_view.h"
#include "planview/draw_context.h"
#include "planview/overlay_items.h"
#include "shell/forms/mdi_main_form.h"
#include "shell/forms/zumen_form.h"
#include "shell/forms/zumen_screen.h"

namespace shell {

struct PlanWindow;

class ZumenEditorView final : public editor::EditorView {
  public:
    ZumenEditorView(ZumenForm& zumen, mdiMainForm* frame, ZumenScreen& screen);

    // The editor and plan window the redraw and the undo points report to; set once both exist.
    void Attach(editor::Editor& editor, PlanWindow& window);

    void DrawZumen() override;
    void MarkDisplayChanged() override;
    int16_t& gDrawLevel() override { return screen_.Screen().gDrawLevel; }
    void Refresh() override;
    platform::Canvas& PlanCanvas() override { return zumen_.mainCanvas->Canvas(); }
    planview::OverlayItems& Overlay() override { return overlay_; }
    planview::DrawContext& PlanContext() override;
    void FitLabelToCaption(planview::OverlayLabel& label) override;
    void ZoomToRect(model::Point p, model::Point q) override;
    void SetAreaZoomButton(bool pressed) override;

    void SetStatusText(editor::StatusPanel panel, std::string_view text) override;
    void SetStatusToolTip(editor::StatusPanel panel, std::string_view text) override;
    void SetCanvasToolTip(std::string_view text) override;
    void SetPointer(editor::PointerShape shape) override;
    editor::PointerShape Pointer() const override { return pointer_; }
    void Beep() override;
    void ShowPopupMenu(std::string_view menu) override;
    void ClickMenuItem(std::string_view item) override;

    bool SnapToggleValue() const override;
    void SetSnapToggleValue(bool on) override;
    void SetSnapToggleEnabled(bool enabled) override;
    void SetFloorCopyItemEnabled(model::FloorIndex floor, bool enabled) override;
    void SetMiniToolVisible(bool visible) override;
    void ResetPalette(std::string_view key) override;
    void SelectSnapButton(int16_t n) override { screen_.SelectSnapButton(n); }
    void ClickToolbarButton(std::string_view key) override;

    void UndoPoint() override;
    void NoUndoPoint() override;

  private:
    // The items subsystems registered for the editor's state, put at the end of the popup.
    void AddPluggedItems(QMenu& popup);

    ZumenForm& zumen_;
    mdiMainForm* frame_;
    ZumenScreen& screen_;
    planview::OverlayItems overlay_;
    editor::PointerShape pointer_ = editor::PointerShape::Default;
    editor::Editor* editor_ = nullptr;
    PlanWindow* window_ = nullptr;
    // The popup of a state that has registered items alone; owned by the plan window's form.
    QMenu* pluggedPopup_ = nullptr;
};

}  // namespace shell
