/*
 * Connects the plan window to the editor's transforms. The free functions pass the window's editor
 * on, and PlanWholePlanCommands offers them, with a few view calls, behind the WholePlanCommands
 * interface. Transforms that return a status hand it to RefuseIfFailed together with the command's
 * display name. The class holds a reference to the window, which must outlive it.
 */
#include "shell/selection_transforms.h"

#include "editor/commands/cancel_command.h"
#include "editor/commands/command_boundary.h"
#include "editor/commands/floor_commands.h"
#include "editor/handles/point_move.h"
#include "editor/transforms/mirror_rotate.h"
#include "shell/waiting_commands.h"

namespace shell {

void RevCopyToSide(PlanWindow& w, int16_t side) {
    // The mask keeps the side within 0..3 before the cast: 4 becomes 0 and -1 becomes 3.
    editor::RefuseIfFailed(w.editor, "反転複製",
                           editor::RevCopyToSide(w.editor, static_cast<editor::MirrorSide>(side & 3)));
}

void CmdKaiten(PlanWindow& w, editor::AngleDialog& dialog) {
    editor::RefuseIfFailed(w.editor, "回転", editor::CmdKaiten(w.editor, dialog));
}

void CmdExchangeKai(PlanWindow& w, model::FloorIndex a, model::FloorIndex b) {
    editor::CmdExchangeKai(w.editor, a, b);
}

void CmdAllMove(PlanWindow& w, int16_t mode) {
    const platform::Status moved =
        editor::CmdAllMove(w.editor, mode == 0 ? editor::AllMoveMode::Centre : editor::AllMoveMode::TopLeft);
    editor::RefuseIfFailed(w.editor, "全階層移動", moved);
    // Comes after the shift, so that the view is fitted to the plan in its new place.
    w.view.CmdDispFit();
}

void ShowPointMoveDialog(PlanWindow& w, editor::PlanDialogs& dialogs) {
    editor::ShowPointMoveDialog(w.editor, dialogs);
}

void PlanWholePlanCommands::CancelCommand() {
    editor::CancelCommand(w_.editor, w_.editor.CurState);
}

void PlanWholePlanCommands::RotateSelect(model::Point boxMin, model::Point boxMax, double cosine,
                                         double sine) {
    editor::RefuseIfFailed(w_.editor, "全階層回転",
                           editor::RotateSelect(w_.editor, boxMin, boxMax, cosine, sine));
}

void PlanWholePlanCommands::CmdExchangeKai(model::FloorIndex a, model::FloorIndex b) {
    // Without shell:: the name would find this member, which hides the free function and does not
    // take the window.
    shell::CmdExchangeKai(w_, a, b);
}

void PlanWholePlanCommands::CmdCopyKaiToKai(model::FloorIndex source, model::FloorIndex destination) {
    shell::CmdCopyKaiToKai(w_, source, destination);
}

void PlanWholePlanCommands::CmdAllMove(int16_t mode) {
    shell::CmdAllMove(w_, mode);
}

void PlanWholePlanCommands::CmdKaiten() {
    // The dialog lives for this one call. The source must return one, since the pointer is
    // dereferenced without a test.
    const std::unique_ptr<editor::AngleDialog> dialog = newAngleDialog_();
    shell::CmdKaiten(w_, *dialog);
}

void PlanWholePlanCommands::CmdDispFit() {
    w_.view.CmdDispFit();
}

void PlanWholePlanCommands::UndoPoint() {
    w_.editor.view.UndoPoint();
}

void PlanWholePlanCommands::DrawZumen() {
    shell::DrawZumen(w_);
}

void PlanWholePlanCommands::Beep() {
    w_.editor.view.Beep();
}

}  // namespace shell
