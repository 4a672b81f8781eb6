#include "shell/program_hand_over.h"

#include "shell/file_commands.h"
#include "shell/launcher_files.h"

namespace shell {

void PlanProgramHandOver::Redraw() {
    DrawZumen(w_);
    w_.gDispChangeFlag = -1;
}

bool PlanProgramHandOver::SavePlan() {
    return CmdFileSave(w_);
}

platform::Status PlanProgramHandOver::WriteChainFile() {
    return shell::WriteChainFile(w_.run.app.programFolder, w_.planPath);
}

void PlanProgramHandOver::CloseWindow(editor::HandOverClose how) {
    w_.view.CloseWindow(how == editor::HandOverClose::Hidden ? WindowClose::Hidden : WindowClose::AskFirst);
    // A close the save prompt refused keeps the window, and the dispatch goes on as after any command.
    w_.windowClosed = !w_.view.IsShown();
}

}  // namespace shell
