#pragma once
// The order in which the sheet block stores entity records. Repacking alone leaves each table's
// records wherever the free lists put them, which differs from one save to the next, and keeps the
// old contents of freed slots; numbering the records in the order the layers' lists refer to them
// makes an unchanged document save to the same bytes and stores nothing that was deleted.
#include "model/sheet_store.h"

namespace sheet {

// Renumbers the records of the stored tables (lines, texts, polygons with their extras, areas, images,
// dimensions) in the order the entries of the layers in use refer to them, drops every record no such
// entry refers to and leaves each table without free slots: Count = Capacity = the records kept.
// Entries whose index names no handed-out slot keep it; objects, which are not stored, are left alone.
void NumberSheetEntitiesInListOrder(model::SheetStore& store);

}  // namespace sheet
