#pragma once
// The table sections of the sheet block: the counters, then, when the capacity is above 0, the
// records of every slot 0..capacity, free and unused slots included.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "model/sheet_store.h"
#include "platform/byte_stream.h"
#include "sheet/engine/sheet_block_records.h"

namespace sheet {

// The entity tables' counters: 32-bit in the current layout, 16-bit in the older ones.
enum class CounterWidth { Int16, Int32 };

template <typename Record, typename WriteOne>
void WriteSheetSlots(const std::vector<Record>& slots, int32_t capacity, WriteOne writeOne) {
    if (capacity <= 0) return;
    const Record empty{};
    for (int32_t i = 0; i <= capacity; ++i) {
        auto at = static_cast<std::size_t>(i);
        writeOne(at < slots.size() ? slots[at] : empty);
    }
}

template <typename Record>
void WriteSheetTableSection(platform::ByteWriter& out, const model::SheetTable<Record>& t) {
    out.WriteInt32(t.Count);
    out.WriteInt32(t.Capacity);
    out.WriteInt32(t.FreeHead);
    WriteSheetSlots(t.Records, t.Capacity, [&](const Record& r) { WriteSheetRecord(out, r); });
}

// Reads slots 0..capacity into a fresh array, all of them with readAll (the reader and the slots); a
// capacity of 0 leaves the one empty slot.
template <typename Record, typename ReadAll>
void ReadSheetSlots(platform::ByteReader& in, std::vector<Record>& slots, int32_t capacity, ReadAll readAll) {
    slots.clear();
    slots.resize(static_cast<std::size_t>(capacity) + 1);
    if (capacity > 0) readAll(in, std::span<Record>(slots));
}

// The same with the records of the current layout, each slot made as it is read.
template <typename Record>
void ReadSheetSlots(platform::ByteReader& in, std::vector<Record>& slots, int32_t capacity) {
    const auto n = static_cast<std::size_t>(capacity) + 1;
    slots.clear();
    if (capacity > 0)
        ReadSheetRecords(in, slots, n);
    else
        slots.resize(n);
}

template <typename Record>
bool ReadSheetTableSection(platform::ByteReader& in, model::SheetTable<Record>& t, CounterWidth width,
                           std::size_t minRecordBytes, std::string_view field) {
    switch (width) {
        case CounterWidth::Int32:
            t.Count = in.ReadInt32(field);
            t.Capacity = in.ReadInt32(field);
            t.FreeHead = in.ReadInt32(field);
            break;
        case CounterWidth::Int16:
            t.Count = in.ReadInt16(field);
            t.Capacity = in.ReadInt16(field);
            t.FreeHead = in.ReadInt16(field);
            break;
    }
    if (!CheckTableCounters(in, t.Count, t.Capacity, minRecordBytes, field)) return false;
    ReadSheetSlots(in, t.Records, t.Capacity);
    return in.ok();
}

}  // namespace sheet
