#pragma once
// The current page's place in its book, for the page codes of title blocks and for scripts.
#include <cstdint>

#include "model/sheet_indices.h"
#include "model/sheet_store.h"

namespace sheet {

// 0-based position of the current layer among the pages of the first book naming it; 0 when no layer
// is current or no book holds it.
model::SheetPageIndex GetSheetPageNo(const model::SheetStore& store);
// Pages of that book; 0 when no layer is current or no book holds it.
int16_t GetSheetPageCount(const model::SheetStore& store);

// Called by the sheet editor after it has loaded or changed a page; nothing needs to follow here.
void SheetRefreshHook(const model::SheetStore& store, int16_t changed);

}  // namespace sheet
