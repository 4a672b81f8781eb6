#pragma once
// The estimation rows of the open plan (物件シート) in memory, as they travel between the engine
// database and block 15 of the plan file.
#include <cstdint>
#include <vector>

#include "model/records/bukken_sheet_row.h"

namespace summary {

// 種別 of a row; the owner (シートNo) of kinds 2 to 5 is the index of the owning plan element.
inline constexpr int16_t kSheetKindGaibu = 1;  // exterior finish; シートNo is the exterior sheet
inline constexpr int16_t kSheetKindHeya = 2;
inline constexpr int16_t kSheetKindTategu = 3;
inline constexpr int16_t kSheetKindBihin = 4;  // fixtures, parts, dormers, chimneys, roof windows, stairs
inline constexpr int16_t kSheetKindOther = 5;  // wall lines; the second face of type 2 uses −(index + 1)

using model::BukkenSheetRow;

// BukkenSheetRows with slots 0 to n and BukkenSheetRowCount n: the rows in use are 0 to n − 1 and
// slot n stays empty. The empty table is n = 0 with its one empty slot.
struct BukkenSheetTable {
    std::vector<BukkenSheetRow> BukkenSheetRows = std::vector<BukkenSheetRow>(1);
    int16_t BukkenSheetRowCount = 0;

    bool operator==(const BukkenSheetTable&) const = default;
};

// n = 0 and the array back to its single empty slot.
inline void ClearSheetRowTable(BukkenSheetTable& table) {
    table.BukkenSheetRowCount = 0;
    table.BukkenSheetRows.assign(1, BukkenSheetRow{});
}

}  // namespace summary
