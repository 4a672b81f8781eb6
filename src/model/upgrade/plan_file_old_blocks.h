#pragma once
// Blocks that only older writers put into plan files, converted into the current tables while they
// are read: the layer heads (1), fittings (4), fixture placements (7), walls (14 and 23), eaves bases
// (18), the property record (26) and the texture marks (30). The pool bookkeeping always comes from
// the old block's header. Each reader replaces its table only when the whole payload was read.
#include "model/element_store.h"
#include "model/property_record.h"
#include "model/records/kind_record_types.h"
#include "model/records/record_pool.h"
#include "platform/byte_stream.h"
#include "platform/result.h"

namespace model {

struct Plan;

enum OldBlockTag : int16_t {
    TagOldLayerHeads = 1,
    TagOldTategu = 4,
    TagOldBihin = 7,
    TagOldKabe = 14,
    TagOldGaibu = 16,
    TagOldNokiBase = 18,
    TagOldKabe2 = 23,
    TagOldBukkenTexts = 26,
    TagOldTextureMarks = 30,
};

// 16 entries; 0..14 become the layer heads as they stand, the last is not used.
platform::Status ReadOldLayerHeads(LayerHeadTable& heads, platform::ByteReader& in);
// Records 0..count-1 carry over; the fields the old record lacks stay empty.
platform::Status ReadOldTateguBlock(RecordPool<TateguRecord>& pool, platform::ByteReader& in);
// Three Integers: the owner, the sheet and whether it has rows.
platform::Status ReadOldBihinBlock(RecordPool<BihinPlaceRecord>& pool, platform::ByteReader& in);
// The 12-byte wall record; the height serves both height fields.
platform::Status ReadOldKabeBlock(RecordPool<KabeRecord>& pool, platform::ByteReader& in);
// The 24-byte wall record, whose middle 12 bytes are not carried over.
platform::Status ReadOldKabe2Block(RecordPool<KabeRecord>& pool, platform::ByteReader& in);
// Records 0..count carry over, without the soffit flag.
platform::Status ReadOldNokiBaseBlock(RecordPool<NokiBaseRecord>& pool, platform::ByteReader& in);
// The 32-byte marks, converted and hashed.
platform::Status ReadOldTextureMarks(Plan& plan, platform::ByteReader& in);

}  // namespace model
