#include "sheet/editor/sheet_keys.h"

#include "sheet/editor/sheet_clip.h"
#include "sheet/editor/sheet_wait.h"

namespace sheet_editor {

bool SheetLetterOrEscape(SheetPointerWindow& pw, int keyCode, const SheetKeyContext& context) {
    SheetWindowState& s = pw.state();
    if (keyCode == kKeyEscape) {
        if (s.WaitCancel) return true;
        // Asked before and after the flag, so that a renderer started between the two stops too.
        if (context.stopRendering) context.stopRendering();
        WaitStopRequest(pw.window);
        if (context.stopRendering) context.stopRendering();
        return true;
    }
    if (keyCode != kKeyC && keyCode != kKeyV && keyCode != kKeyX) return false;
    if (s.PointerState != kStateSelect || context.typing) return false;
    if (keyCode == kKeyC)
        ClipCopy(pw);
    else if (keyCode == kKeyV)
        ClipPaste(pw);
    else
        ClipCut(pw);
    return true;
}

}  // namespace sheet_editor
