/*
 * Passes the plan to the next program through a row of gates: rooms present, user's consent, plan
 * saved, chain file written. Stopping at one of the first three returns Normal and leaves the
 * window open; after that the window is told to close either way and WindowClosed is returned.
 */
#include "shell/lumber_handover.h"

#include "editor/command_keys.h"
#include "editor/commands/cancel_command.h"
#include "editor/plugins.h"
#include "editor/selection/editing_helpers.h"
#include "shell/file_commands.h"
#include "shell/launcher_files.h"

namespace shell {
namespace {

bool PlanHasRooms(const model::Plan& plan) {
    // One room on one of the three room layers is enough, and the search stops there.
    for (model::LayerIndex layer = model::LayerRoom1; layer <= model::LayerRoom3; ++layer)
        if (editor::CountElementsOfKind(plan, layer, model::KindRoom) != 0) return true;
    return false;
}

}  // namespace

DispatchEnd HandOverToLumberTakeOff(PlanWindow& w) {
    if (!PlanHasRooms(w.run.plan)) return DispatchEnd::Normal;
    const platform::PromptAnswer answer = w.run.app.prompt.Message(
        "「木拾い」を行うためにために図面を保存する必要があります。\r\n保存しますか?",
        platform::PromptIcon::Question, platform::PromptButtons::OkCancel);
    if (answer != platform::PromptAnswer::Ok) return DispatchEnd::Normal;
    // This step and the cancel come before the save, so the file is written from the plan they
    // leave behind.
    static_cast<void>(editor::RunPlugged(w.editor, editor::keys::kRemakeAllYane));
    editor::CancelCommand(w.editor, w.editor.CurState);
    DrawZumen(w);
    w.gDispChangeFlag = -1;
    if (!CmdFileSave(w)) return DispatchEnd::Normal;
    if (!WriteChainFile(w.run.app.programFolder, w.planPath)) {
        // Nothing to hand over: the window closes as the user would close it.
        w.view.CloseWindow(WindowClose::AskFirst);
        return DispatchEnd::WindowClosed;
    }
    w.view.CloseWindow(WindowClose::Hidden);
    return DispatchEnd::WindowClosed;
}

}  // namespace shell
