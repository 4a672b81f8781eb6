#pragma once
// The plan window at work: ZumenForm with the editor and the plan window's commands behind it. The
// host makes the editor when the window loads, puts the plan screen on the canvas area, binds the
// toolbar, menus, keys, floor switch and strip to the commands, gives the subsystems their parts of the
// window (the room palette docked in the frame among them), and guards the close with the save prompt.
#include <QObject>
#include <memory>
#include <string_view>

#include "editor/editor.h"
#include "editor/services/environment_window.h"
#include "shell/display_menu.h"
#include "shell/editor_run.h"
#include "shell/forms/mdi_main_form.h"
#include "shell/forms/plan_dialogs_qt.h"
#include "shell/forms/plan_palettes.h"
#include "shell/forms/plan_wait_window.h"
#include "shell/forms/zumen_editor_view.h"
#include "shell/forms/zumen_form.h"
#include "shell/forms/zumen_screen.h"
#include "shell/forms/zumen_view.h"
#include "shell/plan_catalogue_lookups.h"
#include "shell/plan_popups.h"
#include "shell/plan_window.h"
#include "shell/program_hand_over.h"
#include "shell/selection_transforms.h"

namespace shell {

// Seconds since local midnight by the system clock.
float LocalTimeOfDay();

class PlanWindowHost : public QObject, public editor::EnvironmentWindow {
    Q_OBJECT

  public:
    // Loads the window (Form_Load); the frame may be absent when the window stands alone.
    PlanWindowHost(EditorRun& run, ZumenForm& zumen, mdiMainForm* frame, TimeOfDay clock = LocalTimeOfDay);
    ~PlanWindowHost() override;

    PlanWindow& Window() { return *window_; }
    editor::Editor& Editor() { return *run_.editor; }
    ZumenScreen& Screen() { return screen_; }
    // "環境設定..." and the strip's settings button.
    void ShowEnvironmentDialog() override;
    // "描画設定" of a new plan.
    void ShowGridChooser(int16_t module) override;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // Every command the window starts runs inside the editor's command boundary.
    template <typename Command>
    void Guarded(std::string_view name, Command&& command);
    void BindToolbarAndMenus();
    void BindFloorSwitch();
    void BindStrip();
    void BindCanvasArea();
    void BindPopups();
    void BindWholePlanItems();

    EditorRun& run_;
    ZumenForm& zumen_;
    ZumenScreen screen_;
    ZumenView view_;
    ZumenEditorView editorView_;
    PlanSideWindows palettes_;
    PlanCatalogueLookups catalogues_;
    editor::WindowParts parts_;
    std::unique_ptr<PlanWindow> window_;
    std::unique_ptr<PlanUnderlayDisplay> underlayDisplay_;
    std::unique_ptr<PlanProgramHandOver> handOver_;
    QtPopupDialogs popupDialogs_;
    std::unique_ptr<PlanPopupCommands> popupCommands_;
    QtPlanDialogs planDialogs_;
    std::unique_ptr<PlanWholePlanCommands> wholePlan_;
    bool lentGrid_ = false;
    PlanWaitWindow wait_;
};

}  // namespace shell
