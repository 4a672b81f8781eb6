#pragma once
// The page renderer's inputs from the sheet window: its plan, services, figure settings and pens, with
// the text codes the caller keeps for as long as the context refers to them.
#include "sheet/editor/sheet_window.h"
#include "sheet/engine/sheet_page_render.h"
#include "sheet/engine/sheet_text_codes.h"

namespace sheet_editor {

inline sheet::SheetRenderContext SheetRenderContextOf(SheetWindow& w, const sheet::SheetTextCodes& codes) {
    return {w.plan,
            codes,
            w.services.company,
            w.services.print.FigureSettings,
            w.services.figures,
            w.pens,
            w.services.options};
}

}  // namespace sheet_editor
