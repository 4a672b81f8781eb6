/*
 * Switches between selecting and placing fittings and sets the fitting palette to match. The
 * palette's own mode steers CmdInputTategu, which may hand over to CmdTateguSelect and ignores
 * other modes. CancelCommand precedes the change of CurState, because its clean-up goes by the
 * state being left.
 */
#include "editor/commands/tategu_commands.h"

#include "editor/commands/cancel_command.h"
#include "editor/palettes/tategu_palette.h"

namespace editor {

using enum EditorState;

void CmdTateguSelect(Editor& e) {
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

void CmdInputTategu(Editor& e) {
    const std::string mode = TateguPaletteOf(e.windows).GetMode();
    if (mode == "select") return CmdTateguSelect(e);
    if (mode != "input") return;
    CancelCommand(e, StateTateguInput);
    e.TateguInputMode = 1;
    e.CurStep = 2;
    e.CurState = StateTateguInput;
    e.ClearOnRedraw = true;
    // Fetched only after the cancel, since leaving the general select state unloads this palette.
    TateguPalette& palette = TateguPaletteOf(e.windows);
    palette.Hide();
    e.windows.Dock(SideWindow::TateguSelectForm);
    palette.Show();
    palette.LockPanel(false);
    palette.SetModifyMode(false);
    palette.SetTateguButton(e.CurTategu.Type);
    palette.InputMode(e.TateguInputMode);
    DrawZumen(e);
}

}  // namespace editor
