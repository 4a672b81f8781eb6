/*
 * Wraps the window's layer drawing in a callback that a part preview can call with its own canvas.
 */
#include "sheet/editor/sheet_part_preview.h"

#include "sheet/editor/sheet_render_context.h"
#include "sheet/engine/sheet_page_render.h"
#include "sheet/engine/sheet_text_codes.h"

namespace sheet_editor {

sheet::PartLayerDrawer PartPreviewDrawer(SheetWindow& w) {
    // Captures the window by reference, so it must outlive the drawer.
    return [&w](platform::Canvas& target, model::SheetLayerIndex layer) {
        const sheet::SheetTextCodes codes(w.plan, w.services.company, &w.services.formulas);
        const sheet::SheetRenderContext context = SheetRenderContextOf(w, codes);
        return sheet::DrawSheetLayer(target, context, layer);
    };
}

}  // namespace sheet_editor
