#include "model/plan_file/plan_file_elements.h"

#include <string>
#include <vector>

#include "model/plan_file/plan_file_fields.h"
#include "model/plan_file/plan_file_kind_records.h"

namespace model {

namespace {

// An element without points: the dimension count 0 and the 30 bytes behind it.
constexpr size_t kMinElementBytes = 2 + 30;
// The fields behind the points: twelve integers, the work value and the extra value.
constexpr size_t kElementTailBytes = 12 * 2 + 4 + 2;

char* StoreInt16(char* at, int16_t v) {
    platform::StoreLittle(at, static_cast<uint16_t>(v));
    return at + 2;
}

char* StoreInt32(char* at, int32_t v) {
    platform::StoreLittle(at, static_cast<uint32_t>(v));
    return at + 4;
}

// The element in one piece: the array header and points as WritePointArray writes them, then the rest.
void WriteElement(FieldPacker& out, const PlanElement& e) {
    const size_t n = e.Points.size();
    char* at = out.Extend((n == 0 ? 2 : 10) + 8 * n + kElementTailBytes);
    if (n == 0) {
        at = StoreInt16(at, 0);
    } else {
        at = StoreInt16(at, 1);
        at = StoreInt32(at, static_cast<int32_t>(n));
        at = StoreInt32(at, 0);
    }
    for (const Point& p : e.Points) at = StoreInt32(StoreInt32(at, p.x), p.y);
    for (int16_t v : {e.Count, e.Link.value(), e.GroupNext.value(), e.GroupParent.value(),
                      e.LayerNext.value(), e.LayerPrev.value(), e.PickNext.value(), e.Layer.value(), e.Flags,
                      e.SubType, e.Generated, e.KindIndex.value()})
        at = StoreInt16(at, v);
    StoreInt16(StoreInt32(at, e.Work), e.Extra);
}

void ReadElement(FieldCursor& cursor, PlanElement& e) {
    ReadPointArray(cursor, e.Points, "element points");
    ReadFixedFields(cursor, kElementTailBytes, [&](auto& in) {
        e.Count = in.ReadInt16("element field");
        for (ElementIndex* v :
             {&e.Link, &e.GroupNext, &e.GroupParent, &e.LayerNext, &e.LayerPrev, &e.PickNext})
            *v = ElementIndex{in.ReadInt16("element field")};
        e.Layer = LayerIndex{in.ReadInt16("element field")};
        for (int16_t* v : {&e.Flags, &e.SubType, &e.Generated}) *v = in.ReadInt16("element field");
        e.KindIndex = RecordIndex{in.ReadInt16("element field")};
        e.Work = in.ReadInt32("element work");
        e.Extra = in.ReadInt16("element extra");
    });
}

}  // namespace

void WriteElementTable(const ElementStore& store, platform::ByteWriter& writer) {
    FieldPacker out(writer);
    out.WriteInt16(store.ElementCapacity);
    const PlanElement empty;
    for (int i = 0; i <= store.ElementCapacity; ++i) {
        const size_t at = static_cast<size_t>(i);
        WriteElement(out, at < store.ElementPool.size() ? store.ElementPool[at] : empty);
    }
}

platform::Status ReadElementTable(ElementStore& store, platform::ByteReader& reader) {
    FieldCursor in(reader);
    const int16_t capacity = in.ReadInt16("element capacity");
    if (in.ok() && (capacity < 0 || capacity > kMaxStoredElementCapacity))
        in.Fail("element capacity", std::to_string(capacity) + " is not a capacity of the element pool");
    std::vector<PlanElement> pool;
    if (CheckRoomFor(in, static_cast<size_t>(capacity) + 1, kMinElementBytes, "element table")) {
        // Each element is made where it is read, so the pool's memory is written once.
        const size_t n = static_cast<size_t>(capacity) + 1;
        pool.reserve(n);
        for (size_t i = 0; i < n && in.ok(); ++i) ReadElement(in, pool.emplace_back());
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
