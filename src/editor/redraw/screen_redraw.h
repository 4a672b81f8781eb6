#pragma once
// The full redraw of the plan screen as the editor's state asks for it: the layer programme of the
// state, the plan picture, the echoes of the running command, the marks of the vertex move and of the
// grid-origin mode, then the updates of the window's controls (snap-step label, undo, redo, delete).
// The plan window's DrawZumen calls RedrawPlanScreen.
#include <cstdint>
#include <string_view>

#include "editor/editor.h"
#include "planview/plan_redraw.h"
#include "planview/plan_screen.h"
#include "planview/view_zoom.h"

namespace editor {

// The display switches the plan window keeps (the 表示 menu and the start switches).
struct ScreenSwitches {
    bool ShitaeDispOn = false;
    bool gDispSunpouFlag = false;
    bool DebugMode = false;
};

// The programme a state shows: roof inputs the roof view, editing tasks on the floor's structure
// the reference view, every other state the plan view.
planview::LayerProgramme ProgrammeOf(EditorState state);
planview::RedrawRequest RedrawRequestOf(const Editor& e, const ScreenSwitches& switches);
// What a fit frames in the editor's state: the exterior inputs leave the floor's fittings out.
planview::FitRequest FitRequestOf(const Editor& e);

// The controls the end of a redraw brings up to date. Keys and names the window does not hold are
// ignored.
class RedrawControls {
  public:
    virtual ~RedrawControls() = default;
    virtual void SetSnapLabel(std::string_view caption) = 0;
    virtual bool ButtonEnabled(std::string_view key) const = 0;
    virtual void SetButtonEnabled(std::string_view key, bool enabled) = 0;
    virtual void SetItemEnabled(std::string_view name, bool enabled) = 0;
};

// What the end of a redraw asks of the commands that own the items: the selection handles and the
// room-name handle put back on their plan points, the in-place text box on its text. The handles'
// defaults hide and remake them; the text box's lays it out again through the texts' service.
class RedrawRenewals {
  public:
    virtual ~RedrawRenewals() = default;
    virtual void RemakeHandleMarks(Editor& e);
    virtual void MakeRoomNameMark(Editor& e, model::ElementIndex room);
    virtual void TextInputRedraw(Editor& e);
};
RedrawRenewals& DefaultRedrawRenewals();

// Where the undo ring stands, for the undo and redo buttons.
struct UndoState {
    bool canUndo = false;
    bool canRedo = false;
};

struct ScreenRedraw {
    planview::PlanScreen& screen;
    ScreenSwitches switches;
    planview::RedrawServices& services;
    RedrawControls& controls;
    RedrawRenewals& renewals;
};

// Nothing at all while the screen's gate is below 0.
void RedrawPlanScreen(Editor& e, ScreenRedraw& redraw, UndoState undo);

// The end of every full redraw: the delegated input draws its echo again.
void AfterPlanDrawn(Editor& e);

// The number of selected elements on layers 1 to 14.
int32_t CountAllSelectData(const model::Plan& plan);

}  // namespace editor
