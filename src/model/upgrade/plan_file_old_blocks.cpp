/*
 * Reads superseded block layouts of plan files and turns them into the current tables. A field
 * list per old layout drives the reading; ReadConvertedPool then takes a pool through header, old
 * records, error check and conversion, and assigns the result last. The layer heads and the
 * texture marks have readers of their own that likewise hold back their result until the input has
 * proved good. A new old layout needs a field list, a size in the static_assert and, where the
 * records differ, a conversion.
 */
#include "model/upgrade/plan_file_old_blocks.h"

#include <array>
#include <span>
#include <string>
#include <vector>

#include "model/plan.h"
#include "model/plan_file/plan_file_fields.h"
#include "model/plan_file/record_fields.h"
#include "model/textures/texture_marks.h"

namespace model {

using platform::ByteReader;
using platform::Status;

namespace {

// The fields an old fitting record shares with the current one, around the bytes it alone kept.
struct OldTategu {
    ElementIndex Owner;
    int16_t Type = 0;
    int16_t Maisu = 0;
    int16_t Width = 0;
    int16_t Kinzoku = 0;
    int16_t Flags = 0;
    std::string Texture;
    int16_t PairPart = 0;
    int32_t Uwaba = 0;
    // Read only so that the fields after it come from the right bytes; FromOldTategu does not
    // carry it over.
    std::array<uint8_t, 4> Unused{};
    int16_t SheetID = 0;
    int16_t Height = 0;
    int16_t HasSheet = 0;
    int16_t UnusedLast = 0;
};

struct OldBihin {
    ElementIndex Owner;
    int16_t Sheet = 0;
    int16_t HasSheet = 0;
};

struct OldKabe {
    ElementIndex Owner;
    int16_t Type = 0;
    int32_t Height = 0;
    std::array<uint8_t, 12> Unused{};  // only in the second old form
    int16_t Sheet = 0;
    int16_t HasSheet = 0;
};

// Layouts of the old forms whose record the current one or another old form also describes.
struct OldKabe2Layout {};
// RecordFields can be specialised only once for a type, so a second layout of the same struct
// needs an empty type as its key. The key selects the field list, while R in that list names the
// struct that is filled.
struct OldNokiBaseLayout {};

}  // namespace

// clang-format off
template <>
struct RecordFields<OldTategu> {
    using R = OldTategu;
    // The order here is the order of the stored bytes, so entries must not be moved or dropped,
    // not even the unused ones. With an empty text, which counts 2 bytes, the record takes 32
    // bytes.
    static constexpr std::tuple kFields{
        Field{&R::Owner, "old fitting field"},
        Field{&R::Type, "old fitting field"},
        Field{&R::Maisu, "old fitting field"},
        Field{&R::Width, "old fitting field"},
        Field{&R::Kinzoku, "old fitting field"},
        Field{&R::Flags, "old fitting field"},
        Field{&R::Texture, "old fitting text"},
        Field{&R::PairPart, "old fitting field"},
        Field{&R::Uwaba, "old fitting field"},
        Field{&R::Unused, "old fitting field"},
        Field{&R::SheetID, "old fitting sheet"},
        Field{&R::Height, "old fitting height"},
        Field{&R::HasSheet, "old fitting has sheet"},
        Field{&R::UnusedLast, "old fitting field"},
    };
};

template <>
struct RecordFields<OldBihin> {
    using R = OldBihin;
    static constexpr std::tuple kFields{
        Field{&R::Owner, "old fixture owner"},
        Field{&R::Sheet, "old fixture sheet"},
        Field{&R::HasSheet, "old fixture has sheet"},
    };
};

template <>
struct RecordFields<OldKabe> {
    using R = OldKabe;
    // Unused is left out because this form does not store it; it stays zero in the struct. The
    // sizes are 2 + 2 + 4 + 2 + 2 = 12 bytes.
    static constexpr std::tuple kFields{
        Field{&R::Owner, "old wall owner"},
        Field{&R::Type, "old wall type"},
        Field{&R::Height, "old wall height"},
        Field{&R::Sheet, "old wall sheet"},
        Field{&R::HasSheet, "old wall has sheet"},
    };
};

template <>
struct RecordFields<OldKabe2Layout> {
    using R = OldKabe;
    // Fills the same struct as the 12-byte form, with the 12 unused bytes between height and
    // sheet: 2 + 2 + 4 + 12 + 2 + 2 = 24.
    static constexpr std::tuple kFields{
        Field{&R::Owner, "old wall owner"},
        Field{&R::Type, "old wall type"},
        Field{&R::Height, "old wall height"},
        Field{&R::Unused, "old wall fields"},
        Field{&R::Sheet, "old wall sheet"},
        Field{&R::HasSheet, "old wall has sheet"},
    };
};

template <>
struct RecordFields<OldNokiBaseLayout> {
    using R = NokiBaseRecord;
    // Reads straight into the current record. A field of that record not listed here keeps its
    // default, so no converting step is needed afterwards.
    static constexpr std::tuple kFields{
        Field{&R::Owner, "old eaves owner"},
        Field{&R::NokiHeight, "old eaves height"},
        Field{&R::NokiKoubai, "old eaves pitch"},
        Field{&R::NokiNode, "old eaves overhang"},
    };
};

template <>
struct RecordFields<OldTextureMark> {
    using R = OldTextureMark;
    // Unused has to stay in the list: without it the offsets, texel sizes, fit mode and flags
    // would be read from the wrong bytes.
    static constexpr std::tuple kFields{
        Field{&R::InUse, "old texture mark"},
        Field{&R::Source, "old texture mark"},
        Field{&R::Serial, "old texture mark"},
        Field{&R::Kind, "old texture mark"},
        Field{&R::Plane, "old texture mark"},
        Field{&R::Texture, "old texture mark"},
        Field{&R::Unused, "old texture mark"},
        Field{&R::OffsetU, "old texture mark"},
        Field{&R::OffsetV, "old texture mark"},
        Field{&R::TexelSizeU, "old texture mark"},
        Field{&R::TexelSizeV, "old texture mark"},
        Field{&R::FitMode, "old texture mark"},
        Field{&R::Flags, "old texture mark"},
    };
};

// clang-format on

static_assert(kRecordMinBytes<OldTategu> == 32 && kRecordMinBytes<OldBihin> == 6 &&
              kRecordMinBytes<OldKabe> == 12 && kRecordMinBytes<OldKabe2Layout> == 24 &&
              kRecordMinBytes<OldNokiBaseLayout> == 14 && kRecordMinBytes<OldTextureMark> == 32);

namespace {

// Copies field by field, so a TateguRecord field that the old form lacks keeps its default.
TateguRecord FromOldTategu(const OldTategu& o) {
    TateguRecord r;
    r.Owner = o.Owner;
    r.Type = o.Type;
    r.Maisu = o.Maisu;
    r.Width = o.Width;
    r.Kinzoku = o.Kinzoku;
    r.Flags = o.Flags;
    r.Texture = o.Texture;
    r.PairPart = o.PairPart;
    r.Uwaba = o.Uwaba;
    r.SheetID = o.SheetID;
    r.Height = o.Height;
    r.HasSheet = o.HasSheet;
    return r;
}

KabeRecord FromOldKabe(const OldKabe& o) {
    KabeRecord r;
    r.Owner = o.Owner;
    r.Type = o.Type;
    r.Height = o.Height;
    // The old wall has a single height: 2400 in the file gives 2400 in both Height and Height2.
    r.Height2 = o.Height;
    r.Sheet = o.Sheet;
    r.HasSheet = o.HasSheet;
    return r;
}

// Which old records carry over: most blocks take the records handed out, the eaves bases one more.
enum class Carried { BelowCount, UpToCount };

// The old pool header and its records by the old layout; empty after a failure, which the reader then
// holds.
template <typename Layout, typename Old>
std::vector<Old> ReadOldPool(FieldCursor& in, PoolHeader& h, std::string_view table) {
    h = ReadPoolHeader(in, kRecordMinBytes<Layout>, table);
    // Stops before the header's capacity is used to size the vector.
    if (!in.ok()) return {};
    // A pool stores one record more than its capacity: capacity 3 means four records, indexes 0 to
    // 3. With capacity 0 no record is read, yet the vector still gets its one default entry.
    std::vector<Old> old(static_cast<size_t>(h.Capacity) + 1);
    if (h.Capacity != 0) ReadRecordRun<Layout>(in, std::span<Old>(old));
    return old;
}

// Layout picks the stored field list, Old is the struct it fills, Record is the current type, and
// convert maps one Old to one Record. Layout and Old differ only where a struct has more than one
// layout.
template <typename Layout, typename Old, typename Record, typename Convert>
Status ReadConvertedPool(ByteReader& reader, RecordPool<Record>& pool, std::string_view table,
                         Carried carried, Convert convert) {
    FieldCursor in(reader);
    PoolHeader h;
    std::vector<Old> old = ReadOldPool<Layout, Old>(in, h, table);
    // Has to come before the conversion: after a failure the vector is empty and the loop below
    // would index past it.
    if (Status s = in.Finish(); !s) return s;
    // Same length as the old run; entries beyond the last one carried over stay default records.
    std::vector<Record> records(old.size());
    // With Count 5, BelowCount converts records 0 to 4 and UpToCount 0 to 5. With Count 0 the
    // first converts none and the second still converts record 0. Index Count exists as long as
    // Count does not exceed Capacity, thanks to the extra entry.
    const int last = carried == Carried::UpToCount ? h.Count : h.Count - 1;
    for (int i = 0; i <= last; ++i) records[static_cast<size_t>(i)] = convert(old[static_cast<size_t>(i)]);
    // The stored header is taken over unchanged, so record indexes keep their meaning and records
    // must not be compacted or reordered here.
    pool.Header = h;
    pool.Records = std::move(records);
    return {};
}

}  // namespace

Status ReadOldLayerHeads(LayerHeadTable& heads, ByteReader& in) {
    // Works on a copy that starts from the present heads, so a read that fails halfway changes
    // nothing and the last entry keeps the value it had.
    LayerHeadTable read = heads;
    for (int16_t i = 0; i < kLayerHeadCount; ++i) {
        const ElementIndex head{in.ReadInt16("old layer head")};
        const int16_t count = in.ReadInt16("old layer count");
        // The last pair is still read, which leaves the stream at the end of the block, but its
        // values are dropped.
        if (i < kLayerHeadCount - 1) read[LayerIndex{i}] = ElementLayerHead{head, count};
    }
    if (!in.ok()) return in.status();
    heads = read;
    return {};
}

Status ReadOldTateguBlock(RecordPool<TateguRecord>& pool, ByteReader& in) {
    return ReadConvertedPool<OldTategu, OldTategu>(in, pool, "old fittings", Carried::BelowCount,
                                                   FromOldTategu);
}

Status ReadOldBihinBlock(RecordPool<BihinPlaceRecord>& pool, ByteReader& in) {
    return ReadConvertedPool<OldBihin, OldBihin>(in, pool, "old fixtures", Carried::BelowCount,
                                                 [](const OldBihin& o) {
                                                     BihinPlaceRecord r;
                                                     r.Owner = o.Owner;
                                                     // Only the sheet field changes its name; the two
                                                     // others map one to one.
                                                     r.SheetId = o.Sheet;
                                                     r.HasSheet = o.HasSheet;
                                                     return r;
                                                 });
}

Status ReadOldKabeBlock(RecordPool<KabeRecord>& pool, ByteReader& in) {
    return ReadConvertedPool<OldKabe, OldKabe>(in, pool, "old walls", Carried::BelowCount, FromOldKabe);
}

Status ReadOldKabe2Block(RecordPool<KabeRecord>& pool, ByteReader& in) {
    // The layout key changes how the bytes are read, not what is filled, so both wall forms share
    // FromOldKabe.
    return ReadConvertedPool<OldKabe2Layout, OldKabe>(in, pool, "old walls", Carried::BelowCount,
                                                      FromOldKabe);
}

Status ReadOldNokiBaseBlock(RecordPool<NokiBaseRecord>& pool, ByteReader& in) {
    // The layout already fills the current record type, so the conversion hands it through as it
    // is.
    return ReadConvertedPool<OldNokiBaseLayout, NokiBaseRecord>(
        in, pool, "old eaves bases", Carried::UpToCount, [](const NokiBaseRecord& o) { return o; });
}

// Only the count and the capacity of the header are used, as for the current marks.
Status ReadOldTextureMarks(Plan& plan, ByteReader& reader) {
    FieldCursor in(reader);
    const int16_t count = in.ReadInt16("old texture mark count");
    const int16_t capacity = in.ReadInt16("old texture mark capacity");
    // Read only to move past it; the value is dropped.
    in.ReadInt16("old texture mark free head");
    // The values are judged only if they were really read, so an earlier read error is not
    // replaced by this message.
    if (in.ok() && (capacity < 0 || count < 0 || count > capacity))
        in.Fail("old texture marks", "count " + std::to_string(count) + " and capacity " +
                                         std::to_string(capacity) + " do not fit");
    std::vector<OldTextureMark> old;
    // The room for all records is checked before the vector grows, so a damaged capacity is
    // reported instead of allocated. Capacity 10 asks for 11 records of at least 32 bytes, 352 in
    // all. Capacity 0 skips the check, since no record is read.
    if (in.ok() && (capacity == 0 || CheckRoomFor(in, static_cast<size_t>(capacity) + 1,
                                                  kRecordMinBytes<OldTextureMark>, "old texture marks"))) {
        old.resize(static_cast<size_t>(capacity) + 1);
        if (capacity != 0) ReadRecordRun(in, std::span<OldTextureMark>(old));
    }
    if (Status s = in.Finish(); !s) return s;
    // The plan is touched first here, after the errors are ruled out. The vector holds capacity +
    // 1 marks, so the count is passed along with it.
    LoadOldTextureMarks(plan, old, count);
    return {};
}

}  // namespace model
