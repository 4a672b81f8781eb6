/*
 * Leads the plan through to another program: confirm, remake, save, write the chain file, close
 * the window. The order matters: the save comes after the commands that may change the plan, and
 * the chain file is written only for a plan that was saved.
 */
#include "peers/lumber_take_off.h"

#include "editor/command_keys.h"
#include "editor/commands/cancel_command.h"
#include "editor/editor.h"
#include "editor/plugins.h"
#include "editor/selection/editing_helpers.h"
#include "editor/services/program_hand_over.h"
#include "model/app.h"
#include "model/element_kind.h"
#include "model/indices.h"
#include "model/plan.h"
#include "platform/prompt.h"
#include "platform/result.h"

namespace peers {
namespace {

bool PlanHasRooms(const model::Plan& plan) {
    for (model::LayerIndex layer = model::LayerRoom1; layer <= model::LayerRoom3; ++layer)
        if (editor::CountElementsOfKind(plan, layer, model::KindRoom) != 0) return true;
    return false;
}

}  // namespace

void HandOverToLumberTakeOff(editor::Editor& e) {
    editor::ProgramHandOver* window = e.plugins->Lent<editor::ProgramHandOver>();
    // Both conditions are tested before the prompt, so the user is not asked in vain.
    if (window == nullptr || !PlanHasRooms(e.plan)) return;
    const platform::PromptAnswer answer =
        e.app.prompt.Message("「木拾い」を行うためにために図面を保存する必要があります。\r\n保存しますか?",
                             platform::PromptIcon::Question, platform::PromptButtons::OkCancel);
    if (answer != platform::PromptAnswer::Ok) return;
    // The result is ignored: the hand-over goes on whether or not the command ran.
    static_cast<void>(editor::RunPlugged(e, editor::keys::kRemakeAllYane));
    // The current command is cancelled before the plan is redrawn and saved.
    editor::CancelCommand(e, e.CurState);
    window->Redraw();
    // Without a save the window stays open and no chain file is written.
    if (!window->SavePlan()) return;
    const platform::Status chain = window->WriteChainFile();
    if (!chain.ok()) {
        // Nothing to hand over: the window closes as the user would close it.
        platform::Discard(chain, "the plan stays saved and the window closes as without a hand-over");
        window->CloseWindow(editor::HandOverClose::AskFirst);
        return;
    }
    window->CloseWindow(editor::HandOverClose::Hidden);
}

}  // namespace peers
