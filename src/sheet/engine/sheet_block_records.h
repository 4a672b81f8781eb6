#pragma once
// The bytes of each record of the sheet block, described once per layout with the plan file's field
// toolkit (model/plan_file/record_fields.h). A string is a 16-bit CP932 byte count and the bytes; an
// array is a 16-bit dimension count (0 for an array never dimensioned, else 1), the element count and
// lower bound as 32-bit values, then the elements. A reader leaves its failure in the ByteReader.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/sheet_store.h"
#include "platform/byte_stream.h"

namespace sheet {

// Fails the reader unless 0 <= count <= capacity and the capacity + 1 records fit the bytes left.
bool CheckTableCounters(platform::ByteReader& in, int32_t count, int32_t capacity, std::size_t minRecordBytes,
                        std::string_view field);

void WriteSheetOp(platform::ByteWriter& out, const model::SheetOp& op);

void WriteSheetRecord(platform::ByteWriter& out, const model::SheetLine& r);
void WriteSheetRecord(platform::ByteWriter& out, const model::SheetText& r);
void WriteSheetRecord(platform::ByteWriter& out, const model::SheetPolygon& r);
void WriteSheetRecord(platform::ByteWriter& out, const model::SheetArea& r);
void WriteSheetRecord(platform::ByteWriter& out, const model::SheetImage& r);
void WriteSheetRecord(platform::ByteWriter& out, const model::SheetSunpou& r);
void WriteSheetRecord(platform::ByteWriter& out, const model::SheetPolygonExtra& r);
void WriteSheetRecord(platform::ByteWriter& out, const model::SheetLayer& r);
void WriteSheetRecord(platform::ByteWriter& out, const model::SheetBook& r);

void ReadSheetRecord(platform::ByteReader& in, model::SheetBook& r);

// Appends n records read in turn to the slots, each made as it is read, up to the first failure; the
// slots after it are left empty.
void ReadSheetRecords(platform::ByteReader& in, std::vector<model::SheetOp>& slots, std::size_t n);
void ReadSheetRecords(platform::ByteReader& in, std::vector<model::SheetLine>& slots, std::size_t n);
void ReadSheetRecords(platform::ByteReader& in, std::vector<model::SheetText>& slots, std::size_t n);
void ReadSheetRecords(platform::ByteReader& in, std::vector<model::SheetPolygon>& slots, std::size_t n);
void ReadSheetRecords(platform::ByteReader& in, std::vector<model::SheetArea>& slots, std::size_t n);
void ReadSheetRecords(platform::ByteReader& in, std::vector<model::SheetImage>& slots, std::size_t n);
void ReadSheetRecords(platform::ByteReader& in, std::vector<model::SheetSunpou>& slots, std::size_t n);
void ReadSheetRecords(platform::ByteReader& in, std::vector<model::SheetPolygonExtra>& slots, std::size_t n);
void ReadSheetRecords(platform::ByteReader& in, std::vector<model::SheetLayer>& slots, std::size_t n);
void ReadSheetRecords(platform::ByteReader& in, std::vector<model::SheetBook>& slots, std::size_t n);
// Text fields one after another (the font names).
void ReadSheetRecords(platform::ByteReader& in, std::vector<std::string>& slots, std::size_t n);

// The layer records of the older layouts: the current fields with 8-byte entries.
void ReadOldSheetRecords(platform::ByteReader& in, std::span<model::SheetLayer> slots);
// The book records of the oldest layout: their pages hold only a layer name and a mode.
void ReadOldSheetRecords(platform::ByteReader& in, std::span<model::SheetBook> slots);

}  // namespace sheet
