#include "model/plan_file/bihin_blocks.h"

#include <string>

#include "model/plan.h"
#include "model/plan_file/plan_file_fields.h"

namespace model {

namespace {

// The smallest records in the file: every text empty, every array without elements.
constexpr size_t kLegacyItemBytes = 2 + 2 + 2 + 16 + 4 + 2;
constexpr size_t kLegacyKindBytes = 2 + 2 + 2 + 2 + 2;
constexpr size_t kKindBytes = 2 * 4 + 2 + 2;
constexpr size_t kBihinRecordBytes = 2 * 3 + 52;
constexpr int16_t kLastLegacyKind = kLegacyBihinKindCount - 1;

void WriteLegacyItem(platform::ByteWriter& out, const BihinLegacyItem& i) {
    out.WriteText(i.Name, "fixture name");
    out.WriteText(i.Symbol, "fixture symbol");
    out.WriteInt16(i.Code);
    out.WriteInt32(i.Left);
    out.WriteInt32(i.Top);
    out.WriteInt32(i.Right);
    out.WriteInt32(i.Bottom);
    out.WriteInt32(i.Uses);
    out.WriteInt16(i.Flags);
}

BihinLegacyItem ReadLegacyItem(platform::ByteReader& in) {
    BihinLegacyItem i;
    i.Name = in.ReadText("fixture name");
    i.Symbol = in.ReadText("fixture symbol");
    i.Code = in.ReadInt16("fixture code");
    i.Left = in.ReadInt32("fixture left");
    i.Top = in.ReadInt32("fixture top");
    i.Right = in.ReadInt32("fixture right");
    i.Bottom = in.ReadInt32("fixture bottom");
    i.Uses = in.ReadInt32("fixture uses");
    i.Flags = in.ReadInt16("fixture flags");
    return i;
}

void WriteKind(platform::ByteWriter& out, const BihinKind& k) {
    out.WriteText(k.Icon, "fixture kind icon");
    out.WriteText(k.Name, "fixture kind name");
    out.WriteText(k.Section, "fixture kind section");
    out.WriteText(k.Folder, "fixture kind folder");
    WriteInt16Array(out, k.Members);
    out.WriteInt16(k.MemberCount);
}

void SkipKind(platform::ByteReader& in) {
    in.ReadText("fixture kind icon");
    in.ReadText("fixture kind name");
    in.ReadText("fixture kind section");
    in.ReadText("fixture kind folder");
    ReadInt16Array(in, "fixture kind members");
    in.ReadInt16("fixture kind member count");
}

void WriteBihinRecord(platform::ByteWriter& out, const BihinRecord& r) {
    out.WriteText(r.Name, "fixture name");
    out.WriteText(r.Symbol, "fixture symbol");
    out.WriteText(r.Part, "fixture part");
    out.WriteInt16(r.Code);
    out.WriteInt32(r.Left);
    out.WriteInt32(r.Top);
    out.WriteInt32(r.Right);
    out.WriteInt32(r.Bottom);
    out.WriteInt32(r.Height);
    out.WriteInt16(r.Reserved1);
    out.WriteInt32(r.Uses);
    out.WriteInt16(r.Flags);
    out.WriteInt16(r.Kind);
    out.WriteInt16(r.Param1);
    out.WriteInt32(r.Param2);
    out.WriteInt32(r.Param3);
    out.WriteInt16(r.Param4);
    out.WriteInt32(r.Param5);
    out.WriteInt32(r.Reserved2);
}

BihinRecord ReadBihinRecord(platform::ByteReader& in) {
    BihinRecord r;
    r.Name = in.ReadText("fixture name");
    r.Symbol = in.ReadText("fixture symbol");
    r.Part = in.ReadText("fixture part");
    r.Code = in.ReadInt16("fixture code");
    r.Left = in.ReadInt32("fixture left");
    r.Top = in.ReadInt32("fixture top");
    r.Right = in.ReadInt32("fixture right");
    r.Bottom = in.ReadInt32("fixture bottom");
    r.Height = in.ReadInt32("fixture height");
    r.Reserved1 = in.ReadInt16("fixture reserved");
    r.Uses = in.ReadInt32("fixture uses");
    r.Flags = in.ReadInt16("fixture flags");
    r.Kind = in.ReadInt16("fixture kind");
    r.Param1 = in.ReadInt16("fixture parameter");
    r.Param2 = in.ReadInt32("fixture parameter");
    r.Param3 = in.ReadInt32("fixture parameter");
    r.Param4 = in.ReadInt16("fixture parameter");
    r.Param5 = in.ReadInt32("fixture parameter");
    r.Reserved2 = in.ReadInt32("fixture reserved");
    return r;
}

void AppendLegacyItem(BihinLegacyKind& kind, const BihinRecord& r) {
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
        kind.Items.assign(1, BihinLegacyItem{});
    }
    const BihinCatalog& c = plan.bihin;
    for (int16_t i = 0; i < c.BihinCount && static_cast<size_t>(i) < c.BihinTable.size(); ++i) {
        const BihinRecord& r = c.BihinTable[static_cast<size_t>(i)];
        if (r.Kind < 0 || r.Kind > kLastLegacyKind) continue;
        AppendLegacyItem(plan.bihinKinds.LegacyBihinKinds[static_cast<size_t>(r.Kind)], r);
    }
}

void WriteBihinKindTable(Plan& plan, platform::ByteWriter& out) {
    BuildLegacyBihinKinds(plan);
    for (const BihinLegacyKind& kind : plan.bihinKinds.LegacyBihinKinds) {
        out.WriteInt16(kind.Count);
        out.WriteText(kind.Icon, "fixture kind icon");
        out.WriteText(kind.Name, "fixture kind name");
        out.WriteText(kind.Section, "fixture kind section");
        WriteArrayHeader(out, kind.Items.size());
        for (const BihinLegacyItem& item : kind.Items) WriteLegacyItem(out, item);
    }
}

platform::Status ReadBihinKindTable(Plan& plan, platform::ByteReader& in) {
    std::array<BihinLegacyKind, kLegacyBihinKindCount> kinds;
    for (BihinLegacyKind& kind : kinds) {
        if (!CheckRoomFor(in, 1, kLegacyKindBytes, "fixture kind")) break;
        kind.Count = in.ReadInt16("fixture kind count");
        kind.Icon = in.ReadText("fixture kind icon");
        kind.Name = in.ReadText("fixture kind name");
        kind.Section = in.ReadText("fixture kind section");
        kind.Items.assign(ReadArrayHeader(in, kLegacyItemBytes, "fixture kind items"), BihinLegacyItem{});
        for (BihinLegacyItem& item : kind.Items) item = ReadLegacyItem(in);
    }
    if (!in.ok()) return in.status();
    plan.bihinKinds.LegacyBihinKinds = std::move(kinds);
    return {};
}

void WriteBihinBlock(const Plan& plan, platform::ByteWriter& out) {
    const BihinKindTables& k = plan.bihinKinds;
    out.WriteInt16(k.BihinKindCount);
    for (int i = 0; i <= k.BihinKindCount; ++i) {
        const size_t at = static_cast<size_t>(i);
        WriteKind(out, at < k.BihinKinds.size() ? k.BihinKinds[at] : BihinKind{});
    }
    const BihinCatalog& c = plan.bihin;
    out.WriteInt16(c.BihinCount);
    out.WriteInt16(c.BihinCapacity);
    out.WriteInt16(c.BihinFreeHead);
    for (int i = 0; i <= c.BihinCapacity; ++i) {
        const size_t at = static_cast<size_t>(i);
        WriteBihinRecord(out, at < c.BihinTable.size() ? c.BihinTable[at] : BihinRecord{});
    }
}

platform::Status ReadBihinBlock(Plan& plan, platform::ByteReader& in) {
    const int16_t kinds = in.ReadInt16("fixture kind count");
    if (in.ok() && kinds < 0) in.Fail("fixture kind count", "negative count " + std::to_string(kinds));
    if (in.ok() && CheckRoomFor(in, static_cast<size_t>(kinds) + 1, kKindBytes, "fixture kinds")) {
        for (int i = 0; i <= kinds && in.ok(); ++i) SkipKind(in);
    }
    BihinCatalog c;
    c.BihinCount = in.ReadInt16("fixture count");
    c.BihinCapacity = in.ReadInt16("fixture capacity");
    c.BihinFreeHead = in.ReadInt16("fixture free head");
    if (in.ok() && (c.BihinCapacity < 0 || c.BihinCount < 0 || c.BihinCount > c.BihinCapacity + 1 ||
                    c.BihinFreeHead < -1 || c.BihinFreeHead > c.BihinCapacity))
        in.Fail("fixture table", "count " + std::to_string(c.BihinCount) + ", capacity " +
                                     std::to_string(c.BihinCapacity) + " do not fit");
    if (!CheckRoomFor(in, static_cast<size_t>(c.BihinCapacity) + 1, kBihinRecordBytes, "fixture table"))
        return in.status();
    c.BihinTable.assign(static_cast<size_t>(c.BihinCapacity) + 1, BihinRecord{});
    for (BihinRecord& r : c.BihinTable) r = ReadBihinRecord(in);
    if (!in.ok()) return in.status();
    plan.bihin = std::move(c);
    return {};
}

}  // namespace model
