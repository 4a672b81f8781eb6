#pragma once
// The bookkeeping shared by every pooled table of kind records: records 0..Capacity, a high-water mark
// and a free list chained through each record's first field, Owner.
#include <cstdint>
#include <stdexcept>
#include <vector>

#include "platform/run_time_error.h"

namespace model {

struct PoolHeader {
    int16_t Count = 0;     // high-water mark: the next never-used index
    int16_t Capacity = 0;  // the upper index bound of the table
    int16_t FreeHead = -1;
};

inline constexpr int16_t kRecordGrowth = 10;

template <typename Record>
struct RecordPool {
    PoolHeader Header;
    std::vector<Record> Records = std::vector<Record>(1);

    Record& operator[](int16_t i) { return Records[static_cast<size_t>(i)]; }
    const Record& operator[](int16_t i) const { return Records[static_cast<size_t>(i)]; }
};

// Step 2 of every allocation: the free head, else the high-water mark, growing the table by ten when it
// is full. A recycled record keeps its fields; a grown one starts zeroed. The 16-bit capacity cannot
// pass 32767: the overflow is an error of the caller's operation.
template <typename Record>
int16_t TakePoolRecord(RecordPool<Record>& pool) {
    PoolHeader& h = pool.Header;
    if (h.FreeHead != -1) {
        int16_t index = h.FreeHead;
        h.FreeHead = pool[index].Owner;
        return index;
    }
    if (h.Count == h.Capacity) {
        if (h.Capacity > INT16_MAX - kRecordGrowth) platform::ThrowTableFull("kind record table is full");
        h.Capacity = static_cast<int16_t>(h.Capacity + kRecordGrowth);
        pool.Records.resize(static_cast<size_t>(h.Capacity) + 1);
    }
    return h.Count++;
}

// The last step of every release: the record joins the free list, last released first.
template <typename Record>
void PushPoolRecord(RecordPool<Record>& pool, int16_t index) {
    pool[index].Owner = pool.Header.FreeHead;
    pool.Header.FreeHead = index;
}

}  // namespace model
