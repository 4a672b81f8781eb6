/*
 * Stores the element pool and the stairs step table as plan file blocks and reads them back. Both
 * tables are a 16-bit upper bound followed by the records from 0 up to and including that bound.
 * The field list of PlanElement fixes the byte layout of an element. Both readers fill a local
 * vector through a FieldCursor and touch the caller's table only after Finish reports success, so
 * a damaged block leaves the old contents in place.
 */
#include "model/plan_file/plan_file_elements.h"

#include <string>
#include <vector>

#include "model/plan_file/plan_file_fields.h"
#include "model/plan_file/plan_file_kind_records.h"
#include "model/plan_file/record_fields.h"

namespace model {

// Read into a pool that the store files afresh once it is the plan's.
template <>
struct FieldCodec<ElementPoints> {
    static constexpr bool kFixed = FieldCodec<PointList>::kFixed;
    static constexpr size_t kBytes = FieldCodec<PointList>::kBytes;
    static void Write(FieldPacker& out, const ElementPoints& points, std::string_view name) {
        FieldCodec<PointList>::Write(out, points.List(), name);
    }
    static void Read(FieldCursor& in, ElementPoints& points, std::string_view name) {
        FieldCodec<PointList>::Read(in, points.list_, name);
    }
};

// clang-format off
template <>
struct RecordFields<PlanElement> {
    using R = PlanElement;
    // The order here is the order of the fields in the file, so moving, adding or dropping an
    // entry changes the format. The size check below cannot notice two fields of equal size that
    // trade places.
    static constexpr std::tuple kFields{
        Field{&R::Points, "element points"},
        Field{&R::Count, "element field"},
        Field{&R::Link, "element field"},
        Field{&R::GroupNext, "element field"},
        Field{&R::GroupParent, "element field"},
        Field{&R::LayerNext, "element field"},
        Field{&R::LayerPrev, "element field"},
        Field{&R::PickNext, "element field"},
        Field{&R::Layer, "element field"},
        Field{&R::Flags, "element field"},
        Field{&R::SubType, "element field"},
        Field{&R::Generated, "element field"},
        Field{&R::KindIndex, "element field"},
        Field{&R::Work, "element work"},
        Field{&R::Extra, "element extra"},
    };
};
// clang-format on

// An element without points: the dimension count 0 and the 30 bytes behind it.
static_assert(kRecordMinBytes<PlanElement> == 2 + 30);

void WriteElementTable(const ElementStore& store, platform::ByteWriter& writer) {
    FieldPacker out(writer);
    out.WriteInt16(store.ElementCapacity);
    const PlanElement empty;
    // The bound is inclusive: capacity 100 writes 101 elements. Slots the pool does not hold are
    // written as empty elements, so the record count always matches the capacity stated before
    // them.
    for (int i = 0; i <= store.ElementCapacity; ++i) {
        const size_t at = static_cast<size_t>(i);
        WriteRecordFields(out, at < store.ElementPool.size() ? store.ElementPool[at] : empty);
    }
}

platform::Status ReadElementTable(ElementStore& store, platform::ByteReader& reader) {
    FieldCursor in(reader);
    const int16_t capacity = in.ReadInt16("element capacity");
    if (in.ok() && (capacity < 0 || capacity > kMaxStoredElementCapacity))
        in.Fail("element capacity", std::to_string(capacity) + " is not a capacity of the element pool");
    std::vector<PlanElement> pool;
    // Capacity 100 needs at least 101 * 32 = 3232 bytes left. After an earlier failure this is
    // false, so a negative capacity never sizes the pool.
    if (CheckRoomFor(in, static_cast<size_t>(capacity) + 1, kRecordMinBytes<PlanElement>, "element table")) {
        // Each element is made where it is read, so the pool's memory is written once.
        const size_t n = static_cast<size_t>(capacity) + 1;
        pool.reserve(n);
        for (size_t i = 0; i < n && in.ok(); ++i) ReadRecordFields(in, pool.emplace_back());
    }
    // The cursor took all remaining bytes from the reader, so Finish must run to set the reader
    // behind the last element for the next block.
    if (platform::Status s = in.Finish(); !s) return s;
    store.ElementCapacity = capacity;
    store.ElementPool = std::move(pool);
    // Grid and Ranks belong to the replaced pool and must not outlive it.
    store.Grid.Reset();
    store.Ranks.Reset();
    return {};
}

void WriteStairsStepTable(const StairsStepTable& table, platform::ByteWriter& writer) {
    FieldPacker out(writer);
    // An empty table and one with a single record both give bound 0, which is written without
    // records; five records give bound 4.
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
        // Bound 0 still makes one default record, so index 0 exists. SizeCompanionTables takes a
        // table of that size as not yet set up.
        records.resize(static_cast<size_t>(upper) + 1);
        if (upper != 0) {
            // No check per record is needed: after a failure the cursor yields zeros and stays
            // put, and Finish returns the error.
            for (KaidanStepRecord& r : records) r = RecordLayout<KaidanStepRecord>::Read(in);
        }
    }
    if (platform::Status s = in.Finish(); !s) return s;
    table.KaidanStepRecords = std::move(records);
    return {};
}

}  // namespace model
