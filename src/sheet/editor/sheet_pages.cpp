/*
 * Moves the window between sheet books and between the pages of the current book. A step or a list
 * choice is first turned into an optional page position, and GoToPage alone decides whether that
 * position exists and performs the move. Switching a book takes its own path: it finds or makes
 * the book, takes its first page, applies the book's mode, then fits and redraws. Both paths drop
 * the selection and its handles before the work layer changes.
 */
#include "sheet/editor/sheet_pages.h"

#include <optional>

#include "model/sheet_layer_slots.h"
#include "sheet/editor/sheet_editor_log.h"
#include "sheet/editor/sheet_modes.h"
#include "sheet/editor/sheet_page_button.h"
#include "sheet/editor/sheet_redraw.h"
#include "sheet/editor/sheet_view_zoom.h"
#include "sheet/engine/sheet_books.h"
#include "sheet/engine/sheet_layers.h"
#include "sheet/engine/sheet_selection.h"
#include "sheet/engine/sheet_undo.h"

namespace sheet_editor {
namespace {

void LoggedPageStep(const platform::Status& status, std::string_view what) {
    if (!status) LogSheetEditorFailure(what, status.error());
}

// A page refers to its layer by name, so the index is looked up each time. The book must be held
// and the page must exist; neither is checked here.
model::SheetLayerIndex LayerOfPage(const model::SheetStore& store, model::SheetBookIndex book,
                                   model::SheetPageIndex page) {
    return model::FindSheetLayer(store, store.BookTable.At(book).PageAt(page).LayerName);
}

// The work page's position in the current book; none without a current book.
std::optional<int32_t> WorkPagePosition(const SheetWindow& w) {
    const model::SheetStore& store = w.plan.sheet;
    const model::SheetBookIndex book{w.state.job.CurBook};
    if (book == model::kNoSheetBook || !store.BookTable.Holds(book) ||
        !store.LayerTable.Holds(w.state.job.WorkLayer))
        return std::nullopt;
    return sheet::FindSheetPage(store, book, sheet::SheetLayerAt(store, w.state.job.WorkLayer)).value();
}

void GoToPage(SheetWindow& w, std::optional<int32_t> target) {
    model::SheetStore& store = w.plan.sheet;
    const model::SheetBookIndex book{w.state.job.CurBook};
    // An empty target short-circuits the test, so the page count is not asked for a missing book;
    // callers pass a position only after checking the book. With 3 pages, positions 0 to 2 pass
    // and 3 is refused.
    if (target && *target >= 0 && *target < sheet::GetSheetBookPageCount(store, book)) {
        sheet::ClearSheetUndo(store);
        sheet::ClearSheetSelection(store);
        w.view.AllHandleClear();
        w.state.job.WorkLayer =
            LayerOfPage(store, book, model::SheetPageIndex{static_cast<int16_t>(*target)});
        // A page whose layer name finds no held layer skips the template, visibility and
        // current-layer steps, but is still redrawn.
        if (store.LayerTable.Holds(w.state.job.WorkLayer)) {
            sheet::SetSheetLayerTemplate(store, w.state.job.WorkLayer, sheet::OnOff::On);
            sheet::ShowSheetLayer(store, w.state.job.WorkLayer);
            model::SetCurSheetLayer(store, w.state.job.WorkLayer);
        }
        RedrawOrLog(w, "page redraw");
    }
    // Runs for a refused target too, so the buttons are refreshed even when no page was changed.
    PageButton(w);
}

}  // namespace

void SetWorkLayer(SheetWindow& w, model::SheetLayerIndex layer) {
    w.state.job.WorkLayer = layer;
}

void ChangeBook(SheetWindow& w, std::string_view name) {
    model::SheetStore& store = w.plan.sheet;
    sheet::ClearSheetSelection(store);
    w.view.AllHandleClear();
    w.view.RemoveBottomBar();
    model::SheetBookIndex book = sheet::FindSheetBook(store, name);
    // A book without pages is treated like a missing one, because the first page is read just
    // below.
    if (book == model::kNoSheetBook || sheet::GetSheetBookPageCount(store, book) == 0) {
        book = sheet::GetSheetBook(store, name);
        w.state.job.CurBook = book.value();
    }
    SetWorkLayer(w, LayerOfPage(store, book, model::SheetPageIndex{0}));
    LoggedPageStep(ChangeFormStyle(w, store.BookTable.At(book).Mode), "book's mode");
    // The fit comes after the mode change and before the redraw, so the redraw already uses the
    // fitted view.
    CadFitNoDisp(w);
    RedrawOrLog(w, "book redraw");
}

void NextPage(SheetWindow& w) {
    const std::optional<int32_t> i = WorkPagePosition(w);
    GoToPage(w, i ? std::optional<int32_t>(*i + 1) : std::nullopt);
}

void BackPage(SheetWindow& w) {
    const std::optional<int32_t> i = WorkPagePosition(w);
    GoToPage(w, i && *i >= 0 ? std::optional<int32_t>(*i - 1) : std::nullopt);
}

void ShowPageOfList(SheetWindow& w, int16_t n) {
    const model::SheetBookIndex book{w.state.job.CurBook};
    const bool hasBook = book != model::kNoSheetBook && w.plan.sheet.BookTable.Holds(book);
    // The list position is 0-based and matches the order of PageListCaptions; GoToPage checks its
    // range.
    GoToPage(w, hasBook ? std::optional<int32_t>(n) : std::nullopt);
}

std::vector<std::string> PageListCaptions(const SheetWindow& w) {
    std::vector<std::string> captions;
    const model::SheetStore& store = w.plan.sheet;
    const model::SheetBookIndex book{w.state.job.CurBook};
    if (book == model::kNoSheetBook || !store.BookTable.Holds(book)) return captions;
    const int16_t count = sheet::GetSheetBookPageCount(store, book);
    for (int16_t n = 0; n < count; ++n)
        captions.push_back(sheet::GetSheetPageCaption(store, book, model::SheetPageIndex{n}));
    return captions;
}

void BookListClick(SheetWindow& w, bool enabled, std::string_view name) {
    if (enabled) ChangeBook(w, name);
}

}  // namespace sheet_editor
