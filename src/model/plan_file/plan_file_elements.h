#pragma once
// The element table (block 6) and the stairs step table (block 67) of the plan file.
#include "model/element_store.h"
#include "model/records/stairs_step_records.h"
#include "platform/byte_stream.h"
#include "platform/result.h"

namespace model {

// The highest element capacity a file may state: the pool refuses to grow past 30000 in steps of 100.
inline constexpr int16_t kMaxStoredElementCapacity = kElementCapacityLimit + kElementGrowth;

// ElementCapacity, then elements 0..ElementCapacity.
void WriteElementTable(const ElementStore& store, platform::ByteWriter& out);
// Replaces the pool and its capacity; the layer heads come with block 33. On a failure the store is
// left as it was.
platform::Status ReadElementTable(ElementStore& store, platform::ByteReader& in);

// The upper bound u of the step table, then records 0..u when u is above 0.
void WriteStairsStepTable(const StairsStepTable& table, platform::ByteWriter& out);
platform::Status ReadStairsStepTable(StairsStepTable& table, platform::ByteReader& in);

}  // namespace model
