#include "shell/key_commands.h"

#include <filesystem>
#include <system_error>

#include "editor/command_keys.h"
#include "editor/commands/cancel_command.h"
#include "editor/commands/operation_commands.h"
#include "editor/commands/simple_commands.h"
#include "editor/plugins.h"
#include "editor/selection/selection_clear.h"
#include "platform/desktop.h"
#include "shell/command_keys.h"
#include "shell/file_commands.h"
#include "shell/plugged_commands.h"
#include "shell/undo_points.h"
#include "shell/waiting_commands.h"

namespace shell {
namespace {

using Command = DispatchEnd (*)(PlanWindow&);

struct KeyCommand {
    std::string_view key;
    Command run;
};

template <void (*F)(PlanWindow&)>
DispatchEnd Plan(PlanWindow& w) {
    F(w);
    return DispatchEnd::Normal;
}

template <void (*F)(editor::Editor&)>
DispatchEnd Edit(PlanWindow& w) {
    F(w.editor);
    return DispatchEnd::Normal;
}

template <void (PlanWindowView::*F)()>
DispatchEnd View(PlanWindow& w) {
    (w.view.*F)();
    return DispatchEnd::Normal;
}

DispatchEnd OpenWithChooser(PlanWindow& w) {
    CmdOpenFile(w);
    return DispatchEnd::Normal;
}

DispatchEnd Save(PlanWindow& w) {
    static_cast<void>(CmdFileSave(w));
    return DispatchEnd::Normal;
}

DispatchEnd AreaZoom(PlanWindow& w) {
    const bool on = w.view.ButtonPressed(editor::keys::kAreaZoom);
    if (on)
        w.view.BeginAreaZoom();
    else
        w.view.TermAreaZoom();
    w.view.SetItemChecked(keys::kMnuDispAreaZooom, on);
    return DispatchEnd::Normal;
}

DispatchEnd Redraw(PlanWindow& w) {
    w.gDispChangeFlag = -1;
    w.editor.view.gDrawLevel() = 0;
    DrawZumen(w);
    return DispatchEnd::Normal;
}

template <int16_t Source>
DispatchEnd CopyFloorToFirst(PlanWindow& w) {
    CmdCopyKaiToKai(w, model::FloorIndex{Source}, model::kFloor1);
    if (w.editor.CurKai == model::kFloor1) w.view.CmdDispFit();
    return DispatchEnd::Normal;
}

// A program of the package outside the editor, started and not waited for; a missing one starts
// nothing and the editor stays as it was.
DispatchEnd StartPresentationTool(PlanWindow& w) {
    const std::filesystem::path program = w.run.app.programFolder / "Dravik.exe";
    std::error_code ec;
    if (std::filesystem::is_regular_file(program, ec))
        static_cast<void>(platform::StartProgram(program.string(), {}));
    return DispatchEnd::Normal;
}

DispatchEnd EndEditor(PlanWindow& w) {
    w.view.CloseWindow(WindowClose::AskFirst);
    // A cancelled save prompt keeps the window, and with it the editor.
    if (w.view.IsShown()) return DispatchEnd::Normal;
    w.view.EndEditor();
    return DispatchEnd::WindowClosed;
}

// The subsystems' keys are not here: the rooms, the fittings, walls, fixtures, roofs, exterior, texts,
// compass, auxiliary lines, the wall change, the design summary, printing, pictures and the lumber
// take-off run what their subsystem registered (RunPluggedKey), and nothing while none did. kInputKiso's
// command is empty; kDummy, kInputPlusYou, kKabeHaichi, kDispRoomInfo, kInputSeinou, kDispRoomSpec,
// kAllDelete, kAllMove, kMainMenu, kMitumori, kBuzai, kSdMitumori and kKanniSekisan have none.
constexpr KeyCommand kKeyCommands[] = {
    {keys::kNewFile, Plan<CmdNewFile>},
    {keys::kOpenFile, OpenWithChooser},
    {keys::kSaveFile, Save},
    {editor::keys::kSelect, Edit<editor::cmdSelect>},
    {editor::keys::kLine, Edit<editor::CmdInputLine>},
    {keys::kRect, Edit<editor::CmdInputRect>},
    {keys::kPointMove, Plan<CmdPointMove>},
    {editor::keys::kSunpou, Edit<editor::CmdInputSunpou>},
    {editor::keys::kDelete, Plan<CmdDeleteSelected>},
    {editor::keys::kUndo, Plan<UndoStepCommand>},
    {editor::keys::kRedo, Plan<RedoStepCommand>},
    {keys::k2F1F, CopyFloorToFirst<2>},
    {keys::k3F1F, CopyFloorToFirst<3>},
    {keys::kDispFit, View<&PlanWindowView::CmdDispFit>},
    {editor::keys::kZoomUp, View<&PlanWindowView::CmdZoomIn>},
    {editor::keys::kZoomDown, View<&PlanWindowView::CmdZoomOut>},
    {editor::keys::kAreaZoom, AreaZoom},
    {keys::kRedraw, Redraw},
    {editor::keys::kPers, Plan<PersShow>},
    {keys::kNaikan, Plan<NaikanShow>},
    {keys::kPTool, StartPresentationTool},
    {editor::keys::kEnd, EndEditor},
};

}  // namespace

DispatchEnd RunKeyCommand(PlanWindow& w, std::string_view key) {
    for (const KeyCommand& command : kKeyCommands)
        if (command.key == key) return command.run(w);
    RunPluggedKey(w, key);
    return w.windowClosed ? DispatchEnd::WindowClosed : DispatchEnd::Normal;
}

void PersShow(PlanWindow& w) {
    editor::CancelCommand(w.editor, w.editor.CurState);
    w.gDispChangeFlag = -1;
    DrawZumen(w);
    editor::ClearAllSelect(w.editor);
    w.view.ProcessEvents();
    static_cast<void>(editor::RunPlugged(w.editor, editor::keys::kCalcZumenExtents));
    static_cast<void>(editor::RunPlugged(w.editor, editor::keys::kMake3DScene));
}

void NaikanShow(PlanWindow& w) {
    PersShow(w);
}

}  // namespace shell
