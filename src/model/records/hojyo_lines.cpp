#include "model/records/hojyo_lines.h"

#include <string>
#include <vector>

#include "model/plan.h"

namespace model {

namespace {

// A record without its label.
constexpr size_t kHojyoRecordBytes = 26;
constexpr int16_t kHojyoSelectedBit = 2;

void WriteRecord(const HojyoLineRecord& r, platform::ByteWriter& out) {
    out.WriteInt16(r.Flags);
    out.WriteInt32(r.X1);
    out.WriteInt32(r.Y1);
    out.WriteInt32(r.X2);
    out.WriteInt32(r.Y2);
    out.WriteText(r.Label, "auxiliary line label");
    out.WriteInt16(r.TypeOrNextFree);
    out.WriteInt16(r.NextSelected);
    out.WriteInt16(r.Floor.value());
}

HojyoLineRecord ReadRecord(platform::ByteReader& in) {
    HojyoLineRecord r;
    r.Flags = in.ReadInt16("Flags");
    r.X1 = in.ReadInt32("X1");
    r.Y1 = in.ReadInt32("Y1");
    r.X2 = in.ReadInt32("X2");
    r.Y2 = in.ReadInt32("Y2");
    r.Label = in.ReadText("Label");
    r.TypeOrNextFree = in.ReadInt16("TypeOrNextFree");
    r.NextSelected = in.ReadInt16("NextSelected");
    r.Floor = FloorIndex{in.ReadInt16("Floor")};
    return r;
}

// Counts that later allocation would index with must lie inside the table.
bool HeaderFits(const HojyoTable& t) {
    if (t.HojyoCapacity < 0 || t.HojyoLineCount < 0 || t.HojyoLineCount > t.HojyoCapacity) return false;
    return t.HojyoFreeHead >= -1 && t.HojyoFreeHead < t.HojyoLineCount;
}

// The free list must stay among the records handed out and end.
std::string FreeListFault(const HojyoTable& t) {
    std::vector<bool> seen(t.HojyoLines.size());
    for (int16_t at = t.HojyoFreeHead; at != -1; at = t.HojyoLines[static_cast<size_t>(at)].TypeOrNextFree) {
        if (at < 0 || at >= t.HojyoLineCount)
            return "leads to " + std::to_string(at) + ", no record handed out";
        if (seen[static_cast<size_t>(at)]) return "loops back to " + std::to_string(at);
        seen[static_cast<size_t>(at)] = true;
    }
    return {};
}

}  // namespace

void InitHojyoTable(Plan& plan) {
    plan.hojyo = HojyoTable{};
}

void WriteHojyoBlock(const Plan& plan, platform::ByteWriter& out) {
    const HojyoTable& t = plan.hojyo;
    out.WriteInt16(t.HojyoLineCount);
    out.WriteInt16(t.HojyoCapacity);
    out.WriteInt16(t.HojyoFreeHead);
    // As the reader: a table of capacity 0 stores no record.
    if (t.HojyoCapacity == 0) return;
    for (int i = 0; i <= t.HojyoCapacity; ++i) {
        const size_t at = static_cast<size_t>(i);
        WriteRecord(at < t.HojyoLines.size() ? t.HojyoLines[at] : HojyoLineRecord{}, out);
    }
}

platform::Status ReadHojyoBlock(Plan& plan, platform::ByteReader& in) {
    HojyoTable t;
    t.HojyoLineCount = in.ReadInt16("auxiliary line count");
    t.HojyoCapacity = in.ReadInt16("auxiliary line capacity");
    t.HojyoFreeHead = in.ReadInt16("auxiliary line free head");
    if (in.ok() && !HeaderFits(t)) {
        in.Fail("auxiliary line table", "count " + std::to_string(t.HojyoLineCount) + ", capacity " +
                                            std::to_string(t.HojyoCapacity) + ", free head " +
                                            std::to_string(t.HojyoFreeHead) + " do not fit");
    }
    if (in.ok() && t.HojyoCapacity != 0 &&
        (static_cast<size_t>(t.HojyoCapacity) + 1) * kHojyoRecordBytes > in.Remaining())
        in.FailAtEnd("auxiliary line table",
                     std::to_string(t.HojyoCapacity + 1) + " records cannot fit in the bytes left");
    if (!in.ok()) return in.status();
    t.HojyoLines.assign(static_cast<size_t>(t.HojyoCapacity) + 1, HojyoLineRecord{});
    if (t.HojyoCapacity != 0) {
        for (HojyoLineRecord& r : t.HojyoLines) r = ReadRecord(in);
    }
    if (!in.ok()) return in.status();
    // No line comes back selected: the selection list starts empty.
    for (HojyoLineRecord& r : t.HojyoLines) {
        if ((r.Flags & kHojyoSelectedBit) == 0) continue;
        r.Flags = static_cast<int16_t>(r.Flags & ~kHojyoSelectedBit);
        r.NextSelected = -1;
    }
    if (std::string fault = FreeListFault(t); !fault.empty()) {
        in.Fail("auxiliary line free list", fault);
        return in.status();
    }
    t.HojyoHead = -1;
    plan.hojyo = std::move(t);
    return {};
}

}  // namespace model
