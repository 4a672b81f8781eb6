#include "model/plan_file/plan_file_wide_blocks.h"

#include <string>
#include <vector>

#include "model/plan_file/plan_file_fields.h"

namespace model {

using platform::ByteReader;
using platform::ByteWriter;

namespace {

constexpr int kBaseTextCount = 14;
constexpr int16_t kStoredLayerBound = kLayerHeadCount - 1;
constexpr int16_t kStoredAreaBound = kAreaValueCount - 1;
// The smallest stored records: texts empty, arrays without elements.
constexpr size_t kMinGridBytes = 2 + 2 + 2 + 2 + 2 + 2 + 2;
constexpr size_t kMinSheetEntryBytes = 2 * 3 + 2 * 2;

void WriteSingles(const BukkenRecord& r, ByteWriter& out) {
    for (float v : {r.Koubai, r.NokiNode, r.Noki3, r.Noki2, r.Noki1, r.Kiso, r.SpareSingle})
        out.WriteFloat(v);
}

void ReadSingles(BukkenRecord& r, ByteReader& in) {
    for (float* v : {&r.Koubai, &r.NokiNode, &r.Noki3, &r.Noki2, &r.Noki1, &r.Kiso, &r.SpareSingle})
        *v = in.ReadFloat("property value");
}

void WriteGaibu(const BukkenRecord& r, ByteWriter& out) {
    for (const std::string& t : r.Gaibu) out.WriteText(t, "exterior sheet name");
}

void ReadGaibu(BukkenRecord& r, ByteReader& in) {
    for (std::string& t : r.Gaibu) t = in.ReadText("exterior sheet name");
}

platform::Status Commit(BukkenRecord& target, BukkenRecord&& read, const ByteReader& in) {
    if (!in.ok()) return in.status();
    target = std::move(read);
    return {};
}

void WriteSheetEntry(const DefaultSheetEntry& e, ByteWriter& out) {
    out.WriteInt16(e.EntryType);
    out.WriteInt16(e.Id);
    out.WriteInt16(e.SheetID);
    out.WriteText(e.Name, "default sheet name");
    out.WriteText(e.SheetName, "default sheet sheet name");
}

DefaultSheetEntry ReadSheetEntry(ByteReader& in) {
    DefaultSheetEntry e;
    e.EntryType = in.ReadInt16("default sheet type");
    e.Id = in.ReadInt16("default sheet id");
    e.SheetID = in.ReadInt16("default sheet sheet");
    e.Name = in.ReadText("default sheet name");
    e.SheetName = in.ReadText("default sheet sheet name");
    return e;
}

void WriteGrid(const GridRecord& g, ByteWriter& out) {
    out.WriteInt16(g.BaseSize);
    out.WriteInt16(g.DivCount);
    WriteInt16Array(out, g.Divisors);
    out.WriteInt16(g.OriginCount);
    WritePointArray(out, g.Origins);
    out.WriteInt16(g.CurDiv);
    out.WriteInt16(g.CurOrigin);
}

GridRecord ReadGrid(ByteReader& in) {
    GridRecord g;
    g.BaseSize = in.ReadInt16("grid module");
    g.DivCount = in.ReadInt16("grid division count");
    g.Divisors = ReadInt16Array(in, "grid divisors");
    g.OriginCount = in.ReadInt16("grid origin count");
    g.Origins = ReadPointArray(in, "grid origins");
    g.CurDiv = in.ReadInt16("grid current division");
    g.CurOrigin = in.ReadInt16("grid current origin");
    return g;
}

int16_t NoneIfNegative(int16_t n) {
    return n < 0 ? int16_t{0} : n;
}

int16_t ReadBound(ByteReader& in, std::string_view field) {
    const int16_t n = in.ReadInt16(field);
    if (in.ok() && n < 0) in.Fail(field, "negative bound " + std::to_string(n));
    return n;
}

}  // namespace

void WriteBukkenBase(const BukkenRecord& r, ByteWriter& out) {
    for (int i = 0; i < kBaseTextCount; ++i) out.WriteText(r.Texts[static_cast<size_t>(i)], "property text");
    WriteSingles(r, out);
    WriteGaibu(r, out);
    out.WriteInt16(r.TateguOption[0]);
    out.WriteInt16(r.TateguOption[1]);
    out.WriteInt16(r.SpareInteger1);
}

platform::Status ReadBukkenBase(BukkenRecord& r, ByteReader& in) {
    BukkenRecord read = r;
    for (int i = 0; i < kBaseTextCount; ++i)
        read.Texts[static_cast<size_t>(i)] = in.ReadText("property text");
    ReadSingles(read, in);
    ReadGaibu(read, in);
    read.TateguOption[0] = in.ReadInt16("fitting option");
    read.TateguOption[1] = in.ReadInt16("fitting option");
    read.SpareInteger1 = in.ReadInt16("property spare");
    read.DouHeight = 0;
    read.DouSasi = 0;
    read.SpareInteger2 = 0;
    return Commit(r, std::move(read), in);
}

void WriteBukken(const BukkenRecord& r, ByteWriter& out) {
    for (const std::string& t : r.Texts) out.WriteText(t, "property text");
    WriteSingles(r, out);
    WriteGaibu(r, out);
    for (int16_t v :
         {r.TateguOption[0], r.TateguOption[1], r.SpareInteger1, r.DouHeight, r.DouSasi, r.SpareInteger2})
        out.WriteInt16(v);
}

platform::Status ReadBukken(BukkenRecord& r, ByteReader& in) {
    BukkenRecord read;
    for (std::string& t : read.Texts) t = in.ReadText("property text");
    ReadSingles(read, in);
    ReadGaibu(read, in);
    for (int16_t* v : {&read.TateguOption[0], &read.TateguOption[1], &read.SpareInteger1, &read.DouHeight,
                       &read.DouSasi, &read.SpareInteger2})
        *v = in.ReadInt16("property value");
    return Commit(r, std::move(read), in);
}

void WriteKouhou(const KouhouRecord& r, ByteWriter& out) {
    out.WriteInt16(r.KouhouItemCount);
    out.WriteInt16(r.DefaultSheetCount);
    out.WriteText(r.KouhouSetName, "construction set name");
    out.WriteInt16(r.KouhouMethod);
    out.WriteInt16(r.KouhouItemCount);
    WriteInt16Array(out, r.KouhouItemIds);
    for (int16_t v : r.ExteriorSheetIds) out.WriteInt16(v);
    out.WriteInt16(r.SpareInteger);
    out.WriteInt16(r.DefaultSheetCount);
    WriteArrayHeader(out, r.DefaultSheetTable.size());
    for (const DefaultSheetEntry& e : r.DefaultSheetTable) WriteSheetEntry(e, out);
}

platform::Status ReadKouhou(KouhouRecord& r, ByteReader& in) {
    // The leading counts size the arrays before the record is read; the record's own array fields
    // then carry the sizes that hold.
    ReadBound(in, "construction item count");
    ReadBound(in, "default sheet count");
    KouhouRecord read;
    read.KouhouSetName = in.ReadText("construction set name");
    read.KouhouMethod = in.ReadInt16("construction method");
    // The writer puts the record's two counts in front of it as the bounds a reader checks; a negative
    // one, which no reader takes there, counts as none.
    read.KouhouItemCount = NoneIfNegative(in.ReadInt16("construction item count"));
    read.KouhouItemIds = ReadInt16Array(in, "construction items");
    for (int16_t& v : read.ExteriorSheetIds) v = in.ReadInt16("exterior sheet id");
    read.SpareInteger = in.ReadInt16("construction spare");
    read.DefaultSheetCount = NoneIfNegative(in.ReadInt16("default sheet count"));
    read.DefaultSheetTable.resize(ReadArrayHeader(in, kMinSheetEntryBytes, "default sheets"));
    for (DefaultSheetEntry& e : read.DefaultSheetTable) e = ReadSheetEntry(in);
    if (!in.ok()) return in.status();
    r = std::move(read);
    return {};
}

void WriteGrids(GridState& grid, ByteWriter& out) {
    const int16_t count = grid.GridTypeCount[0] < 0 ? int16_t{0} : grid.GridTypeCount[0];
    grid.GridTypes.resize(static_cast<size_t>(count) + 1);
    out.WriteInt16(count);
    out.WriteInt16(grid.CurGridType);
    for (const GridRecord& g : grid.GridTypes) WriteGrid(g, out);
}

platform::Status ReadGrids(GridState& grid, ByteReader& in) {
    const int16_t count = ReadBound(in, "grid type count");
    int16_t current = in.ReadInt16("current grid type");
    if (!CheckRoomFor(in, static_cast<size_t>(count) + 1, kMinGridBytes, "grid types")) return in.status();
    std::vector<GridRecord> types(static_cast<size_t>(count) + 1);
    for (GridRecord& g : types) g = ReadGrid(in);
    if (!in.ok()) return in.status();
    if (current >= count) current = 0;
    grid.GridTypes = std::move(types);
    grid.GridTypeCount = {count, count};
    grid.CurGridType = current;
    return {};
}

void WriteLayerHeads(const LayerHeadTable& heads, ByteWriter& out) {
    out.WriteInt16(kStoredLayerBound);
    for (const ElementLayerHead& h : heads) {
        out.WriteInt16(h.Head.value());
        out.WriteInt16(h.Count);
    }
}

platform::Status ReadLayerHeads(LayerHeadTable& heads, ByteReader& in) {
    const int16_t n = ReadBound(in, "layer head bound");
    if (!CheckRoomFor(in, static_cast<size_t>(n) + 1, 4, "layer heads")) return in.status();
    LayerHeadTable read = heads;
    for (int16_t i = 0; i <= n; ++i) {
        ElementLayerHead h;
        h.Head = ElementIndex{in.ReadInt16("layer head")};
        h.Count = in.ReadInt16("layer count");
        if (i < kLayerHeadCount) read[LayerIndex{i}] = h;
    }
    if (!in.ok()) return in.status();
    for (int16_t i = n; i < kLayerHeadCount; ++i) read[LayerIndex{i}] = ElementLayerHead{kNoElement, 0};
    heads = read;
    return {};
}

void WriteAreaTexts(const std::array<std::string, kAreaValueCount>& texts, ByteWriter& out) {
    out.WriteInt16(kStoredAreaBound);
    for (const std::string& t : texts) out.WriteText(t, "area text");
}

platform::Status ReadAreaTexts(std::array<std::string, kAreaValueCount>& texts, ByteReader& in) {
    const int16_t n = ReadBound(in, "area text bound");
    if (!CheckRoomFor(in, static_cast<size_t>(n) + 1, 2, "area texts")) return in.status();
    std::array<std::string, kAreaValueCount> read;
    read.fill("0");
    for (int i = 0; i <= n; ++i) {
        std::string t = in.ReadText("area text");
        if (i < kAreaValueCount) read[static_cast<size_t>(i)] = std::move(t);
    }
    if (!in.ok()) return in.status();
    texts = std::move(read);
    return {};
}

}  // namespace model
