#pragma once
// One estimation row of the open plan (物件シート), as the engine database holds it and block 15 of the
// plan file stores it.
#include <cstdint>
#include <string>

namespace model {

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

}  // namespace model
