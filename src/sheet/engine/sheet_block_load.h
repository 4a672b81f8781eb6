#pragma once
// Reading the sheet block of the plan file into the open plan's sheet store.
#include <cstdint>

#include "model/sheet_store.h"
#include "platform/byte_stream.h"
#include "platform/result.h"

namespace sheet {

// Reads the block at the reader's position (just after its tag), converts, repairs and completes it,
// and only then replaces the store's tables; fileVersion is the version of the plan file being read.
// On success the reader stands at the tag that follows the block. A block that cannot be read is an
// error naming the cause; the store is then untouched and the reader stands where the block began, so
// the plan reader can go on at the next block it knows the position of.
platform::Status LoadSheetBlock(model::SheetStore& store, platform::ByteReader& in, int16_t fileVersion);

}  // namespace sheet
