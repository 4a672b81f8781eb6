#pragma once
// The table of dimension records (text override, text size mode, style), pooled like the kind records.
#include <cstdint>

namespace model {

struct Plan;

// Only Owner is written: a recycled record keeps its previous text until the caller sets it.
int16_t AllocSunpouRecord(Plan& plan, int16_t owner);
void FreeSunpouRecord(Plan& plan, int16_t index);
// Empties the table; the records themselves stay until the next growth.
void ClearSunpouTable(Plan& plan);

}  // namespace model
