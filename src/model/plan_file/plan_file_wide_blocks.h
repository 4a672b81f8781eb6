#pragma once
// The plan file's blocks of plan-wide records: the property record in its current (27) and older (8)
// form, the construction settings (39), the grid types (13), the layer heads (33) and the area texts
// (36). Each writer writes the payload after its tag; each reader replaces its record only when the
// whole payload was read.
#include "model/element_store.h"
#include "model/grid_pitch.h"
#include "model/property_record.h"
#include "model/records/plan_wide_records.h"
#include "platform/byte_stream.h"
#include "platform/result.h"

namespace model {

void WriteBukkenBase(const BukkenRecord& r, platform::ByteWriter& out);
// The older form sets DouHeight, DouSasi and the last spare Integer to 0; Texts 14 and 15 stay.
platform::Status ReadBukkenBase(BukkenRecord& r, platform::ByteReader& in);
// The oldest form, of 38 fields: texts 14 and 15 stay as they were.
platform::Status ReadBukkenOldest(BukkenRecord& r, platform::ByteReader& in);
void WriteBukken(const BukkenRecord& r, platform::ByteWriter& out);
platform::Status ReadBukken(BukkenRecord& r, platform::ByteReader& in);

void WriteKouhou(const KouhouRecord& r, platform::ByteWriter& out);
platform::Status ReadKouhou(KouhouRecord& r, platform::ByteReader& in);

// The grid table is made exactly GridTypeCount + 1 records long first.
void WriteGrids(GridState& grid, platform::ByteWriter& out);
// A current type that is not below the count becomes 0.
platform::Status ReadGrids(GridState& grid, platform::ByteReader& in);

void WriteLayerHeads(const LayerHeadTable& heads, platform::ByteWriter& out);
// Entries from the stored upper bound n on (n itself included) become empty.
platform::Status ReadLayerHeads(LayerHeadTable& heads, platform::ByteReader& in);

void WriteAreaTexts(const std::array<std::string, kAreaValueCount>& texts, platform::ByteWriter& out);
// Entries above the stored upper bound become "0".
platform::Status ReadAreaTexts(std::array<std::string, kAreaValueCount>& texts, platform::ByteReader& in);

}  // namespace model
