/*
 * Runs the underlay editor for the plan window and brings the display up to date afterwards; the
 * start switches go through the same call.
 */
#include "underlay/shitae_command.h"

#include "editor/command_keys.h"
#include "editor/editor.h"
#include "editor/services/underlay_window.h"

namespace underlay {

void cmdShitae(editor::Editor& e, editor::ShitaeStart command, int16_t slot) {
    if (editor::UnderlayWindowOf(*e.plugins).cmdShitae(command, slot)) {
        editor::UnderlayDisplay& display = editor::UnderlayDisplayOf(*e.plugins);
        display.ShowUnderlay();
        if (slot == 0) {
            display.PressExteriorRibbon();
            static_cast<void>(editor::RunPlugged(e, editor::keys::kCmdGaikouBoxInput));
        }
    }
    editor::DrawZumen(e);
}

void StartUnderlay(editor::Editor& e, editor::StartSwitches& switches) {
    const bool load = switches.shitaeLoad;
    // The reference picks the one switch that is tested here and cleared after the edit, whether
    // or not the user finished it.
    bool& request = load ? switches.shitaeLoad : switches.shitaeScan;
    if (!request) return;
    cmdShitae(e, load ? editor::ShitaeStart::Load : editor::ShitaeStart::Scan, switches.shitaeSlot);
    request = false;
    switches.gridModule = 910;
}

}  // namespace underlay
