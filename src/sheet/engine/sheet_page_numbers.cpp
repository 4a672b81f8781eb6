/*
 * Both queries go from the current layer to the book that holds it and ask that book for the
 * position or the count. A position of 0 is also that of the first page, so it does not by itself
 * tell whether a book was found.
 */
#include "sheet/engine/sheet_page_numbers.h"

#include "sheet/engine/sheet_books.h"

namespace sheet {

model::SheetPageIndex GetSheetPageNo(const model::SheetStore& store) {
    if (store.CurSheetLayer == model::kNoSheetLayer) return model::SheetPageIndex{0};
    model::SheetBookIndex book = FindSheetBookOfLayer(store, store.CurSheetLayer);
    if (book == model::kNoSheetBook) return model::SheetPageIndex{0};
    return GetSheetPageIndex(store, book, store.CurSheetLayer);
}

int16_t GetSheetPageCount(const model::SheetStore& store) {
    if (store.CurSheetLayer == model::kNoSheetLayer) return 0;
    model::SheetBookIndex book = FindSheetBookOfLayer(store, store.CurSheetLayer);
    if (book == model::kNoSheetBook) return 0;
    return GetSheetBookPageCount(store, book);
}

void SheetRefreshHook(const model::SheetStore&, int16_t) {}

}  // namespace sheet
