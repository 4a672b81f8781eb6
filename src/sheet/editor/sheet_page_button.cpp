/*
 * Brings the page buttons, their tips and the window caption into line with the work page's
 * position in the current book. It reads the job state and the sheet store and changes only the
 * view, so it has to run again after the work page changes.
 */
#include "sheet/editor/sheet_page_button.h"

#include <string>

#include "sheet/editor/command_keys.h"
#include "sheet/engine/sheet_books.h"
#include "sheet/engine/sheet_layers.h"

namespace sheet_editor {
namespace {

std::string PageName(const std::string& book, int32_t number) {
    return book + ":ページ" + std::to_string(number);
}

}  // namespace

void PageButton(SheetWindow& w) {
    const int16_t mode = w.state.job.FormMode;
    if (mode == kModeBihinEdit || mode == kModeTateguPattern || mode == kModeBihinEdit2) {
        w.view.SetButtonEnabled(SheetToolbar::Main, keys::kNext, false);
        w.view.SetButtonEnabled(SheetToolbar::Main, keys::kBack, false);
        return;
    }
    const model::SheetStore& store = w.plan.sheet;
    const model::SheetBookIndex book{w.state.job.CurBook};
    // These checks come before the lookups below, which need a held book and a held layer; on
    // failure the buttons and caption keep their last state.
    if (book == model::kNoSheetBook || !store.BookTable.Holds(book) ||
        !store.LayerTable.Holds(w.state.job.WorkLayer))
        return;
    const int32_t i =
        sheet::FindSheetPage(store, book, sheet::SheetLayerAt(store, w.state.job.WorkLayer)).value();
    const int32_t count = sheet::GetSheetBookPageCount(store, book);
    const std::string& name = store.BookTable.At(book).Name;
    const bool next = i + 1 < count;
    const bool back = i - 1 >= 0;
    w.view.SetButtonEnabled(SheetToolbar::Main, keys::kNext, next);
    w.view.SetButtonEnabled(SheetToolbar::Main, keys::kBack, back);
    // Positions count from 0 but the names from 1: at i = 1 of 3 pages the next tip says page 3 (i
    // + 2) and the back tip page 1 (i).
    w.view.SetButtonTip(SheetToolbar::Main, keys::kNext, next ? PageName(name, i + 2) : std::string());
    w.view.SetButtonTip(SheetToolbar::Main, keys::kBack, back ? PageName(name, i) : std::string());
    std::string caption = w.view.Caption();
    // Everything from the first " - " is dropped before the new page part is added, so repeated
    // calls do not pile up page captions.
    const size_t dash = caption.find(" - ");
    if (dash != std::string::npos) caption.resize(dash);
    w.view.SetCaption(
        caption + " - " +
        sheet::GetSheetPageCaption(store, book, model::SheetPageIndex{static_cast<int16_t>(i)}));
}

}  // namespace sheet_editor
