/*
 * Puts the editor into fitting input or fitting select. Both commands cancel the running command
 * first, then write the new state, bring up the palette in its dock and end with a redraw.
 */
#include "elements/fittings/tategu_commands.h"

#include "editor/command_keys.h"
#include "editor/commands/cancel_command.h"
#include "elements/fittings/fittings_run.h"
#include "elements/fittings/tategu_palette.h"

namespace fittings {

using enum editor::EditorState;
using editor::CancelCommand;
using editor::DrawZumen;
using editor::SideWindow;

void CmdTateguSelect(editor::Editor& e) {
    TateguPalette& palette = TateguPaletteOf(e.windows);
    palette.Hide();
    e.windows.Dock(SideWindow::TateguSelectForm);
    CancelCommand(e, StateTateguSelect);
    e.CurState = StateTateguSelect;
    e.ClearOnRedraw = true;
    // A palette closed by leaving another family is a new one.
    TateguPalette& shown = TateguPaletteOf(e.windows);
    shown.Show();
    shown.LockPanel(true);
    DrawZumen(e);
}

void CmdInputTategu(editor::Editor& e) {
    const std::string mode = TateguPaletteOf(e.windows).GetMode();
    if (mode == editor::keys::kSelectMode) return CmdTateguSelect(e);
    if (mode != editor::keys::kInputMode) return;
    // State and step are written after the cancel, so whatever it leaves in them does not reach
    // the new input.
    CancelCommand(e, StateTateguInput);
    RunOf(e).TateguInputMode = 1;
    // Mode 1 starts at step 2, where the pointer echo looks for the first width point; step 3
    // takes the second one.
    e.CurStep = 2;
    e.CurState = StateTateguInput;
    e.ClearOnRedraw = true;
    TateguPalette& palette = TateguPaletteOf(e.windows);
    palette.Hide();
    e.windows.Dock(SideWindow::TateguSelectForm);
    palette.Show();
    palette.LockPanel(false);
    palette.SetModifyMode(false);
    palette.SetTateguButton(RunOf(e).CurTategu.Type);
    palette.InputMode(RunOf(e).TateguInputMode);
    DrawZumen(e);
}

}  // namespace fittings
