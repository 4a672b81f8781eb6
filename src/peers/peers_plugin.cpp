/*
 * Binds the menu's command keys to this folder's handlers. The lambdas capture nothing and take
 * the prompt and program folder from the editor when the command runs, so registration needs no
 * finished editor.
 */
#include "peers/peers_plugin.h"

#include "editor/command_keys.h"
#include "editor/editor.h"
#include "editor/plugins.h"
#include "peers/help_menu.h"
#include "peers/lumber_take_off.h"

namespace peers {

void Register(editor::Plugins& plugins) {
    plugins.AddCommand(editor::keys::kMneHelpMokuji,
                       [](editor::Editor& e) { mneHelpMokuji_Click(e.app.prompt, e.app.programFolder); });
    plugins.AddCommand(editor::keys::kMnuHelpCmd,
                       [](editor::Editor& e) { mnuHelpCmd_Click(e.app.programFolder); });
    plugins.AddCommand(editor::keys::kMnuHelpKeyword,
                       [](editor::Editor& e) { mnuHelpKeyword_Click(e.app.programFolder); });
    plugins.AddCommand(editor::keys::kMnuToTavrinHome, [](editor::Editor&) { mnuToTavrinHome_Click(); });
    // Takes the editor itself, so it fits without a lambda.
    plugins.AddCommand(editor::keys::kKibiroi, HandOverToLumberTakeOff);
}

}  // namespace peers
