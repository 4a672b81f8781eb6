#pragma once
// The bookkeeping shared by every pooled table of kind records: records 0..Capacity, a high-water mark
// and a free list chained through each record's first field, Owner.
#include <cstdint>
#include <stdexcept>
#include <vector>

#include "model/indices.h"
#include "platform/check.h"
#include "platform/run_time_error.h"

namespace model {

struct PoolHeader {
    int16_t Count = 0;     // high-water mark: the next never-used index
    int16_t Capacity = 0;  // the upper index bound of the table
    RecordIndex FreeHead = kNoRecord;
};

inline constexpr int16_t kRecordGrowth = 10;

template <typename Record>
struct RecordPool {
    PoolHeader Header;
    std::vector<Record> Records = std::vector<Record>(1);

    // An index outside the table (-1 among them) is a program fault.
    Record& operator[](RecordIndex i) {
        KEST_CHECK(Holds(i));
        return Records[i.slot()];
    }
    const Record& operator[](RecordIndex i) const {
        KEST_CHECK(Holds(i));
        return Records[i.slot()];
    }
    // For readers of damaged links that stop instead of failing.
    bool Holds(RecordIndex i) const { return i.value() >= 0 && i.slot() < Records.size(); }
};

// Step 2 of every allocation: the free head, else the high-water mark, growing the table by ten when it
// is full. A recycled record keeps its fields here; every allocator clears it before it sets its own
// defaults, so that a new record starts as a grown one does. The 16-bit capacity cannot
// pass 32767: the overflow is an error of the caller's operation.
template <typename Record>
RecordIndex TakePoolRecord(RecordPool<Record>& pool) {
    PoolHeader& h = pool.Header;
    if (h.FreeHead != kNoRecord) {
        const RecordIndex index = h.FreeHead;
        h.FreeHead = RecordIndex{pool[index].Owner.value()};
        return index;
    }
    if (h.Count == h.Capacity) {
        if (h.Capacity > INT16_MAX - kRecordGrowth) platform::ThrowTableFull("kind record table is full");
        h.Capacity = static_cast<int16_t>(h.Capacity + kRecordGrowth);
        pool.Records.resize(static_cast<size_t>(h.Capacity) + 1);
    }
    return RecordIndex{h.Count++};
}

// The last step of every release: the record joins the free list, last released first.
template <typename Record>
void PushPoolRecord(RecordPool<Record>& pool, RecordIndex index) {
    // A free record's Owner holds the next free record, not an element.
    pool[index].Owner = ElementIndex{pool.Header.FreeHead.value()};
    pool.Header.FreeHead = index;
}

}  // namespace model
