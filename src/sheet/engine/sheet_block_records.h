#pragma once
// The bytes of each record of the sheet block. A string is a 16-bit CP932 byte count and the bytes;
// an array is a 16-bit dimension count (0 for an array never dimensioned, else 1), the element count
// and lower bound as 32-bit values, then the elements. A reader leaves its failure in the ByteReader.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "model/sheet_store.h"
#include "platform/byte_stream.h"

namespace sheet {

void WriteArrayHeader(platform::ByteWriter& out, std::size_t count);
// The element count of a stored array, 0 when it was never dimensioned. A shape this format never
// writes, or more elements than the bytes left can hold, fails the reader.
int32_t ReadArrayLength(platform::ByteReader& in, std::size_t minElementBytes, std::string_view field);
// Fails the reader unless 0 <= count <= capacity and the capacity + 1 records fit the bytes left.
bool CheckTableCounters(platform::ByteReader& in, int32_t count, int32_t capacity, std::size_t minRecordBytes,
                        std::string_view field);

void WriteSheetOp(platform::ByteWriter& out, const model::SheetOp& op);
void ReadSheetOp(platform::ByteReader& in, model::SheetOp& op);
// The entry of the older layouts, its entity index 16 bits wide (widened with its sign).
void ReadOldSheetOp(platform::ByteReader& in, model::SheetOp& op);

void WriteSheetRecord(platform::ByteWriter& out, const model::SheetLine& r);
void WriteSheetRecord(platform::ByteWriter& out, const model::SheetText& r);
void WriteSheetRecord(platform::ByteWriter& out, const model::SheetPolygon& r);
void WriteSheetRecord(platform::ByteWriter& out, const model::SheetArea& r);
void WriteSheetRecord(platform::ByteWriter& out, const model::SheetImage& r);
void WriteSheetRecord(platform::ByteWriter& out, const model::SheetSunpou& r);
void WriteSheetRecord(platform::ByteWriter& out, const model::SheetPolygonExtra& r);
void WriteSheetRecord(platform::ByteWriter& out, const model::SheetLayer& r);
void WriteSheetRecord(platform::ByteWriter& out, const model::SheetBook& r);

void ReadSheetRecord(platform::ByteReader& in, model::SheetLine& r);
void ReadSheetRecord(platform::ByteReader& in, model::SheetText& r);
void ReadSheetRecord(platform::ByteReader& in, model::SheetPolygon& r);
void ReadSheetRecord(platform::ByteReader& in, model::SheetArea& r);
void ReadSheetRecord(platform::ByteReader& in, model::SheetImage& r);
void ReadSheetRecord(platform::ByteReader& in, model::SheetSunpou& r);
void ReadSheetRecord(platform::ByteReader& in, model::SheetPolygonExtra& r);
void ReadSheetRecord(platform::ByteReader& in, model::SheetLayer& r);
void ReadSheetRecord(platform::ByteReader& in, model::SheetBook& r);

// The layer record of the older layouts: the current fields with 8-byte entries.
void ReadOldSheetLayer(platform::ByteReader& in, model::SheetLayer& r);
// The book record of the oldest layout: its pages hold only a layer name and a mode.
void ReadOldSheetBook(platform::ByteReader& in, model::SheetBook& r);

// Reads a record into each slot in turn, up to the first failure.
void ReadSheetRecords(platform::ByteReader& in, std::span<model::SheetOp> slots);
void ReadSheetRecords(platform::ByteReader& in, std::span<model::SheetLine> slots);
void ReadSheetRecords(platform::ByteReader& in, std::span<model::SheetText> slots);
void ReadSheetRecords(platform::ByteReader& in, std::span<model::SheetPolygon> slots);
void ReadSheetRecords(platform::ByteReader& in, std::span<model::SheetArea> slots);
void ReadSheetRecords(platform::ByteReader& in, std::span<model::SheetImage> slots);
void ReadSheetRecords(platform::ByteReader& in, std::span<model::SheetSunpou> slots);
void ReadSheetRecords(platform::ByteReader& in, std::span<model::SheetPolygonExtra> slots);
void ReadSheetRecords(platform::ByteReader& in, std::span<model::SheetLayer> slots);
void ReadSheetRecords(platform::ByteReader& in, std::span<model::SheetBook> slots);

}  // namespace sheet
