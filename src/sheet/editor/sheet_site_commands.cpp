/*
 * Runs the site commands: three toolbar keys put a table or figure on the sheet, and a menu
 * command carries the site into the plan. The toolbar commands save the sheet's undo point before
 * they build, and redraw after. The transfer works the other way round: it runs first, and the
 * plan's undo point is called for only when it succeeded.
 */
#include "sheet/editor/sheet_site_commands.h"

#include "model/sheet_row_store.h"
#include "platform/canvas_types.h"
#include "sheet/documents/site_figures.h"
#include "sheet/documents/site_transfer.h"
#include "sheet/documents/site_triangles.h"
#include "sheet/editor/command_keys.h"
#include "sheet/editor/sheet_redraw.h"
#include "sheet/engine/sheet_text_surface_qt.h"
#include "sheet/engine/sheet_undo.h"

namespace sheet_editor {
namespace {

constexpr std::string_view kNoSiteTitle = "Varnello";

sheet::SheetFont TableFontOf(const platform::CanvasFont& f) {
    return {f.name, f.size, f.bold, f.italic, f.underline, f.strikethrough};
}

}  // namespace

std::optional<platform::Status> SiteToolbarClick(SheetWindow& w, std::string_view key) {
    model::SheetStore& store = w.plan.sheet;
    if (key == keys::kShikichiMenseki) {
        sheet::SaveSheetUndoPoint(store);
        const sheet::SheetFont font = TableFontOf(w.state.style.CurTextFont.value_or(platform::CanvasFont{}));
        // The measuring surface gets the very font passed for the table, so that measured widths
        // match the text.
        sheet::QtSheetTextSurface measure(20.0);
        measure.SetFont(font);
        sheet::MakeKyuusekiHyou(store, font, w.state.style.CurTextColor, w.state.style.CurTextAlign, measure);
        return AllDraw(w);
    }
    if (key == keys::kShikichi) {
        sheet::SaveSheetUndoPoint(store);
        sheet::PlaceShikichiFigure(store, store.CurSheetLayer);
        return AllDraw(w);
    }
    if (key == keys::kGaiheki) {
        sheet::SaveSheetUndoPoint(store);
        model::NoSheetRows none;
        // Without a row service an empty local store stands in, declared here so that it outlives
        // the call below.
        model::SheetRowStore& rows = w.services.rows != nullptr ? *w.services.rows : none;
        KEST_TRY(sheet::MakeGaihekiFigure(w.plan, rows, store.CurSheetLayer));
        return AllDraw(w);
    }
    // No value means the key is not a site command, as distinct from a command that ran and
    // failed.
    return std::nullopt;
}

void mnuShikichi_Gaikou_Click(SheetWindow& w, int16_t gaikouType,
                              const std::function<void()>& planUndoPoint) {
    const sheet::SiteTransferResult r = sheet::TransferShikichiToPlan(w.plan, gaikouType);
    if (r.outcome == sheet::SiteTransfer::NoSite)
        w.services.prompt.Message(sheet::kNoSiteMessage, platform::PromptIcon::Warning,
                                  platform::PromptButtons::Ok, kNoSiteTitle);
    // A missing site gets the message and then the beep; other failures only beep.
    if (r.outcome != sheet::SiteTransfer::Done) {
        w.services.prompt.Beep();
        return;
    }
    if (planUndoPoint) planUndoPoint();
}

double SheetSiteArea::GetShikichiMenseki(model::Plan& plan) {
    return sheet::GetShikichiMenseki(plan.sheet);
}

}  // namespace sheet_editor
