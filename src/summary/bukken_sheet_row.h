#pragma once
// The estimation rows of the open plan (物件シート) in memory, as they travel between the engine
// database and block 15 of the plan file.
#include <cstdint>
#include <string>
#include <vector>

namespace summary {

// 種別 of a row; the owner (シートNo) of kinds 2 to 5 is the index of the owning plan element.
inline constexpr int16_t kSheetKindGaibu = 1;  // exterior finish; シートNo is the exterior sheet
inline constexpr int16_t kSheetKindHeya = 2;
inline constexpr int16_t kSheetKindTategu = 3;
inline constexpr int16_t kSheetKindBihin = 4;  // fixtures, parts, dormers, chimneys, roof windows, stairs
inline constexpr int16_t kSheetKindOther = 5;  // wall lines; the second face of type 2 uses −(index + 1)

struct BukkenSheetRow {
    int16_t 種別 = 0;
    int16_t シートNo = 0;
    int16_t シートID = 0;
    std::string シート名;  // empty for a database Null
    int16_t シート属性 = 0;
    int16_t 部位ID = 0;
    int32_t 部材ID = 0;  // 0 for a database Null
    float 積算数量 = 0;  // 0 for a database Null
    std::string 計算式;  // empty for a database Null

    bool operator==(const BukkenSheetRow&) const = default;
};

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
