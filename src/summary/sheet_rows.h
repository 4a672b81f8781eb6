#pragma once
// The hand-over of the estimation rows between 物件シート and the row table around the reading and
// writing of a plan file, and the migration of the old part numbering.
#include "platform/result.h"
#include "summary/engine_db.h"

namespace summary {

// Fills the row table from 物件シート, ordered by 種別, シートNo, 部位ID and 積算ID; more than 32767 rows
// is an error. On failure the row table is left as it was.
platform::Status ReadBukkenSheetTable(EngineDatabase& db);

// Replaces the rows of 物件シート by those of the row table and then empties the row table. It runs in
// one transaction: a failure leaves the previous rows (and the row table) in place.
platform::Status WriteBukkenSheetTable(EngineDatabase& db);

// Renumbers 部位ID for plan files of version 13 or older, in one transaction: room and fixture parts
// × 10; fitting parts 1-8 become 10, 20, 50, 60, 70, 20 (dropped when without material), 80, 90, and
// (old + 1) × 10 from 7 on.
platform::Status UpgradeBukkenSheetBuiID(EngineDatabase& db);

}  // namespace summary
