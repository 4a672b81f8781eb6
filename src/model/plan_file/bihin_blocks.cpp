/*
 * Writes and reads the two fixture blocks of the plan file. The RecordFields lists name the fields
 * of each record type and give each a label, and WriteRecordFields and ReadRecordFields work from
 * them. The older block is derived: it is rebuilt from the plan's fixture table just before it is
 * written. Both readers fill local objects and move them into the plan only after Finish reports
 * success, so a failed read changes nothing there.
 */
#include "model/plan_file/bihin_blocks.h"

#include <span>
#include <string>

#include "model/plan.h"
#include "model/plan_file/plan_file_fields.h"
#include "model/plan_file/record_fields.h"

namespace model {

// clang-format off
template <>
struct RecordFields<BihinLegacyItem> {
    using R = BihinLegacyItem;
    static constexpr std::tuple kFields{
        Field{&R::Name, "fixture name"},
        Field{&R::Symbol, "fixture symbol"},
        Field{&R::Code, "fixture code"},
        Field{&R::Left, "fixture left"},
        Field{&R::Top, "fixture top"},
        Field{&R::Right, "fixture right"},
        Field{&R::Bottom, "fixture bottom"},
        Field{&R::Uses, "fixture uses"},
        Field{&R::Flags, "fixture flags"},
    };
};

template <>
struct RecordFields<BihinLegacyKind> {
    using R = BihinLegacyKind;
    static constexpr std::tuple kFields{
        Field{&R::Count, "fixture kind count"},
        Field{&R::Icon, "fixture kind icon"},
        Field{&R::Name, "fixture kind name"},
        Field{&R::Section, "fixture kind section"},
        Field{&R::Items, "fixture kind items"},
    };
};

template <>
struct RecordFields<BihinKind> {
    using R = BihinKind;
    // MemberCount comes after Members here, while the legacy kind has its Count before everything
    // else; the two layouts are not interchangeable.
    static constexpr std::tuple kFields{
        Field{&R::Icon, "fixture kind icon"},
        Field{&R::Name, "fixture kind name"},
        Field{&R::Section, "fixture kind section"},
        Field{&R::Folder, "fixture kind folder"},
        Field{&R::Members, "fixture kind members"},
        Field{&R::MemberCount, "fixture kind member count"},
    };
};

template <>
struct RecordFields<BihinRecord> {
    using R = BihinRecord;
    static constexpr std::tuple kFields{
        Field{&R::Name, "fixture name"},
        Field{&R::Symbol, "fixture symbol"},
        Field{&R::Part, "fixture part"},
        Field{&R::Code, "fixture code"},
        Field{&R::Left, "fixture left"},
        Field{&R::Top, "fixture top"},
        Field{&R::Right, "fixture right"},
        Field{&R::Bottom, "fixture bottom"},
        Field{&R::Height, "fixture height"},
        Field{&R::Reserved1, "fixture reserved"},
        Field{&R::Uses, "fixture uses"},
        Field{&R::Flags, "fixture flags"},
        Field{&R::Kind, "fixture kind"},
        Field{&R::Param1, "fixture parameter"},
        Field{&R::Param2, "fixture parameter"},
        Field{&R::Param3, "fixture parameter"},
        Field{&R::Param4, "fixture parameter"},
        Field{&R::Param5, "fixture parameter"},
        Field{&R::Reserved2, "fixture reserved"},
    };
};
// clang-format on

// The smallest records in the file: every text empty, every array without elements.
static_assert(kRecordMinBytes<BihinLegacyItem> == 2 + 2 + 2 + 16 + 4 + 2);
// Count, three empty texts and an empty item array take two bytes each, 10 in all.
// ReadBihinKindTable asks for this much room before each kind.
static_assert(kRecordMinBytes<BihinLegacyKind> == 2 + 2 + 2 + 2 + 2);
static_assert(kRecordMinBytes<BihinKind> == 2 * 4 + 2 + 2);
static_assert(kRecordMinBytes<BihinRecord> == 2 * 3 + 52);

namespace {

constexpr int16_t kLastLegacyKind = kLegacyBihinKindCount - 1;

void AppendLegacyItem(BihinLegacyKind& kind, const BihinRecord& r) {
    // True at counts 0, 4, 8 and so on: the size becomes 5, 9, 13, which is room for four more
    // items and one spare entry at the end. The item at Count therefore exists at each call.
    if (kind.Count % 4 == 0) kind.Items.resize(static_cast<size_t>(kind.Count) + 5);
    BihinLegacyItem& item = kind.Items[static_cast<size_t>(kind.Count)];
    item.Name = r.Name;
    item.Symbol = r.Symbol;
    item.Left = r.Left;
    item.Top = r.Top;
    item.Right = r.Right;
    item.Bottom = r.Bottom;
    item.Uses = r.Uses;
    item.Flags = r.Flags;
    ++kind.Count;
}

}  // namespace

void BuildLegacyBihinKinds(Plan& plan) {
    for (BihinLegacyKind& kind : plan.bihinKinds.LegacyBihinKinds) {
        kind.Count = 0;
        // One blank item remains in a kind without fixtures, as in a fresh BihinLegacyKind. Icon,
        // Name and Section are left as they are.
        kind.Items.assign(1, BihinLegacyItem{});
    }
    const BihinCatalog& c = plan.bihin;
    for (int16_t i = 0; i < c.BihinCount && static_cast<size_t>(i) < c.BihinTable.size(); ++i) {
        const BihinRecord& r = c.BihinTable[static_cast<size_t>(i)];
        // A fixture of kind 13 or above, or of a negative kind, has no place in this table and
        // goes only into the newer block.
        if (r.Kind < 0 || r.Kind > kLastLegacyKind) continue;
        AppendLegacyItem(plan.bihinKinds.LegacyBihinKinds[static_cast<size_t>(r.Kind)], r);
    }
}

void WriteBihinKindTable(Plan& plan, platform::ByteWriter& writer) {
    BuildLegacyBihinKinds(plan);
    FieldPacker out(writer);
    // No count goes in front: the reader expects exactly kLegacyBihinKindCount kinds.
    for (const BihinLegacyKind& kind : plan.bihinKinds.LegacyBihinKinds) WriteRecordFields(out, kind);
}

platform::Status ReadBihinKindTable(Plan& plan, platform::ByteReader& reader) {
    std::array<BihinLegacyKind, kLegacyBihinKindCount> kinds;
    FieldCursor in(reader);
    for (BihinLegacyKind& kind : kinds) {
        if (!CheckRoomFor(in, 1, kRecordMinBytes<BihinLegacyKind>, "fixture kind")) break;
        ReadRecordFields(in, kind);
    }
    if (platform::Status s = in.Finish(); !s) return s;
    plan.bihinKinds.LegacyBihinKinds = std::move(kinds);
    return {};
}

void WriteBihinBlock(const Plan& plan, platform::ByteWriter& writer) {
    FieldPacker out(writer);
    const BihinKindTables& k = plan.bihinKinds;
    out.WriteInt16(k.BihinKindCount);
    // Runs up to and including the count, so a count of 3 writes 4 records, the last the spare
    // one. The counter is an int because an int16_t could not pass a count of 32767.
    for (int i = 0; i <= k.BihinKindCount; ++i) {
        const size_t at = static_cast<size_t>(i);
        // A blank record fills in where the vector is shorter, since the reader expects count + 1
        // records whatever the vector held.
        WriteRecordFields(out, at < k.BihinKinds.size() ? k.BihinKinds[at] : BihinKind{});
    }
    const BihinCatalog& c = plan.bihin;
    out.WriteInt16(c.BihinCount);
    out.WriteInt16(c.BihinCapacity);
    out.WriteInt16(c.BihinFreeHead);
    for (int i = 0; i <= c.BihinCapacity; ++i) {
        const size_t at = static_cast<size_t>(i);
        WriteRecordFields(out, at < c.BihinTable.size() ? c.BihinTable[at] : BihinRecord{});
    }
}

platform::Status ReadBihinBlock(Plan& plan, platform::ByteReader& reader) {
    FieldCursor in(reader);
    const int16_t kinds = in.ReadInt16("fixture kind count");
    // Rejected before the cast to size_t below, which would turn a negative number into a huge
    // one.
    if (in.ok() && kinds < 0) in.Fail("fixture kind count", "negative count " + std::to_string(kinds));
    if (in.ok() &&
        CheckRoomFor(in, static_cast<size_t>(kinds) + 1, kRecordMinBytes<BihinKind>, "fixture kinds")) {
        // Read past: the kinds come from the installed catalogue.
        BihinKind skipped;
        for (int i = 0; i <= kinds && in.ok(); ++i) ReadRecordFields(in, skipped);
    }
    BihinCatalog c;
    c.BihinCount = in.ReadInt16("fixture count");
    c.BihinCapacity = in.ReadInt16("fixture capacity");
    c.BihinFreeHead = in.ReadInt16("fixture free head");
    // Slots run from 0 to the capacity: a capacity of 4 means 5 records, a count of 0 to 5 and a
    // free head of -1 to 4.
    if (in.ok() && (c.BihinCapacity < 0 || c.BihinCount < 0 || c.BihinCount > c.BihinCapacity + 1 ||
                    c.BihinFreeHead < -1 || c.BihinFreeHead > c.BihinCapacity))
        in.Fail("fixture table", "count " + std::to_string(c.BihinCount) + ", capacity " +
                                     std::to_string(c.BihinCapacity) + " do not fit");
    // Comes before the allocation, so that a capacity the remaining bytes cannot hold allocates no
    // table: a capacity of 99 asks for at least 100 * 58 = 5800 bytes.
    if (CheckRoomFor(in, static_cast<size_t>(c.BihinCapacity) + 1, kRecordMinBytes<BihinRecord>,
                     "fixture table")) {
        c.BihinTable.assign(static_cast<size_t>(c.BihinCapacity) + 1, BihinRecord{});
        ReadRecordRun(in, std::span<BihinRecord>(c.BihinTable));
    }
    if (platform::Status s = in.Finish(); !s) return s;
    plan.bihin = std::move(c);
    return {};
}

}  // namespace model
