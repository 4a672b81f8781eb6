#include "sheet/editor/sheet_keys.h"

#include "platform/canvas.h"
#include "sheet/documents/rubber_polyline.h"
#include "sheet/editor/sheet_clip.h"
#include "sheet/editor/sheet_editor_log.h"
#include "sheet/editor/sheet_wait.h"

namespace sheet_editor {
namespace {

// The polygon being entered drawn once more over the picture, as the developer's check of its echo.
void RedrawRubberPolyline(SheetPointerWindow& pw) {
    SheetWindowState& s = pw.state();
    platform::Canvas& box = pw.window.view.Picture();
    const platform::RasterOp mode = box.DrawMode();
    box.SetDrawMode(platform::RasterOp::XorPen);
    const platform::Status drawn =
        sheet::DrawRubberPolyline(box, s.pointer.PolyPoints, s.pointer.PolyPointCount);
    box.SetDrawMode(mode);
    if (!drawn) LogSheetEditorFailure("rubber polyline", drawn.error());
    box.Refresh();
}

}  // namespace

bool SheetLetterOrEscape(SheetPointerWindow& pw, int keyCode, const SheetKeyContext& context) {
    SheetWindowState& s = pw.state();
    if (keyCode == kKeyEscape) {
        if (s.job.WaitCancel) return true;
        // Asked before and after the flag, so that a renderer started between the two stops too.
        if (context.stopRendering) context.stopRendering();
        WaitStopRequest(pw.window);
        if (context.stopRendering) context.stopRendering();
        return true;
    }
    if (keyCode == kKeyN) {
        if (pw.window.run.DebugMode && s.pointer.PolyPointCount != 0) RedrawRubberPolyline(pw);
        return false;
    }
    if (keyCode != kKeyC && keyCode != kKeyV && keyCode != kKeyX) return false;
    if (!s.pointer.Selecting() || context.typing) return false;
    if (keyCode == kKeyC)
        ClipCopy(pw);
    else if (keyCode == kKeyV)
        ClipPaste(pw);
    else
        ClipCut(pw);
    return true;
}

}  // namespace sheet_editor
