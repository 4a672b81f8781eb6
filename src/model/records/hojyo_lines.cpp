/*
 * Stores the auxiliary line table in the plan file and reads it back. The block is a header of
 * count, capacity and free-list head, followed by capacity + 1 records unless the capacity is 0.
 * Reading builds a separate table, checks the header, the size and the free list in that order,
 * clears the selection and rebuilds the snapping index, and replaces the plan's table last, so a
 * failed read leaves the plan as it was.
 */
#include "model/records/hojyo_lines.h"

#include <string>
#include <vector>

#include "model/plan.h"
#include "model/plan_file/plan_file_fields.h"
#include "model/plan_file/record_fields.h"

namespace model {

// Writing and reading both go through this one list, so a change to it changes the stored record.
template <>
struct RecordFields<HojyoLineRecord> {
    using R = HojyoLineRecord;
    static constexpr std::tuple kFields{
        Field{&R::Flags, "Flags"},
        Field{&R::X1, "X1"},
        Field{&R::Y1, "Y1"},
        Field{&R::X2, "X2"},
        Field{&R::Y2, "Y2"},
        Field{&R::Label, "Label"},
        Field{&R::TypeOrNextFree, "TypeOrNextFree"},
        Field{&R::NextSelected, "NextSelected"},
        Field{&R::Floor, "Floor"},
    };
};
// A record with an empty label.
constexpr size_t kHojyoRecordMinBytes = kRecordMinBytes<HojyoLineRecord>;
// Stops the build when a change to the fields alters the smallest stored size, on which the
// reader's size test rests.
static_assert(kHojyoRecordMinBytes == 26);

namespace {

constexpr int16_t kHojyoSelectedBit = 2;

// Counts that later allocation would index with must lie inside the table.
bool HeaderFits(const HojyoTable& t) {
    if (t.HojyoCapacity < 0 || t.HojyoLineCount < 0 || t.HojyoLineCount > t.HojyoCapacity) return false;
    // A free record is one that was handed out before, so the head must lie below the count, not
    // merely below the capacity.
    return t.HojyoFreeHead >= kNoHojyoLine && t.HojyoFreeHead.value() < t.HojyoLineCount;
}

// The free list must stay among the records handed out and end.
std::string FreeListFault(const HojyoTable& t) {
    // Marks the records already visited; meeting one again means the list would never end.
    std::vector<bool> seen(t.HojyoLines.size());
    for (HojyoLineIndex at = t.HojyoFreeHead; at != kNoHojyoLine;
         at = NextFreeHojyo(t.HojyoLines[at.slot()])) {
        // Must come before the lookup in seen and before the loop step reads the record, as both
        // index with this value.
        if (at.value() < 0 || at.value() >= t.HojyoLineCount)
            return "leads to " + std::to_string(at.value()) + ", no record handed out";
        if (seen[at.slot()]) return "loops back to " + std::to_string(at.value());
        seen[at.slot()] = true;
    }
    return {};
}

}  // namespace

void InitHojyoTable(Plan& plan) {
    plan.hojyo = HojyoTable{};
}

void WriteHojyoBlock(const Plan& plan, platform::ByteWriter& writer) {
    FieldPacker out(writer);
    const HojyoTable& t = plan.hojyo;
    out.WriteInt16(t.HojyoLineCount);
    out.WriteInt16(t.HojyoCapacity);
    out.WriteInt16(t.HojyoFreeHead.value());
    // As the reader: a table of capacity 0 stores no record.
    if (t.HojyoCapacity == 0) return;
    // Runs to the capacity inclusive, matching the reader's capacity + 1; slots the vector lacks
    // are written as default records to keep the block's length right.
    for (int i = 0; i <= t.HojyoCapacity; ++i) {
        const size_t at = static_cast<size_t>(i);
        WriteRecordFields(out, at < t.HojyoLines.size() ? t.HojyoLines[at] : HojyoLineRecord{});
    }
}

platform::Status ReadHojyoBlock(Plan& plan, platform::ByteReader& reader) {
    FieldCursor in(reader);
    HojyoTable t;
    t.HojyoLineCount = in.ReadInt16("auxiliary line count");
    t.HojyoCapacity = in.ReadInt16("auxiliary line capacity");
    t.HojyoFreeHead = HojyoLineIndex{in.ReadInt16("auxiliary line free head")};
    if (in.ok() && !HeaderFits(t)) {
        in.Fail("auxiliary line table", "count " + std::to_string(t.HojyoLineCount) + ", capacity " +
                                            std::to_string(t.HojyoCapacity) + ", free head " +
                                            std::to_string(t.HojyoFreeHead.value()) + " do not fit");
    }
    // Done before the table is allocated: a capacity of 10 needs 11 records, at least 286 bytes,
    // and a block with fewer left is refused.
    if (in.ok() && t.HojyoCapacity != 0 &&
        (static_cast<size_t>(t.HojyoCapacity) + 1) * kHojyoRecordMinBytes > in.Remaining())
        in.FailAtEnd("auxiliary line table",
                     std::to_string(t.HojyoCapacity + 1) + " records cannot fit in the bytes left");
    if (!in.ok()) return in.Finish();
    // A capacity of 0 still yields one default record, though none is read.
    t.HojyoLines.assign(static_cast<size_t>(t.HojyoCapacity) + 1, HojyoLineRecord{});
    if (t.HojyoCapacity != 0) ReadRecordRun(in, std::span<HojyoLineRecord>(t.HojyoLines));
    if (platform::Status s = in.Finish(); !s) return s;
    // No line comes back selected: the selection list starts empty.
    for (HojyoLineRecord& r : t.HojyoLines) {
        if ((r.Flags & kHojyoSelectedBit) == 0) continue;
        r.Flags = static_cast<int16_t>(r.Flags & ~kHojyoSelectedBit);
        r.NextSelected = kNoHojyoLine;
    }
    // Checked after the records are read, because the links of the free list lie in them.
    if (std::string fault = FreeListFault(t); !fault.empty()) {
        reader.Fail("auxiliary line free list", fault);
        return reader.status();
    }
    t.HojyoHead = kNoHojyoLine;
    // The index is built from the final records, just before the table is moved into the plan.
    RefileAllHojyo(t);
    plan.hojyo = std::move(t);
    return {};
}

}  // namespace model
