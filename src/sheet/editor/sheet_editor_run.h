#pragma once
// What the sheet window keeps for the run, in the registry: the input-field switch the page
// renderer reads, the sheet option "paper frame shown" and the debug switch.
#include <cstdint>

namespace sheet_editor {

struct SheetEditorRun {
    // Bit 0: texts beginning with "??s" are framed on screen. The redraw sets it: 1 in the select
    // state and in the print-form editor, else 0.
    int16_t ShowSysLayers = 0;
    // The sheet option: the layer "用紙枠" is drawn on the paper of the previews and site plans.
    bool FigYoushiwaku = false;
    bool DebugMode = false;
};

}  // namespace sheet_editor
