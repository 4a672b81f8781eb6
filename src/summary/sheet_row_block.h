#pragma once
// Block 15 of the plan file: the estimation rows of the plan.
//   tag 15, n (16-bit), then the row-table record: n again, 1 (dimensions), n + 1 (32-bit slot
//   count), 0 (32-bit lowest slot), and n + 1 slots of 種別, シートNo, シートID (16-bit each), シート名
//   (16-bit byte count and CP932 bytes), シート属性, 部位ID (16-bit), 部材ID (32-bit), 積算数量 (single),
//   計算式 (as シート名). The last slot is empty. Little-endian, no padding.
#include <cstdint>

#include "platform/byte_stream.h"
#include "platform/result.h"
#include "summary/bukken_sheet_row.h"

namespace summary {

inline constexpr int16_t kSheetRowBlockTag = 15;

// Appends the block; a text too long for its field is an error left in the writer.
void WriteSheetRowBlock(platform::ByteWriter& out, const BukkenSheetTable& table);

// Reads the block from its tag into a fresh table; counts are checked against the bytes left before
// anything is allocated.
platform::Result<BukkenSheetTable> ReadSheetRowBlock(platform::ByteReader& in);

}  // namespace summary
