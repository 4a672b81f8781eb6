#pragma once
// The plan window's widgets as its commands see them: the toolbar and menus of ZumenForm by key and
// control name, the strip and floor switch, and the frame's mode palette; the same controls are the ones
// the end of a redraw brings up to date. The plan on screen is handed on to the ZumenScreen.
#include <QPointer>

#include "editor/redraw/screen_redraw.h"
#include "shell/forms/mdi_main_form.h"
#include "shell/forms/zumen_form.h"
#include "shell/forms/zumen_screen.h"
#include "shell/plan_window_view.h"

namespace shell {

class ZumenView final : public PlanWindowView, public editor::RedrawControls {
  public:
    ZumenView(ZumenForm& zumen, mdiMainForm* frame, ZumenScreen& screen);

    bool ButtonEnabled(std::string_view key) const override;
    void SetButtonEnabled(std::string_view key, bool enabled) override;
    bool ButtonPressed(std::string_view key) const override;
    void SetButtonPressed(std::string_view key, bool pressed) override;
    std::vector<std::string> GroupButtonKeys() const override;
    void SetToolbarEnabled(bool enabled) override;
    void RepaintToolbar() override;

    bool ItemEnabled(std::string_view name) const override;
    void SetItemEnabled(std::string_view name, bool enabled) override;
    bool ItemChecked(std::string_view name) const override;
    void SetItemChecked(std::string_view name, bool checked) override;
    bool ItemVisible(std::string_view name) const override;
    void SetItemVisible(std::string_view name, bool visible) override;
    void SetButtonVisible(std::string_view key, bool visible) override;

    void SetCaption(std::string_view caption) override;
    bool IsShown() const override;
    void CloseWindow(WindowClose how) override;
    void EndEditor() override;
    void CloseFrame() override;
    void SetWaitPointer(bool waiting) override;
    void ProcessEvents() override;
    void ShowScrollBars() override;
    void ShowStartPanels() override;

    void PressFloorButton(model::FloorIndex floor) override;
    void SelectFloorTab(model::FloorIndex floor) override;

    void SetSnapLabel(std::string_view caption) override;
    bool SnapButtonLocked(int16_t index) const override;
    void SetSheetLabelOpaque(int16_t index, bool opaque) override;

    void PressModeRibbon(int index) override;
    void ShowModeRibbonDown(int index) override;

    double ZoomX() const override { return screen_.ZoomX(); }
    void SetZoom(double zoom) override { screen_.SetZoom(zoom); }
    void CmdDispFit() override { screen_.CmdDispFit(); }
    void CmdZoomIn() override { screen_.CmdZoomIn(); }
    void CmdZoomOut() override { screen_.CmdZoomOut(); }
    void BeginAreaZoom() override { screen_.BeginAreaZoom(); }
    void TermAreaZoom() override { screen_.TermAreaZoom(); }

    // The tab strip is moved by the program, not by the user, while this is set.
    bool floorTabLocked = false;

  private:
    ZumenForm& zumen_;
    QPointer<mdiMainForm> frame_;
    ZumenScreen& screen_;
};

}  // namespace shell
