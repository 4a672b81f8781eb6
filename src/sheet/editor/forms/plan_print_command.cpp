/*
 * Shows the floor-plan book in a modal sheet window as a print preview. PlanPrint checks for a
 * printer, picks the layer and fills the window's hooks, then CmdPreview prepares the plan,
 * changes the mode and runs the window. The hooks hold the editor by reference, so the window must
 * not outlive it.
 */
#include "sheet/editor/forms/plan_print_command.h"

#include <memory>
#include <string>

#include "editor/command_keys.h"
#include "editor/commands/cancel_command.h"
#include "editor/plan_area_services.h"
#include "editor/services/plan_quantities.h"
#include "editor/site_area.h"
#include "model/sheet_layer_slots.h"
#include "print/printer_info.h"
#include "sheet/editor/forms/cad_form.h"
#include "sheet/editor/forms/sheet_editor_forms_plugin.h"
#include "sheet/editor/sheet_modes.h"
#include "sheet/editor/sheet_window_state.h"
#include "sheet/engine/sheet_books.h"
#include "summary/area_calc.h"
#include "summary/quantity_state.h"

namespace sheet_editor {
namespace {

constexpr std::string_view kPlanBook = "平面図";

}  // namespace

platform::Status CmdPreview(editor::Editor& e, CADForm& form, int16_t mode) {
    editor::CancelCommand(e, e.CurState);
    editor::DrawZumen(e);
    SheetWindow& w = form.Window();
    // A failed check returns a good status, so PlanPrint adds no error message and still calls
    // NoUndoPoint.
    if (!print::CheckPrinter(w.services.printer, w.services.prompt)) return {};
    if (platform::Status s = ChangeFormStyle(w, mode); !s) return s;
    // Set only once the mode change has worked, and cleared after the modal run, so a later unload
    // of the same form does not redraw the plan.
    form.hooks.onUnload = [&e](int16_t) { editor::DrawZumen(e); };
    form.ShowModal();
    form.hooks.onUnload = nullptr;
    return {};
}

void PlanPrint(editor::Editor& e) {
    const print::PrinterAccess* printer = e.plugins->Lent<print::PrinterAccess>();
    if (printer == nullptr || !printer->HasPrinter()) {
        e.app.prompt.Message(kNoPrinterForPreview, platform::PromptIcon::None);
        return;
    }
    model::SheetStore& store = e.plan.sheet;
    const model::SheetBookIndex book = sheet::GetSheetBook(store, kPlanBook);
    // The layer name of the book's first page is copied, so it stays valid while
    // FindOrAddSheetLayer changes the store.
    const std::string first = store.BookTable.At(book).PageAt(model::SheetPageIndex{0}).LayerName;
    const model::SheetLayerIndex layer = model::FindOrAddSheetLayer(store, first, 0.01f);
    std::unique_ptr<CADForm> form = MakeCADForm(*e.plugins, e.app, e.plan);
    // The work layer has to be in place before CmdPreview changes the mode and shows the window.
    form->State().job.WorkLayer = layer;
    // The rotation angle and the rounding radius are asked by the plan window's dialogs.
    form->Pointer().dialogs = e.dialogs;
    form->hooks.setGaikou3D = [&e](bool shown) {
        static_cast<void>(
            editor::RunPlugged(e, shown ? editor::keys::kShowGaikou3D : editor::keys::kHideGaikou3D));
    };
    // The options dialog's "面積を計算する" calculates the plan's areas into the run's table.
    form->hooks.calcMensekiList = [&e]() -> platform::Result<summary::AreaItemTable> {
        editor::PlanAreaServices areas(e.plan, e.rows, e.gaisyuStamps, e.plugins->Lent<editor::SiteArea>());
        summary::QuantityState& state = editor::QuantitiesOf(*e.plugins);
        KEST_TRY(summary::CalcMensekiList(e.plan, state, areas));
        // A calculation that succeeds but leaves no table is still an error. Otherwise the caller
        // gets a copy, apart from the run's own table.
        if (!state.AreaItems) return platform::Error{"area calculation: no table"};
        return *state.AreaItems;
    };
    const platform::Status shown = CmdPreview(e, *form, kModeHeimenPreview);
    // The window goes before the message or the undo reset, so its hooks can no longer run. On
    // failure the undo history is left as it was.
    form.reset();
    if (!shown) {
        e.app.prompt.Message(shown.error().message, platform::PromptIcon::None);
        return;
    }
    e.view.NoUndoPoint();
}

}  // namespace sheet_editor
