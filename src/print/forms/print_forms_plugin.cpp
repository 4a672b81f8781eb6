#include "print/forms/print_forms_plugin.h"

#include "print/forms/pers_save_form.h"
#include "print/forms/qt_metafile_clipboard.h"
#include "print/forms/qt_printer_access.h"

namespace print {

void RegisterPrinter(editor::Plugins& plugins) {
    plugins.Lend<PrinterAccess>(&plugins.Keep<QtPrinterAccess>());
    plugins.Lend<MetafileClipboard>(&plugins.Keep<QtMetafileClipboard>());
    plugins.Lend<ImageExportWindow>(&plugins.Keep<QtImageExportWindow>());
}

}  // namespace print
