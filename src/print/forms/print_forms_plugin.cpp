/*
 * Creates the Qt side of printing inside the plugin registry and lends it out under the interfaces
 * that the printing logic asks for. The sheet printer works on the same QtPrinterAccess that is
 * lent as PrinterAccess, so paper set through one is seen by the other.
 */
#include "print/forms/print_forms_plugin.h"

#include <filesystem>

#include "editor/command_keys.h"
#include "editor/services/plan_document.h"
#include "print/forms/pers_save_form.h"
#include "print/forms/qt_metafile_clipboard.h"
#include "print/forms/qt_printer_access.h"
#include "print/forms/qt_sheet_printer.h"

namespace print {

void RegisterPrinter(editor::Plugins& plugins) {
    QtPrinterAccess& printer = plugins.Keep<QtPrinterAccess>();
    editor::PlanDocument& document = plugins.Keep<editor::PlanDocument>();
    // The path is asked for at each call, so a plan opened later is followed. An unset path
    // function gives an empty path.
    printer.SetPlanFile([&document] { return document.path ? document.path() : std::filesystem::path(); });
    plugins.Lend<PrinterAccess>(&printer);
    QtSheetPrinter& sheetPrinter = plugins.Keep<QtSheetPrinter>();
    sheetPrinter.Attach(&printer);
    plugins.Lend<SheetPrinter>(&sheetPrinter);
    // The plan window's printer set-up: the print dialog without range or selection; a cancel changes
    // nothing and is no failure.
    plugins.AddCommand(editor::keys::kMnuPrinterConf_Click, [&sheetPrinter](editor::Editor&) {
        // The page numbers only fill the call's arguments; they end with the command.
        int16_t fromPage = 1;
        int16_t toPage = 1;
        static_cast<void>(sheetPrinter.ShowSheetPrintDialog(kPdPrintSetup | kPdNoSelection | kPdNoPageNums,
                                                            fromPage, toPage, -1));
    });
    plugins.Lend<MetafileClipboard>(&plugins.Keep<QtMetafileClipboard>());
    plugins.Lend<ImageExportWindow>(&plugins.Keep<QtImageExportWindow>());
}

}  // namespace print
