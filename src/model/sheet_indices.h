#pragma once
// The 16-bit indices of the sheet document as types of their own, as model/indices.h makes them for
// the plan: an entry of a layer's element list, a sheet layer, a book and a page of a book cannot be
// passed for one another. Each wraps the Integer a file and a sheet row store; the checked ways to
// what they name are SheetEntryAt (sheet/engine/sheet_entries.h), SheetLayerTable::At,
// SheetBookTable::At and SheetBook::PageAt (model/sheet_store.h).
#include "model/indices.h"

namespace model {

struct SheetEntryIndexTag {};
struct SheetLayerIndexTag {};
struct SheetBookIndexTag {};
struct SheetPageIndexTag {};

using SheetEntryIndex = Index16<SheetEntryIndexTag>;
using SheetLayerIndex = Index16<SheetLayerIndexTag>;
using SheetBookIndex = Index16<SheetBookIndexTag>;
// A page's place in its book, from 0; the page numbers shown count from 1.
using SheetPageIndex = Index16<SheetPageIndexTag>;

// "None", as a search that finds nothing returns.
inline constexpr SheetEntryIndex kNoSheetEntry{-1};
inline constexpr SheetLayerIndex kNoSheetLayer{-1};
inline constexpr SheetBookIndex kNoSheetBook{-1};
inline constexpr SheetPageIndex kNoSheetPage{-1};

static_assert(sizeof(SheetEntryIndex) == 2 && sizeof(SheetLayerIndex) == 2 && sizeof(SheetBookIndex) == 2 &&
              sizeof(SheetPageIndex) == 2);

}  // namespace model
