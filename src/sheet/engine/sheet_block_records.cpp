#include "sheet/engine/sheet_block_records.h"

#include <string>
#include <vector>

#include "sheet/engine/sheet_block_fields.h"
#include "sheet/engine/sheet_block_format.h"

namespace sheet {
namespace {

using platform::ByteReader;
using platform::ByteWriter;

// Bytes of the fixed runs between a record's texts and arrays.
constexpr std::size_t kTwoPointsBytes = 16;
constexpr std::size_t kTextTailBytes = 24;
constexpr std::size_t kPolygonTailBytes = 12;
constexpr std::size_t kImageHeadBytes = 20;
constexpr std::size_t kImageMiddleBytes = 14;
constexpr std::size_t kSunpouHeadBytes = 10;
constexpr std::size_t kSunpouTailBytes = 30;
constexpr std::size_t kExtraHeadBytes = 6;
constexpr std::size_t kExtraMiddleBytes = 62;
constexpr std::size_t kLayerFixedBytes = 12;
constexpr std::size_t kBookFixedBytes = 4;

void WritePoint(ByteWriter& out, model::Point p) {
    out.WriteInt32(p.x);
    out.WriteInt32(p.y);
}

template <typename T, typename WriteOne>
void WriteArray(ByteWriter& out, const std::vector<T>& v, WriteOne writeOne) {
    WriteArrayHeader(out, v.size());
    for (const T& e : v) writeOne(e);
}

// ReadArrayLength with the shapes the writer makes read inline: an array never dimensioned, or one
// dimension whose elements fit. Any other shape is read again from its start by ReadArrayLength.
std::size_t ReadArrayCount(ByteReader& in, std::size_t minElementBytes, std::string_view field) {
    const std::size_t start = in.Offset();
    if (const char* at = TakeRun(in, 2)) {
        const auto dimensions = static_cast<int16_t>(platform::LoadLittle<uint16_t>(at));
        if (dimensions == 0) return 0;
        const char* bounds = dimensions == 1 ? TakeRun(in, 8) : nullptr;
        if (bounds != nullptr) {
            const auto count = static_cast<int32_t>(platform::LoadLittle<uint32_t>(bounds));
            if (count >= 0 && static_cast<std::size_t>(count) * minElementBytes <= in.Remaining())
                return static_cast<std::size_t>(count);
        }
        in.Seek(start);
    }
    return static_cast<std::size_t>(ReadArrayLength(in, minElementBytes, field));
}

// A count that passed its bound allocates no more than the bytes left can hold.
template <typename T, typename ReadOne>
void ReadArray(ByteReader& in, std::vector<T>& v, std::size_t minElementBytes, std::string_view field,
               ReadOne readOne) {
    v.clear();
    v.resize(ReadArrayCount(in, minElementBytes, field));
    for (T& e : v) {
        readOne(e);
        if (!in.ok()) return;
    }
}

void WriteText(ByteWriter& out, const std::string& text, std::string_view field) {
    out.WriteText(text, field);
}

// Elements of exactly elementBytes each: a count that passed its bound has them all there, one run.
template <typename T, typename ReadOne>
void ReadFixedArray(ByteReader& in, std::vector<T>& v, std::size_t elementBytes, std::string_view field,
                    ReadOne readOne) {
    v.clear();
    v.resize(ReadArrayCount(in, elementBytes, field));
    ReadFixedFields(in, v.size() * elementBytes, [&](auto& f) {
        for (T& e : v) readOne(f, e);
    });
}

template <typename Reader>
void ReadOpFields(Reader& in, model::SheetOp& op) {
    op.OpCode = in.ReadInt16("entry");
    op.EntityIndex = in.ReadInt32("entry");
    op.OpFlags = in.ReadInt16("entry");
    op.AttrCode = in.ReadInt16("entry");
}

template <typename Reader>
void ReadOldOpFields(Reader& in, model::SheetOp& op) {
    op.OpCode = in.ReadInt16("entry");
    op.EntityIndex = in.ReadInt16("entry");
    op.OpFlags = in.ReadInt16("entry");
    op.AttrCode = in.ReadInt16("entry");
}

template <typename Reader>
void ReadLineFields(Reader& in, model::SheetLine& r) {
    r.P1 = model::ReadPoint(in, "line");
    r.P2 = model::ReadPoint(in, "line");
    r.Width = in.ReadInt16("line");
    r.Sensyu = in.ReadInt16("line");
    r.Color = in.ReadInt32("line");
}

template <typename Reader>
void ReadAreaFields(Reader& in, model::SheetArea& r) {
    r.X1 = in.ReadInt32("area");
    r.Y1 = in.ReadInt32("area");
    r.X2 = in.ReadInt32("area");
    r.Y2 = in.ReadInt32("area");
}

template <typename ReadEntry>
void ReadLayerFields(ByteReader& in, model::SheetLayer& r, std::size_t entryBytes, ReadEntry readEntry) {
    ReadTextInto(in, r.Name, "layer name");
    ReadFixedFields(in, kLayerFixedBytes, [&](auto& f) {
        r.Flags = f.ReadInt16("layer");
        r.Scale = f.ReadFloat("layer");
        r.Count = f.ReadInt16("layer");
        r.LoadMark = f.ReadInt16("layer");
        r.Capacity = f.ReadInt16("layer");
    });
    ReadFixedArray(in, r.Ops, entryBytes, "layer entries", readEntry);
    r.UseCount = in.ReadInt16("layer");
}

template <typename ReadPage>
void ReadBookFields(ByteReader& in, model::SheetBook& r, std::size_t pageBytes, ReadPage readPage) {
    ReadArray(in, r.Pages, pageBytes, "book pages", readPage);
    r.PageCount = in.ReadInt16("book");
    ReadTextInto(in, r.PaperSetup, "paper set-up");
    ReadFixedFields(in, kBookFixedBytes, [&](auto& f) {
        r.Slot = f.ReadInt16("book");
        r.Mode = f.ReadInt16("book");
    });
    ReadTextInto(in, r.Name, "book name");
}

// Records of recordBytes each, read as one run.
template <typename Record, typename ReadFields>
void ReadFixedRecords(ByteReader& in, std::span<Record> slots, std::size_t recordBytes,
                      ReadFields readFields) {
    ReadFixedFields(in, slots.size() * recordBytes, [&](auto& f) {
        for (Record& r : slots) readFields(f, r);
    });
}

template <typename Record>
void ReadEachRecord(ByteReader& in, std::span<Record> slots) {
    for (Record& r : slots) {
        ReadSheetRecord(in, r);
        if (!in.ok()) return;
    }
}

}  // namespace

void WriteArrayHeader(ByteWriter& out, std::size_t count) {
    if (count == 0) {
        out.WriteInt16(0);
        return;
    }
    out.WriteInt16(1);
    out.WriteInt32(static_cast<int32_t>(count));
    out.WriteInt32(0);
}

int32_t ReadArrayLength(ByteReader& in, std::size_t minElementBytes, std::string_view field) {
    int16_t dims = in.ReadInt16(field);
    if (!in.ok() || dims == 0) return 0;
    if (dims != 1) {
        in.Fail(field, "array of " + std::to_string(dims) + " dimensions");
        return 0;
    }
    int32_t count = in.ReadInt32(field);
    in.ReadInt32(field);  // lower bound; the engine's arrays all start at 0
    if (!in.ok()) return 0;
    if (count < 0 || static_cast<std::size_t>(count) > in.Remaining() / minElementBytes) {
        in.Fail(field, "array of " + std::to_string(count) + " elements does not fit the " +
                           std::to_string(in.Remaining()) + " bytes left");
        return 0;
    }
    return count;
}

bool CheckTableCounters(ByteReader& in, int32_t count, int32_t capacity, std::size_t minRecordBytes,
                        std::string_view field) {
    if (!in.ok()) return false;
    if (capacity < 0 || count < 0 || count > capacity) {
        in.Fail(field, "count " + std::to_string(count) + " and capacity " + std::to_string(capacity) +
                           " do not make a table");
        return false;
    }
    if (capacity > 0 && static_cast<std::size_t>(capacity) + 1 > in.Remaining() / minRecordBytes) {
        in.Fail(field, std::to_string(capacity + int64_t{1}) + " records do not fit the " +
                           std::to_string(in.Remaining()) + " bytes left");
        return false;
    }
    return true;
}

void WriteSheetOp(ByteWriter& out, const model::SheetOp& op) {
    out.WriteInt16(op.OpCode);
    out.WriteInt32(op.EntityIndex);
    out.WriteInt16(op.OpFlags);
    out.WriteInt16(op.AttrCode);
}

void ReadSheetOp(ByteReader& in, model::SheetOp& op) {
    ReadFixedFields(in, kOpBytes, [&](auto& f) { ReadOpFields(f, op); });
}

void ReadOldSheetOp(ByteReader& in, model::SheetOp& op) {
    ReadFixedFields(in, kOldOpBytes, [&](auto& f) { ReadOldOpFields(f, op); });
}

void WriteSheetRecord(ByteWriter& out, const model::SheetLine& r) {
    WritePoint(out, r.P1);
    WritePoint(out, r.P2);
    out.WriteInt16(r.Width);
    out.WriteInt16(r.Sensyu);
    out.WriteInt32(r.Color);
}

void ReadSheetRecord(ByteReader& in, model::SheetLine& r) {
    ReadFixedFields(in, kLineBytes, [&](auto& f) { ReadLineFields(f, r); });
}

void WriteSheetRecord(ByteWriter& out, const model::SheetText& r) {
    WritePoint(out, r.P1);
    WritePoint(out, r.P2);
    WriteText(out, r.Text, "sheet text");
    out.WriteInt16(r.FontIndex);
    out.WriteFloat(r.FontSize);
    out.WriteInt32(r.Color);
    out.WriteFloat(r.Reserved);
    out.WriteInt16(r.Bold);
    out.WriteInt16(r.Italic);
    out.WriteInt16(r.Strikethrough);
    out.WriteInt16(r.Underline);
    out.WriteInt16(r.Align);
}

void ReadSheetRecord(ByteReader& in, model::SheetText& r) {
    ReadFixedFields(in, kTwoPointsBytes, [&](auto& f) {
        r.P1 = model::ReadPoint(f, "text");
        r.P2 = model::ReadPoint(f, "text");
    });
    ReadTextInto(in, r.Text, "text");
    ReadFixedFields(in, kTextTailBytes, [&](auto& f) {
        r.FontIndex = f.ReadInt16("text");
        r.FontSize = f.ReadFloat("text");
        r.Color = f.ReadInt32("text");
        r.Reserved = f.ReadFloat("text");
        r.Bold = f.ReadInt16("text");
        r.Italic = f.ReadInt16("text");
        r.Strikethrough = f.ReadInt16("text");
        r.Underline = f.ReadInt16("text");
        r.Align = f.ReadInt16("text");
    });
}

void WriteSheetRecord(ByteWriter& out, const model::SheetPolygon& r) {
    out.WriteInt16(r.PointCount);
    WriteArray(out, r.Points, [&](model::Point p) { WritePoint(out, p); });
    out.WriteInt16(r.Width);
    out.WriteInt32(r.LineColor);
    out.WriteInt32(r.FillColor);
    out.WriteInt16(r.PolyFlags);
}

void ReadSheetRecord(ByteReader& in, model::SheetPolygon& r) {
    r.PointCount = in.ReadInt16("polygon");
    ReadFixedArray(in, r.Points, kPointBytes, "polygon points",
                   [](auto& f, model::Point& p) { p = model::ReadPoint(f, "point"); });
    ReadFixedFields(in, kPolygonTailBytes, [&](auto& f) {
        r.Width = f.ReadInt16("polygon");
        r.LineColor = f.ReadInt32("polygon");
        r.FillColor = f.ReadInt32("polygon");
        r.PolyFlags = f.ReadInt16("polygon");
    });
}

void WriteSheetRecord(ByteWriter& out, const model::SheetArea& r) {
    out.WriteInt32(r.X1);
    out.WriteInt32(r.Y1);
    out.WriteInt32(r.X2);
    out.WriteInt32(r.Y2);
}

void ReadSheetRecord(ByteReader& in, model::SheetArea& r) {
    ReadFixedFields(in, kAreaBytes, [&](auto& f) { ReadAreaFields(f, r); });
}

void WriteSheetRecord(ByteWriter& out, const model::SheetImage& r) {
    WritePoint(out, r.Pos);
    out.WriteInt32(r.Width);
    out.WriteInt32(r.Height);
    out.WriteFloat(r.Reserved);
    WriteText(out, r.Path, "image path");
    out.WriteInt16(r.Reserved2);
    out.WriteInt32(r.PixelWidth);
    out.WriteInt32(r.PixelHeight);
    out.WriteInt32(r.Reserved3);
    WriteArray(out, r.Pixels, [&](int32_t v) { out.WriteInt32(v); });
}

void ReadSheetRecord(ByteReader& in, model::SheetImage& r) {
    ReadFixedFields(in, kImageHeadBytes, [&](auto& f) {
        r.Pos = model::ReadPoint(f, "image");
        r.Width = f.ReadInt32("image");
        r.Height = f.ReadInt32("image");
        r.Reserved = f.ReadFloat("image");
    });
    ReadTextInto(in, r.Path, "image path");
    ReadFixedFields(in, kImageMiddleBytes, [&](auto& f) {
        r.Reserved2 = f.ReadInt16("image");
        r.PixelWidth = f.ReadInt32("image");
        r.PixelHeight = f.ReadInt32("image");
        r.Reserved3 = f.ReadInt32("image");
    });
    ReadFixedArray(in, r.Pixels, 4, "image pixels", [](auto& f, int32_t& v) { v = f.ReadInt32("pixel"); });
}

void WriteSheetRecord(ByteWriter& out, const model::SheetSunpou& r) {
    WritePoint(out, r.Origin);
    out.WriteInt16(r.ItemCount);
    WriteArray(out, r.Items, [&](const model::SheetSunpouItem& item) {
        out.WriteFloat(item.Position);
        WriteText(out, item.Text, "dimension text");
        out.WriteInt16(item.Code);
        out.WriteInt16(item.Spare);
    });
    out.WriteInt32(r.Length);
    out.WriteInt32(r.Offset);
    out.WriteFloat(r.Angle);
    out.WriteInt16(r.Spare1);
    out.WriteInt16(r.Mode);
    out.WriteFloat(r.Value);
    WritePoint(out, r.Anchor);
    out.WriteInt16(r.Spare2);
}

void ReadSheetRecord(ByteReader& in, model::SheetSunpou& r) {
    ReadFixedFields(in, kSunpouHeadBytes, [&](auto& f) {
        r.Origin = model::ReadPoint(f, "dimension");
        r.ItemCount = f.ReadInt16("dimension");
    });
    ReadArray(in, r.Items, kSunpouItemMinBytes, "dimension items", [&](model::SheetSunpouItem& item) {
        item.Position = in.ReadFloat("dimension item");
        ReadTextInto(in, item.Text, "dimension item");
        item.Code = in.ReadInt16("dimension item");
        item.Spare = in.ReadInt16("dimension item");
    });
    ReadFixedFields(in, kSunpouTailBytes, [&](auto& f) {
        r.Length = f.ReadInt32("dimension");
        r.Offset = f.ReadInt32("dimension");
        r.Angle = f.ReadFloat("dimension");
        r.Spare1 = f.ReadInt16("dimension");
        r.Mode = f.ReadInt16("dimension");
        r.Value = f.ReadFloat("dimension");
        r.Anchor = model::ReadPoint(f, "dimension");
        r.Spare2 = f.ReadInt16("dimension");
    });
}

void WriteSheetRecord(ByteWriter& out, const model::SheetPolygonExtra& r) {
    out.WriteInt32(r.Tag);
    out.WriteInt16(r.Spare1);
    WriteArray(out, r.VertexFlags, [&](int16_t v) { out.WriteInt16(v); });
    out.WriteInt32(r.StartArrow);
    out.WriteInt32(r.StartArrowRatio);
    for (int32_t v : r.StartArrowExtra) out.WriteInt32(v);
    out.WriteInt32(r.EndArrow);
    out.WriteInt32(r.EndArrowRatio);
    for (int32_t v : r.EndArrowExtra) out.WriteInt32(v);
    out.WriteInt16(r.Spare2);
    out.WriteInt16(r.DashStyle);
    out.WriteInt16(r.Spare3);
    out.WriteInt32(r.Spare4);
    out.WriteInt32(r.Spare5);
    out.WriteInt32(r.Spare6);
    out.WriteInt16(r.Spare7);
    out.WriteInt16(r.StringCount);
    WriteArray(out, r.Strings, [&](const std::string& s) { WriteText(out, s, "polygon string"); });
}

void ReadSheetRecord(ByteReader& in, model::SheetPolygonExtra& r) {
    ReadFixedFields(in, kExtraHeadBytes, [&](auto& f) {
        r.Tag = f.ReadInt32("polygon extra");
        r.Spare1 = f.ReadInt16("polygon extra");
    });
    ReadFixedArray(in, r.VertexFlags, 2, "vertex flags",
                   [](auto& f, int16_t& v) { v = f.ReadInt16("vertex flag"); });
    ReadFixedFields(in, kExtraMiddleBytes, [&](auto& f) {
        r.StartArrow = f.ReadInt32("polygon extra");
        r.StartArrowRatio = f.ReadInt32("polygon extra");
        for (int32_t& v : r.StartArrowExtra) v = f.ReadInt32("polygon extra");
        r.EndArrow = f.ReadInt32("polygon extra");
        r.EndArrowRatio = f.ReadInt32("polygon extra");
        for (int32_t& v : r.EndArrowExtra) v = f.ReadInt32("polygon extra");
        r.Spare2 = f.ReadInt16("polygon extra");
        r.DashStyle = f.ReadInt16("polygon extra");
        r.Spare3 = f.ReadInt16("polygon extra");
        r.Spare4 = f.ReadInt32("polygon extra");
        r.Spare5 = f.ReadInt32("polygon extra");
        r.Spare6 = f.ReadInt32("polygon extra");
        r.Spare7 = f.ReadInt16("polygon extra");
        r.StringCount = f.ReadInt16("polygon extra");
    });
    ReadArray(in, r.Strings, kTextFieldBytes, "polygon strings",
              [&](std::string& s) { ReadTextInto(in, s, "polygon string"); });
}

void WriteSheetRecord(ByteWriter& out, const model::SheetLayer& r) {
    WriteText(out, r.Name, "layer name");
    out.WriteInt16(r.Flags);
    out.WriteFloat(r.Scale);
    out.WriteInt16(r.Count);
    out.WriteInt16(r.LoadMark);
    out.WriteInt16(r.Capacity);
    WriteArray(out, r.Ops, [&](const model::SheetOp& op) { WriteSheetOp(out, op); });
    out.WriteInt16(r.UseCount);
}

void ReadSheetRecord(ByteReader& in, model::SheetLayer& r) {
    ReadLayerFields(in, r, kOpBytes, [](auto& f, model::SheetOp& op) { ReadOpFields(f, op); });
}

void ReadOldSheetLayer(ByteReader& in, model::SheetLayer& r) {
    ReadLayerFields(in, r, kOldOpBytes, [](auto& f, model::SheetOp& op) { ReadOldOpFields(f, op); });
}

void WriteSheetRecord(ByteWriter& out, const model::SheetBook& r) {
    WriteArray(out, r.Pages, [&](const model::SheetPage& p) {
        WriteText(out, p.LayerName, "page layer");
        out.WriteInt16(p.Mode);
        WriteArray(out, p.Spare1, [&](int16_t v) { out.WriteInt16(v); });
        out.WriteInt16(p.Spare2);
    });
    out.WriteInt16(r.PageCount);
    WriteText(out, r.PaperSetup, "paper set-up");
    out.WriteInt16(r.Slot);
    out.WriteInt16(r.Mode);
    WriteText(out, r.Name, "book name");
}

void ReadSheetRecord(ByteReader& in, model::SheetBook& r) {
    ReadBookFields(in, r, kPageMinBytes, [&](model::SheetPage& p) {
        ReadTextInto(in, p.LayerName, "page layer");
        p.Mode = in.ReadInt16("page");
        ReadFixedArray(in, p.Spare1, 2, "page spare",
                       [](auto& f, int16_t& v) { v = f.ReadInt16("page spare"); });
        p.Spare2 = in.ReadInt16("page");
    });
}

void ReadOldSheetBook(ByteReader& in, model::SheetBook& r) {
    ReadBookFields(in, r, kOldPageMinBytes, [&](model::SheetPage& p) {
        ReadTextInto(in, p.LayerName, "page layer");
        p.Mode = in.ReadInt16("page");
    });
}

void ReadSheetRecords(ByteReader& in, std::span<model::SheetOp> slots) {
    ReadFixedRecords(in, slots, kOpBytes, [](auto& f, model::SheetOp& op) { ReadOpFields(f, op); });
}

void ReadSheetRecords(ByteReader& in, std::span<model::SheetLine> slots) {
    ReadFixedRecords(in, slots, kLineBytes, [](auto& f, model::SheetLine& r) { ReadLineFields(f, r); });
}

void ReadSheetRecords(ByteReader& in, std::span<model::SheetArea> slots) {
    ReadFixedRecords(in, slots, kAreaBytes, [](auto& f, model::SheetArea& r) { ReadAreaFields(f, r); });
}

void ReadSheetRecords(ByteReader& in, std::span<model::SheetText> slots) {
    ReadEachRecord(in, slots);
}

void ReadSheetRecords(ByteReader& in, std::span<model::SheetPolygon> slots) {
    ReadEachRecord(in, slots);
}

void ReadSheetRecords(ByteReader& in, std::span<model::SheetImage> slots) {
    ReadEachRecord(in, slots);
}

void ReadSheetRecords(ByteReader& in, std::span<model::SheetSunpou> slots) {
    ReadEachRecord(in, slots);
}

void ReadSheetRecords(ByteReader& in, std::span<model::SheetPolygonExtra> slots) {
    ReadEachRecord(in, slots);
}

void ReadSheetRecords(ByteReader& in, std::span<model::SheetLayer> slots) {
    ReadEachRecord(in, slots);
}

void ReadSheetRecords(ByteReader& in, std::span<model::SheetBook> slots) {
    ReadEachRecord(in, slots);
}

}  // namespace sheet
