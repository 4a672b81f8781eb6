#pragma once
// The plan window at work: ZumenForm with the editor and the plan window's commands behind it. The
// host makes the editor when the window loads, binds the toolbar, menus, keys, floor switch and strip
// to the commands, and guards the close with the save prompt.
#include <QObject>
#include <memory>

#include "editor/editor.h"
#include "shell/editor_run.h"
#include "shell/forms/mdi_main_form.h"
#include "shell/forms/plain_plan_screen.h"
#include "shell/forms/zumen_editor_view.h"
#include "shell/forms/zumen_form.h"
#include "shell/forms/zumen_view.h"
#include "shell/plan_window.h"
#include "shell/room_input.h"
#include "shell/unbuilt_palettes.h"

namespace shell {

// Seconds since local midnight by the system clock.
float LocalTimeOfDay();

class PlanWindowHost : public QObject {
    Q_OBJECT

  public:
    // Loads the window (Form_Load); the frame may be absent when the window stands alone.
    PlanWindowHost(EditorRun& run, ZumenForm& zumen, mdiMainForm* frame, TimeOfDay clock = LocalTimeOfDay);
    ~PlanWindowHost() override;

    PlanWindow& Window() { return *window_; }
    editor::Editor& Editor() { return *run_.editor; }
    PlanScreen& Screen() { return screen_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void BindToolbarAndMenus();
    void BindFloorSwitch();
    void BindStrip();

    EditorRun& run_;
    ZumenForm& zumen_;
    PlainPlanScreen screen_;
    ZumenView view_;
    ZumenEditorView editorView_;
    UnbuiltSideWindows palettes_;
    UnbuiltRoomPalette roomPalette_;
    std::unique_ptr<PlanWindow> window_;
    std::unique_ptr<PlanRoomCommands> roomCommands_;
};

}  // namespace shell
