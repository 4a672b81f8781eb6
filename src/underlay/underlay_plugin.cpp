#include "underlay/underlay_plugin.h"

#include "editor/command_keys.h"
#include "editor/editor.h"
#include "underlay/shitae_command.h"

namespace underlay {

// The editor has no canvas state or palette in the plan window: its commands reach it through the
// window the forms lend (editor::UnderlayWindow).
void Register(editor::Plugins& plugins) {
    plugins.AddCommand(editor::keys::kMnuEdit_Shitaes_0,
                       [](editor::Editor& e) { cmdShitae(e, editor::ShitaeStart::Open, 0); });
    plugins.AddCommand(editor::keys::kMnuEdit_Shitaes_1,
                       [](editor::Editor& e) { cmdShitae(e, editor::ShitaeStart::Open, e.CurKai.value()); });
    plugins.AddStartWindowStep(StartUnderlay);
}

}  // namespace underlay
