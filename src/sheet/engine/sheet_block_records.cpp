#include "sheet/engine/sheet_block_records.h"

#include <string>
#include <vector>

#include "sheet/engine/sheet_block_format.h"

namespace sheet {
namespace {

using platform::ByteReader;
using platform::ByteWriter;

void WritePoint(ByteWriter& out, model::Point p) {
    out.WriteInt32(p.x);
    out.WriteInt32(p.y);
}

model::Point ReadPoint(ByteReader& in, std::string_view field) {
    model::Point p;
    p.x = in.ReadInt32(field);
    p.y = in.ReadInt32(field);
    return p;
}

template <typename T, typename WriteOne>
void WriteArray(ByteWriter& out, const std::vector<T>& v, WriteOne writeOne) {
    WriteArrayHeader(out, v.size());
    for (const T& e : v) writeOne(e);
}

// Elements are added one by one, so a count that passed the bound still allocates no more than
// the bytes that were actually there.
template <typename T, typename ReadOne>
void ReadArray(ByteReader& in, std::vector<T>& v, std::size_t minElementBytes, std::string_view field,
               ReadOne readOne) {
    v.clear();
    int32_t n = ReadArrayLength(in, minElementBytes, field);
    v.resize(static_cast<std::size_t>(n));
    for (T& e : v) {
        readOne(e);
        if (!in.ok()) return;
    }
}

void WriteText(ByteWriter& out, const std::string& text, std::string_view field) {
    out.WriteText(text, field);
}

template <typename ReadEntry>
void ReadLayerFields(ByteReader& in, model::SheetLayer& r, std::size_t entryBytes, ReadEntry readEntry) {
    r.Name = in.ReadText("layer name");
    r.Flags = in.ReadInt16("layer");
    r.Scale = in.ReadFloat("layer");
    r.Count = in.ReadInt16("layer");
    r.LoadMark = in.ReadInt16("layer");
    r.Capacity = in.ReadInt16("layer");
    ReadArray(in, r.Ops, entryBytes, "layer entries", [&](model::SheetOp& op) { readEntry(in, op); });
    r.UseCount = in.ReadInt16("layer");
}

template <typename ReadPage>
void ReadBookFields(ByteReader& in, model::SheetBook& r, std::size_t pageBytes, ReadPage readPage) {
    ReadArray(in, r.Pages, pageBytes, "book pages", readPage);
    r.PageCount = in.ReadInt16("book");
    r.PaperSetup = in.ReadText("paper set-up");
    r.Slot = in.ReadInt16("book");
    r.Mode = in.ReadInt16("book");
    r.Name = in.ReadText("book name");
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
    op.OpCode = in.ReadInt16("entry");
    op.EntityIndex = in.ReadInt32("entry");
    op.OpFlags = in.ReadInt16("entry");
    op.AttrCode = in.ReadInt16("entry");
}

void ReadOldSheetOp(ByteReader& in, model::SheetOp& op) {
    op.OpCode = in.ReadInt16("entry");
    op.EntityIndex = in.ReadInt16("entry");
    op.OpFlags = in.ReadInt16("entry");
    op.AttrCode = in.ReadInt16("entry");
}

void WriteSheetRecord(ByteWriter& out, const model::SheetLine& r) {
    WritePoint(out, r.P1);
    WritePoint(out, r.P2);
    out.WriteInt16(r.Width);
    out.WriteInt16(r.Sensyu);
    out.WriteInt32(r.Color);
}

void ReadSheetRecord(ByteReader& in, model::SheetLine& r) {
    r.P1 = ReadPoint(in, "line");
    r.P2 = ReadPoint(in, "line");
    r.Width = in.ReadInt16("line");
    r.Sensyu = in.ReadInt16("line");
    r.Color = in.ReadInt32("line");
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
    r.P1 = ReadPoint(in, "text");
    r.P2 = ReadPoint(in, "text");
    r.Text = in.ReadText("text");
    r.FontIndex = in.ReadInt16("text");
    r.FontSize = in.ReadFloat("text");
    r.Color = in.ReadInt32("text");
    r.Reserved = in.ReadFloat("text");
    r.Bold = in.ReadInt16("text");
    r.Italic = in.ReadInt16("text");
    r.Strikethrough = in.ReadInt16("text");
    r.Underline = in.ReadInt16("text");
    r.Align = in.ReadInt16("text");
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
    ReadArray(in, r.Points, kPointBytes, "polygon points",
              [&](model::Point& p) { p = ReadPoint(in, "point"); });
    r.Width = in.ReadInt16("polygon");
    r.LineColor = in.ReadInt32("polygon");
    r.FillColor = in.ReadInt32("polygon");
    r.PolyFlags = in.ReadInt16("polygon");
}

void WriteSheetRecord(ByteWriter& out, const model::SheetArea& r) {
    out.WriteInt32(r.X1);
    out.WriteInt32(r.Y1);
    out.WriteInt32(r.X2);
    out.WriteInt32(r.Y2);
}

void ReadSheetRecord(ByteReader& in, model::SheetArea& r) {
    r.X1 = in.ReadInt32("area");
    r.Y1 = in.ReadInt32("area");
    r.X2 = in.ReadInt32("area");
    r.Y2 = in.ReadInt32("area");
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
    r.Pos = ReadPoint(in, "image");
    r.Width = in.ReadInt32("image");
    r.Height = in.ReadInt32("image");
    r.Reserved = in.ReadFloat("image");
    r.Path = in.ReadText("image path");
    r.Reserved2 = in.ReadInt16("image");
    r.PixelWidth = in.ReadInt32("image");
    r.PixelHeight = in.ReadInt32("image");
    r.Reserved3 = in.ReadInt32("image");
    ReadArray(in, r.Pixels, 4, "image pixels", [&](int32_t& v) { v = in.ReadInt32("pixel"); });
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
    r.Origin = ReadPoint(in, "dimension");
    r.ItemCount = in.ReadInt16("dimension");
    ReadArray(in, r.Items, kSunpouItemMinBytes, "dimension items", [&](model::SheetSunpouItem& item) {
        item.Position = in.ReadFloat("dimension item");
        item.Text = in.ReadText("dimension item");
        item.Code = in.ReadInt16("dimension item");
        item.Spare = in.ReadInt16("dimension item");
    });
    r.Length = in.ReadInt32("dimension");
    r.Offset = in.ReadInt32("dimension");
    r.Angle = in.ReadFloat("dimension");
    r.Spare1 = in.ReadInt16("dimension");
    r.Mode = in.ReadInt16("dimension");
    r.Value = in.ReadFloat("dimension");
    r.Anchor = ReadPoint(in, "dimension");
    r.Spare2 = in.ReadInt16("dimension");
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
    r.Tag = in.ReadInt32("polygon extra");
    r.Spare1 = in.ReadInt16("polygon extra");
    ReadArray(in, r.VertexFlags, 2, "vertex flags", [&](int16_t& v) { v = in.ReadInt16("vertex flag"); });
    r.StartArrow = in.ReadInt32("polygon extra");
    r.StartArrowRatio = in.ReadInt32("polygon extra");
    for (int32_t& v : r.StartArrowExtra) v = in.ReadInt32("polygon extra");
    r.EndArrow = in.ReadInt32("polygon extra");
    r.EndArrowRatio = in.ReadInt32("polygon extra");
    for (int32_t& v : r.EndArrowExtra) v = in.ReadInt32("polygon extra");
    r.Spare2 = in.ReadInt16("polygon extra");
    r.DashStyle = in.ReadInt16("polygon extra");
    r.Spare3 = in.ReadInt16("polygon extra");
    r.Spare4 = in.ReadInt32("polygon extra");
    r.Spare5 = in.ReadInt32("polygon extra");
    r.Spare6 = in.ReadInt32("polygon extra");
    r.Spare7 = in.ReadInt16("polygon extra");
    r.StringCount = in.ReadInt16("polygon extra");
    ReadArray(in, r.Strings, kTextFieldBytes, "polygon strings",
              [&](std::string& s) { s = in.ReadText("polygon string"); });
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
    ReadLayerFields(in, r, kOpBytes, ReadSheetOp);
}

void ReadOldSheetLayer(ByteReader& in, model::SheetLayer& r) {
    ReadLayerFields(in, r, kOldOpBytes, ReadOldSheetOp);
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
        p.LayerName = in.ReadText("page layer");
        p.Mode = in.ReadInt16("page");
        ReadArray(in, p.Spare1, 2, "page spare", [&](int16_t& v) { v = in.ReadInt16("page spare"); });
        p.Spare2 = in.ReadInt16("page");
    });
}

void ReadOldSheetBook(ByteReader& in, model::SheetBook& r) {
    ReadBookFields(in, r, kOldPageMinBytes, [&](model::SheetPage& p) {
        p.LayerName = in.ReadText("page layer");
        p.Mode = in.ReadInt16("page");
    });
}

}  // namespace sheet
