#pragma once
// The auxiliary-line table: construction lines beside the element pool, with their own free list
// (through TypeOrNextFree) and selection list.
#include <cstdint>
#include <string>
#include <vector>

#include "model/indices.h"
#include "model/records/hojyo_snap_index.h"
#include "platform/byte_stream.h"
#include "platform/result.h"

namespace model {

struct Plan;

struct HojyoLineRecord {
    int16_t Flags = 0;  // 1 added, 2 selected
    int32_t X1 = 0;
    int32_t Y1 = 0;
    int32_t X2 = 0;
    int32_t Y2 = 0;
    std::string Label;
    // 1 auxiliary line, 2 grid axis; the next free record while free (NextFreeHojyo reads it so). The
    // line type is what every reader of a line in use sees, so the field keeps the type's Integer.
    int16_t TypeOrNextFree = 0;
    HojyoLineIndex NextSelected{0};
    FloorIndex Floor{0};  // 1-3, 0 all floors, -1 free
};

inline constexpr int16_t kHojyoInitialCapacity = 10;

struct HojyoTable {
    std::vector<HojyoLineRecord> HojyoLines = std::vector<HojyoLineRecord>(kHojyoInitialCapacity + 1);
    int16_t HojyoCapacity = kHojyoInitialCapacity;
    int16_t HojyoLineCount = 0;
    HojyoLineIndex HojyoFreeHead = kNoHojyoLine;
    HojyoLineIndex HojyoHead = kNoHojyoLine;  // the last line selected
    HojyoSnapIndex snapIndex;                 // not stored: rebuilt when the block is read
};

// The next record of the free list, for a record on it.
constexpr HojyoLineIndex NextFreeHojyo(const HojyoLineRecord& r) noexcept {
    return HojyoLineIndex{r.TypeOrNextFree};
}

void InitHojyoTable(Plan& plan);

// The payload of the plan file's auxiliary-line block: count, capacity, free head, then every record
// 0..capacity, free and never-used ones included.
void WriteHojyoBlock(const Plan& plan, platform::ByteWriter& out);
// Reads the payload back with no line selected; a free list that leaves the records handed out or
// loops is damage. On a failure the table
// is left as it was.
platform::Status ReadHojyoBlock(Plan& plan, platform::ByteReader& in);

}  // namespace model
