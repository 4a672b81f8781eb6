#pragma once
// The stored layout of an estimation row, for the engine database that keeps the rows and for the
// plan model that writes them empty without one.
#include "model/plan_file/record_fields.h"
#include "model/records/bukken_sheet_row.h"

namespace model {

// clang-format off
template <>
struct RecordFields<BukkenSheetRow> {
    using R = BukkenSheetRow;
    static constexpr std::tuple kFields{
        Field{&R::種別, "種別"},
        Field{&R::シートNo, "シートNo"},
        Field{&R::シートID, "シートID"},
        Field{&R::シート名, "シート名"},
        Field{&R::シート属性, "シート属性"},
        Field{&R::部位ID, "部位ID"},
        Field{&R::部材ID, "部材ID"},
        Field{&R::積算数量, "積算数量"},
        Field{&R::計算式, "計算式"},
    };
};
// clang-format on

// A row with both texts empty.
static_assert(kRecordMinBytes<BukkenSheetRow> == 2 + 2 + 2 + 2 + 2 + 2 + 4 + 4 + 2);

}  // namespace model
