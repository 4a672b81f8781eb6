/*
 * Stores the element pool and the stairs step table as a 16-bit upper bound followed by the
 * records from 0 through that bound, except that a stairs bound of 0 stands alone. Writers batch
 * their numbers in a FieldPacker, which hands them on when it goes out of scope. Readers fill a
 * local vector and move it into the model only after Finish reports success, so a failed read
 * leaves the old table in place. The field order of ReadElement and WriteElement must stay the
 * same, since the bytes carry no field names.
 */
#include "model/plan_file_elements.h"

#include <string>
#include <vector>

#include "model/plan_file_fields.h"
#include "model/plan_file_kind_records.h"

namespace model {

namespace {

// An element without points: the dimension count 0 and the 30 bytes behind it.
constexpr size_t kMinElementBytes = 2 + 30;

void WriteElement(FieldPacker& out, const PlanElement& e) {
    WritePointArray(out, e.Points);
    // Twelve 16-bit fields here, then 4 bytes of work and 2 of extra, make up the 30 bytes counted
    // in kMinElementBytes.
    for (int16_t v : {e.Count, e.Link, e.GroupNext, e.GroupParent, e.LayerNext, e.LayerPrev, e.PickNext,
                      e.Layer, e.Flags, e.SubType, e.Generated, e.KindIndex})
        out.WriteInt16(v);
    out.WriteInt32(e.Work);
    out.WriteInt16(e.Extra);
}

void ReadElement(FieldCursor& in, PlanElement& e) {
    e.Points = ReadPointArray(in, "element points");
    for (int16_t* v : {&e.Count, &e.Link, &e.GroupNext, &e.GroupParent, &e.LayerNext, &e.LayerPrev,
                       &e.PickNext, &e.Layer, &e.Flags, &e.SubType, &e.Generated, &e.KindIndex})
        *v = in.ReadInt16("element field");
    e.Work = in.ReadInt32("element work");
    e.Extra = in.ReadInt16("element extra");
}

}  // namespace

void WriteElementTable(const ElementStore& store, platform::ByteWriter& writer) {
    FieldPacker out(writer);
    out.WriteInt16(store.ElementCapacity);
    // The bound is inclusive: capacity 100 writes 101 records, with default elements where the
    // pool is shorter.
    for (int i = 0; i <= store.ElementCapacity; ++i) {
        const size_t at = static_cast<size_t>(i);
        WriteElement(out, at < store.ElementPool.size() ? store.ElementPool[at] : PlanElement{});
    }
}

platform::Status ReadElementTable(ElementStore& store, platform::ByteReader& reader) {
    FieldCursor in(reader);
    const int16_t capacity = in.ReadInt16("element capacity");
    if (in.ok() && (capacity < 0 || capacity > kMaxStoredElementCapacity))
        in.Fail("element capacity", std::to_string(capacity) + " is not a capacity of the element pool");
    std::vector<PlanElement> pool;
    // A rejected capacity does not reach the resize, because CheckRoomFor returns false once the
    // cursor has failed. Capacity 99 needs at least 100 * 32 = 3200 bytes left.
    if (CheckRoomFor(in, static_cast<size_t>(capacity) + 1, kMinElementBytes, "element table")) {
        pool.resize(static_cast<size_t>(capacity) + 1);
        for (PlanElement& e : pool) {
            ReadElement(in, e);
            if (!in.ok()) break;
        }
    }
    if (platform::Status s = in.Finish(); !s) return s;
    store.ElementCapacity = capacity;
    store.ElementPool = std::move(pool);
    return {};
}

void WriteStairsStepTable(const StairsStepTable& table, platform::ByteWriter& writer) {
    FieldPacker out(writer);
    const int16_t upper =
        static_cast<int16_t>(table.KaidanStepRecords.empty() ? 0 : table.KaidanStepRecords.size() - 1);
    out.WriteInt16(upper);
    if (upper <= 0) return;
    for (const KaidanStepRecord& r : table.KaidanStepRecords) RecordLayout<KaidanStepRecord>::Write(out, r);
}

platform::Status ReadStairsStepTable(StairsStepTable& table, platform::ByteReader& reader) {
    FieldCursor in(reader);
    const int16_t upper = in.ReadInt16("stairs step table bound");
    if (in.ok() && upper < 0) in.Fail("stairs step table bound", "negative bound " + std::to_string(upper));
    if (in.ok() && upper != 0)
        CheckRoomFor(in, static_cast<size_t>(upper) + 1, RecordLayout<KaidanStepRecord>::kMinBytes,
                     "stairs steps");
    std::vector<KaidanStepRecord> records;
    if (in.ok()) {
        // Bound 0 gives one default record without reading any; bound 3 reads four.
        records.resize(static_cast<size_t>(upper) + 1);
        if (upper != 0) {
            for (KaidanStepRecord& r : records) r = RecordLayout<KaidanStepRecord>::Read(in);
        }
    }
    if (platform::Status s = in.Finish(); !s) return s;
    table.KaidanStepRecords = std::move(records);
    return {};
}

}  // namespace model
