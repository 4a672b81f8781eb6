#include "sheet/engine/sheet_page_numbers.h"

#include "sheet/engine/sheet_books.h"

namespace sheet {

int16_t GetSheetPageNo(const model::SheetStore& store) {
    if (store.CurSheetLayer == -1) return 0;
    int16_t book = FindSheetBookOfLayer(store, store.CurSheetLayer);
    if (book == -1) return 0;
    return GetSheetPageIndex(store, book, store.CurSheetLayer);
}

int16_t GetSheetPageCount(const model::SheetStore& store) {
    if (store.CurSheetLayer == -1) return 0;
    int16_t book = FindSheetBookOfLayer(store, store.CurSheetLayer);
    if (book == -1) return 0;
    return GetSheetBookPageCount(store, book);
}

void SheetRefreshHook(const model::SheetStore&, int16_t) {}

}  // namespace sheet
