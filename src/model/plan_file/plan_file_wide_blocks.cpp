/*
 * Turns the plan-wide records into block payloads and back. Most records are described by a
 * RecordFields list, which serves both the writer and the reader of a form, while layer heads and
 * area texts use plain loops. For the grid, layer and area tables the number in front is read
 * first and used to test that the remaining bytes can hold the entries. A reader fills a local
 * value, checks the stream's status, and only then assigns to the caller's record.
 */
#include "model/plan_file/plan_file_wide_blocks.h"

#include <span>
#include <string>
#include <vector>

#include "model/plan_file/plan_file_fields.h"
#include "model/plan_file/record_fields.h"

namespace model {

using platform::ByteReader;
using platform::ByteWriter;

// The property record as the older forms stored it: the first 14 texts; the base form stops after the
// first spare Integer, the oldest has every field of today's.
struct BukkenBaseLayout {};
// Both structs are empty and serve only as template arguments that pick a field list; the data
// itself is still a BukkenRecord.
struct BukkenOldestLayout {};

namespace {

using BukkenR = BukkenRecord;
// clang-format off
constexpr std::tuple kBukkenValues{
    Field{&BukkenR::Koubai, "property value"},
    Field{&BukkenR::NokiNode, "property value"},
    Field{&BukkenR::Noki3, "property value"},
    Field{&BukkenR::Noki2, "property value"},
    Field{&BukkenR::Noki1, "property value"},
    Field{&BukkenR::Kiso, "property value"},
    Field{&BukkenR::SpareSingle, "property value"},
    Field{&BukkenR::Gaibu, "exterior sheet name"},
    Field{&BukkenR::TateguOption, "fitting option"},
    Field{&BukkenR::SpareInteger1, "property spare"},
};
// Kept apart from kBukkenValues because the base form ends before these three.
constexpr std::tuple kBukkenLastValues{
    Field{&BukkenR::DouHeight, "property value"},
    Field{&BukkenR::DouSasi, "property value"},
    Field{&BukkenR::SpareInteger2, "property value"},
};
// Covers Texts 0 to 13 only, so reading an older form does not touch Texts 14 and 15.
constexpr std::tuple kBukkenOldTexts{FieldAs<LeadingTexts<14>>(&BukkenR::Texts, "property text")};

}  // namespace

template <>
struct RecordFields<BukkenRecord> {
    static constexpr auto kFields =
        std::tuple_cat(std::tuple{Field{&BukkenR::Texts, "property text"}}, kBukkenValues, kBukkenLastValues);
};

template <>
struct RecordFields<BukkenBaseLayout> {
    static constexpr auto kFields = std::tuple_cat(kBukkenOldTexts, kBukkenValues);
};

template <>
struct RecordFields<BukkenOldestLayout> {
    static constexpr auto kFields = std::tuple_cat(kBukkenOldTexts, kBukkenValues, kBukkenLastValues);
};

template <>
struct RecordFields<DefaultSheetEntry> {
    using R = DefaultSheetEntry;
    static constexpr std::tuple kFields{
        Field{&R::EntryType, "default sheet type"},
        Field{&R::Id, "default sheet id"},
        Field{&R::SheetID, "default sheet sheet"},
        Field{&R::Name, "default sheet name"},
        Field{&R::SheetName, "default sheet sheet name"},
    };
};

template <>
struct RecordFields<KouhouRecord> {
    using R = KouhouRecord;
    static constexpr std::tuple kFields{
        Field{&R::KouhouSetName, "construction set name"},
        Field{&R::KouhouMethod, "construction method"},
        Field{&R::KouhouItemCount, "construction item count"},
        Field{&R::KouhouItemIds, "construction items"},
        Field{&R::KouhouSheetIds, "exterior sheet id"},
        Field{&R::DefaultSheetCount, "default sheet count"},
        Field{&R::DefaultSheetTable, "default sheets"},
    };
};

template <>
struct RecordFields<GridRecord> {
    using R = GridRecord;
    static constexpr std::tuple kFields{
        Field{&R::BaseSize, "grid module"},
        Field{&R::DivCount, "grid division count"},
        Field{&R::Divisors, "grid divisors"},
        Field{&R::OriginCount, "grid origin count"},
        Field{&R::Origins, "grid origins"},
        Field{&R::CurDiv, "grid current division"},
        Field{&R::CurOrigin, "grid current origin"},
    };
};
// clang-format on

// The smallest stored records: texts empty, arrays without elements.
static_assert(kRecordMinBytes<BukkenRecord> == 16 * 2 + 7 * 4 + 9 * 2 + 6 * 2);
// This comes to 80 bytes against 90 for the current form: two texts (4 bytes) and the three last
// values (6 bytes) are absent.
static_assert(kRecordMinBytes<BukkenBaseLayout> == 14 * 2 + 7 * 4 + 9 * 2 + 3 * 2);
static_assert(kRecordMinBytes<DefaultSheetEntry> == 2 * 3 + 2 * 2);
static_assert(kRecordMinBytes<KouhouRecord> == 2 + 2 + 2 + 2 + 8 * 2 + 2 + 2 + 2);
static_assert(kRecordMinBytes<GridRecord> == 2 + 2 + 2 + 2 + 2 + 2 + 2);

namespace {

// The file stores the highest index, not the number of entries, so a reader takes bound + 1
// entries.
constexpr int16_t kStoredLayerBound = kLayerHeadCount - 1;
constexpr int16_t kStoredAreaBound = kAreaValueCount - 1;

int16_t NoneIfNegative(int16_t n) {
    return n < 0 ? int16_t{0} : n;
}

// A negative bound fails the reader, but only when the read itself worked, so an earlier error is
// not replaced. The value is returned even then; the refusal shows in the reader's status.
int16_t ReadBound(ByteReader& in, std::string_view field) {
    const int16_t n = in.ReadInt16(field);
    if (in.ok() && n < 0) in.Fail(field, "negative bound " + std::to_string(n));
    return n;
}

}  // namespace

void WriteBukkenBase(const BukkenRecord& r, ByteWriter& writer) {
    FieldPacker out(writer);
    WriteRecordFields<BukkenBaseLayout>(out, r);
}

platform::Status ReadBukkenBase(BukkenRecord& r, ByteReader& reader) {
    // Starts from the caller's record because the base layout lacks Texts 14 and 15, which must
    // survive the assignment at the end.
    BukkenRecord read = r;
    FieldCursor in(reader);
    ReadRecordFields<BukkenBaseLayout>(in, read);
    if (platform::Status s = in.Finish(); !s) return s;
    // These are not in the payload; without the reset they would keep the values of the caller's
    // old record.
    read.DouHeight = 0;
    read.DouSasi = 0;
    read.SpareInteger2 = 0;
    r = std::move(read);
    return {};
}

platform::Status ReadBukkenOldest(BukkenRecord& r, ByteReader& reader) {
    BukkenRecord read = r;
    FieldCursor in(reader);
    ReadRecordFields<BukkenOldestLayout>(in, read);
    if (platform::Status s = in.Finish(); !s) return s;
    r = std::move(read);
    return {};
}

void WriteBukken(const BukkenRecord& r, ByteWriter& writer) {
    FieldPacker out(writer);
    WriteRecordFields(out, r);
}

platform::Status ReadBukken(BukkenRecord& r, ByteReader& reader) {
    // Can begin with a fresh record: the texts and values that the base form lacks all come from
    // this payload.
    BukkenRecord read;
    FieldCursor in(reader);
    ReadRecordFields(in, read);
    if (platform::Status s = in.Finish(); !s) return s;
    r = std::move(read);
    return {};
}

void WriteKouhou(const KouhouRecord& r, ByteWriter& writer) {
    FieldPacker out(writer);
    // The record's two counts go in front of it as the bounds a reader checks.
    out.WriteInt16(r.KouhouItemCount);
    out.WriteInt16(r.DefaultSheetCount);
    WriteRecordFields(out, r);
}

platform::Status ReadKouhou(KouhouRecord& r, ByteReader& reader) {
    // The leading counts size the arrays before the record is read; the record's own array fields
    // then carry the sizes that hold.
    ReadBound(reader, "construction item count");
    // Both results are dropped: the two calls step over the leading numbers and refuse a negative
    // one.
    ReadBound(reader, "default sheet count");
    if (!reader.ok()) return reader.status();
    KouhouRecord read;
    FieldCursor in(reader);
    ReadRecordFields(in, read);
    if (platform::Status s = in.Finish(); !s) return s;
    // A negative count, which no reader takes in front of the record, counts as none.
    read.KouhouItemCount = NoneIfNegative(read.KouhouItemCount);
    read.DefaultSheetCount = NoneIfNegative(read.DefaultSheetCount);
    r = std::move(read);
    return {};
}

void WriteGrids(GridState& grid, ByteWriter& writer) {
    const int16_t count = grid.GridTypeCount[0] < 0 ? int16_t{0} : grid.GridTypeCount[0];
    // Slots 0 to count are stored, so a count of 3 gives four records. The resize drops surplus
    // records or appends default ones in the caller's grid, which keeps the loop below in step
    // with the count written.
    grid.GridTypes.resize(static_cast<size_t>(count) + 1);
    FieldPacker out(writer);
    out.WriteInt16(count);
    out.WriteInt16(grid.CurGridType);
    for (const GridRecord& g : grid.GridTypes) WriteRecordFields(out, g);
}

platform::Status ReadGrids(GridState& grid, ByteReader& reader) {
    const int16_t count = ReadBound(reader, "grid type count");
    int16_t current = reader.ReadInt16("current grid type");
    // Tested before the vector is made, so a damaged count cannot cause a large allocation: a
    // count of 10 needs room for 11 records of at least 14 bytes, 154 in all.
    if (!CheckRoomFor(reader, static_cast<size_t>(count) + 1, kRecordMinBytes<GridRecord>, "grid types"))
        return reader.status();
    std::vector<GridRecord> types(static_cast<size_t>(count) + 1);
    FieldCursor in(reader);
    ReadRecordRun(in, std::span<GridRecord>(types));
    if (platform::Status s = in.Finish(); !s) return s;
    // With a count of 3, a current type of 2 is kept and 3 becomes 0, although a fourth record was
    // read.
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
        // Entries past the end of the table are still read and then dropped, which keeps the
        // reader in step when the file holds a larger table.
        if (i < kLayerHeadCount) read[LayerIndex{i}] = h;
    }
    if (!in.ok()) return in.status();
    // Starts at n, so the entry just read there is cleared as well: a bound of 3 reads four pairs
    // and keeps entries 0, 1 and 2.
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
    // Entries the file does not reach keep this value: a bound of 2 fills entries 0 to 2 and
    // leaves the rest.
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
