#pragma once
// The table of dimension records (text override, text size mode, style), pooled like the kind records.
#include <cstdint>

#include "model/indices.h"

namespace model {

struct Plan;

// Only Owner is written: a recycled record keeps its previous text until the caller sets it.
RecordIndex AllocSunpouRecord(Plan& plan, ElementIndex owner);
void FreeSunpouRecord(Plan& plan, RecordIndex index);
// Empties the table; the records themselves stay until the next growth.
void ClearSunpouTable(Plan& plan);

}  // namespace model
