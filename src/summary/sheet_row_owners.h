#pragma once
// The estimation rows of one owner: inserted from a room sheet, copied to another owner with the
// element, deleted with it, and the owners of a kind.
#include <cstdint>
#include <vector>

#include "platform/result.h"
#include "summary/engine_db.h"

namespace summary {

// Kind-2 rows for the owner from the rows of room sheet sheetId (積算部屋マスタ, in 部位ID and 積算ID
// order), with the sheet's name and attribute from 部屋マスタ; 積算数量 stays Null.
platform::Status InsertHeyaSheetRows(EngineDatabase& db, int16_t owner, int16_t sheetId);

// New rows for owner `to`, copies of the rows of the kind whose owner is `from`, in their order.
platform::Status CopySheetRows(EngineDatabase& db, int16_t kind, int16_t from, int16_t to);

// Deletes the rows of the kind whose owner is `owner`.
platform::Status DeleteSheetRows(EngineDatabase& db, int16_t kind, int16_t owner);

// The distinct owners of the rows of a kind, ascending.
platform::Result<std::vector<int16_t>> GetSheetNumbersOfKind(EngineDatabase& db, int16_t kind);

}  // namespace summary
