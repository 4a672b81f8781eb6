#pragma once
// The byte layout of every kind record in the plan file (fields packed in their declaration order)
// and the pool blocks that hold them: count, capacity and free head, then records 0..capacity when
// the capacity is not 0.
#include <cstddef>
#include <string_view>
#include <vector>

#include "model/plan_file/plan_file_fields.h"
#include "model/records/kind_record_types.h"
#include "model/records/record_pool.h"
#include "model/records/stairs_step_records.h"
#include "model/textures/texture_marks.h"
#include "platform/byte_stream.h"
#include "platform/result.h"

namespace model {

// Write and Read of one record, and its smallest size in the file (every text empty). The sizes here
// are the file's; plan_file_kind_records.cpp describes each record's fields once, and a description
// whose size disagrees does not build.
template <typename Record>
struct RecordLayout;

#define KEST_RECORD_LAYOUT(Record, minBytes)                  \
    template <>                                               \
    struct RecordLayout<Record> {                             \
        static constexpr size_t kMinBytes = minBytes;         \
        static void Write(FieldPacker& out, const Record& r); \
        static Record Read(FieldCursor& in);                  \
    }

KEST_RECORD_LAYOUT(RoomRecord, 94);
KEST_RECORD_LAYOUT(YaneFaceRecord, 82);
KEST_RECORD_LAYOUT(KerabaRecord, 20);
KEST_RECORD_LAYOUT(DoumaRecord, 26);
KEST_RECORD_LAYOUT(EntotuRecord, 14);
KEST_RECORD_LAYOUT(RoofWindowRecord, 20);
KEST_RECORD_LAYOUT(KaidanRecord, 24);
KEST_RECORD_LAYOUT(BihinPlaceRecord, 14);
KEST_RECORD_LAYOUT(NokiBaseRecord, 16);
KEST_RECORD_LAYOUT(GaikouPartRecord, 2 + 2 + 6 + 16 + 8 + 16 + 8 + 4);
KEST_RECORD_LAYOUT(TateguRecord, 12 + 2 + 2 + 4 + 4 + 8 + 8 + 2 + 2 + 4);
KEST_RECORD_LAYOUT(GaikouAreaRecord, 102);
KEST_RECORD_LAYOUT(KabeRecord, 28);
KEST_RECORD_LAYOUT(LineRecord, 20);
KEST_RECORD_LAYOUT(SunpouRecord, 8);
KEST_RECORD_LAYOUT(TextureMark, 64);
KEST_RECORD_LAYOUT(KaidanStepRecord, 2 + 2 + 4 + 2 + 4 + 12);

#undef KEST_RECORD_LAYOUT

template <typename Record>
void WritePoolBlock(platform::ByteWriter& writer, const RecordPool<Record>& pool) {
    FieldPacker out(writer);
    WritePoolHeader(out, pool.Header);
    if (pool.Header.Capacity == 0) return;
    const Record empty{};
    for (int i = 0; i <= pool.Header.Capacity; ++i) {
        const size_t at = static_cast<size_t>(i);
        RecordLayout<Record>::Write(out, at < pool.Records.size() ? pool.Records[at] : empty);
    }
}

// A record read where it is stored: emplaced through this conversion, the record Read returns is
// built in the table itself, not built aside and moved in.
template <typename Record>
struct RecordFromCursor {
    FieldCursor& in;
    operator Record() const { return RecordLayout<Record>::Read(in); }
};

// Replaces the pool with the block's; on a failure the pool is left as it was.
template <typename Record>
platform::Status ReadPoolBlock(platform::ByteReader& reader, RecordPool<Record>& pool,
                               std::string_view table) {
    FieldCursor in(reader);
    const PoolHeader h = ReadPoolHeader(in, RecordLayout<Record>::kMinBytes, table);
    std::vector<Record> records;
    if (in.ok()) {
        const size_t n = static_cast<size_t>(h.Capacity) + 1;
        if (h.Capacity == 0) {
            records.resize(n);
        } else {
            records.reserve(n);
            for (size_t i = 0; i < n; ++i) records.emplace_back(RecordFromCursor<Record>{in});
        }
    }
    if (platform::Status s = in.Finish(); !s) return s;
    pool.Header = h;
    pool.Records = std::move(records);
    return {};
}

}  // namespace model
