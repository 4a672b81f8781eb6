// Writing and reading the kind-record pools that dominate a plan (rooms, walls, lines), by the records'
// field descriptions against the hand-written field lists they replaced, kept here as the peer.
// Goal: each direction within 10% of the peer.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <string>
#include <vector>

#include "model/plan_file/plan_file_kind_records.h"

namespace {

using namespace model;

// Records() turns each index below this count into an int16_t Owner. 9999 fits, but a count above
// 32768 would no longer give distinct, non-negative owners.
constexpr int kRecords = 10000;

// As before, each record's write and read is a call of its own that returns the record read.
namespace peer {

// The order of these calls is the byte layout of a room, and the peer's Read takes the fields back
// in the same order. The two texts have no fixed length, so they split the record into a fixed
// head and a fixed tail.
[[gnu::noinline]] void Write(FieldPacker& out, const RoomRecord& r) {
    out.WriteInt16(r.Owner.value());
    WritePoint(out, r.LabelPos);
    out.WriteInt32(r.LabelWidth);
    out.WriteInt32(r.LabelHeight);
    out.WriteText(r.LabelText, "room name");
    out.WriteText(r.Name, "room text");
    out.WriteInt16(r.Style);
    out.WriteInt16(r.SizeDisp);
    out.WriteInt32(r.Color);
    out.WriteInt16(r.HeyaID);
    out.WriteInt32(r.Module);
    out.WriteDouble(r.Menseki);
    out.WriteDouble(r.SyuiL);
    out.WriteInt16(r.YukaMap);
    out.WriteInt16(r.Flag);
    out.WriteInt16(r.SheetID);
    out.WriteInt16(r.Int4);
    out.WriteInt16(r.YukaHeight);
    out.WriteInt16(r.KabeHeight);
    // The seven floats go out in the same order as the pointer list in Read; reordering one list
    // alone would swap values without changing the size.
    for (float v : {r.YukaM, r.YukaKetujoM, r.TenjoM, r.TenjoKetujoM, r.KabeM, r.KetujoM, r.KetujoL})
        out.WriteFloat(v);
    out.WriteInt16(r.HasSheet);
}

// Owner 2, the label's point 8, its width and height 4 each: 18 bytes before the first text.
constexpr size_t kRoomHeadBytes = 2 + 8 + 8;
// In field order from Style to HasSheet: 14 bytes up to Module, 16 for the two doubles, 12 for the
// six 16-bit fields from YukaMap to KabeHeight, 28 for the floats and 2 for HasSheet, 72 in all.
constexpr size_t kRoomTailBytes = 2 + 2 + 4 + 2 + 4 + 8 + 8 + 6 * 2 + 7 * 4 + 2;

// The unnamed pointer only picks the overload, since C++ can't overload on the return type.
// Callers pass null and it is never read.
[[gnu::noinline]] RoomRecord Read(FieldCursor& cursor, RoomRecord*) {
    RoomRecord r;
    // The size is given for the whole run of fields, so a field added to the lambda needs its
    // width added to the constant as well.
    ReadFixedFields(cursor, kRoomHeadBytes, [&](auto& in) {
        r.Owner = ElementIndex{in.ReadInt16("room owner")};
        r.LabelPos = ReadPoint(in, "room point");
        r.LabelWidth = in.ReadInt32("room label width");
        r.LabelHeight = in.ReadInt32("room label height");
    });
    // The texts are read from the cursor itself, between the two fixed runs, because their length
    // is known only from the data.
    cursor.ReadText(r.LabelText, "room name");
    cursor.ReadText(r.Name, "room text");
    ReadFixedFields(cursor, kRoomTailBytes, [&](auto& in) {
        r.Style = in.ReadInt16("room field");
        r.SizeDisp = in.ReadInt16("room field");
        r.Color = in.ReadInt32("room field");
        r.HeyaID = in.ReadInt16("room field");
        r.Module = in.ReadInt32("room module");
        r.Menseki = in.ReadDouble("room area");
        r.SyuiL = in.ReadDouble("room perimeter");
        r.YukaMap = in.ReadInt16("room texture");
        r.Flag = in.ReadInt16("room flags");
        r.SheetID = in.ReadInt16("room sheet");
        r.Int4 = in.ReadInt16("room field");
        r.YukaHeight = in.ReadInt16("room floor height");
        r.KabeHeight = in.ReadInt16("room field");
        // Pointers, so that the loop stores into the record; a list of values would only change
        // copies.
        for (float* v :
             {&r.YukaM, &r.YukaKetujoM, &r.TenjoM, &r.TenjoKetujoM, &r.KabeM, &r.KetujoM, &r.KetujoL})
            *v = in.ReadFloat("room finish");
        r.HasSheet = in.ReadInt16("room has sheet");
    });
    return r;
}

[[gnu::noinline]] void Write(FieldPacker& out, const KabeRecord& r) {
    out.WriteInt16(r.Owner.value());
    out.WriteInt16(r.Type);
    out.WriteInt32(r.Height);
    out.WriteInt32(r.Height2);
    out.WriteFloat(r.Menseki1);
    out.WriteFloat(r.Menseki2);
    out.WriteInt32(r.SubSheet);
    out.WriteInt16(r.Sheet);
    out.WriteInt16(r.HasSheet);
}

[[gnu::noinline]] KabeRecord Read(FieldCursor& cursor, KabeRecord*) {
    KabeRecord r;
    // 28 = 2 + 2 for owner and type, 5 x 4 for heights, areas and the second sheet, 2 + 2 for the
    // sheet fields.
    ReadFixedFields(cursor, 28, [&](auto& in) {
        r.Owner = ElementIndex{in.ReadInt16("wall owner")};
        r.Type = in.ReadInt16("wall type");
        r.Height = in.ReadInt32("wall height");
        r.Height2 = in.ReadInt32("wall second height");
        r.Menseki1 = in.ReadFloat("wall face area");
        r.Menseki2 = in.ReadFloat("wall face area");
        r.SubSheet = in.ReadInt32("wall second sheet");
        r.Sheet = in.ReadInt16("wall sheet");
        r.HasSheet = in.ReadInt16("wall has sheet");
    });
    return r;
}

[[gnu::noinline]] void Write(FieldPacker& out, const LineRecord& r) {
    out.WriteInt16(r.Owner.value());
    out.WriteInt32(r.LineWidth);
    out.WriteInt16(r.DashStyle);
    out.WriteInt32(r.StartArrow);
    out.WriteInt32(r.EndArrow);
    out.WriteInt32(r.LineColor);
}

[[gnu::noinline]] LineRecord Read(FieldCursor& cursor, LineRecord*) {
    LineRecord r;
    // 20 = two 16-bit fields (owner and dash style) and four 32-bit ones.
    ReadFixedFields(cursor, 20, [&](auto& in) {
        r.Owner = ElementIndex{in.ReadInt16("line owner")};
        r.LineWidth = in.ReadInt32("line width");
        r.DashStyle = in.ReadInt16("line style");
        r.StartArrow = in.ReadInt32("line start arrow");
        r.EndArrow = in.ReadInt32("line end arrow");
        r.LineColor = in.ReadInt32("line colour");
    });
    return r;
}

}  // namespace peer

// Gives each record its own index as owner and leaves the other fields at their defaults. The
// requires test compiles the Name assignment only for a record type that has that field, so one
// template serves all three types and a room carries a text that is not empty.
template <typename Record>
std::vector<Record> Records() {
    std::vector<Record> records(kRecords);
    for (int i = 0; i < kRecords; ++i) {
        records[static_cast<size_t>(i)].Owner = ElementIndex{static_cast<int16_t>(i)};
        if constexpr (requires(Record r) { r.Name; }) records[static_cast<size_t>(i)].Name = "洋室";
    }
    return records;
}

enum class By { Description, Peer };

// Packs all records one after another into a single buffer. The choice of writer is tested once
// per record on both sides, so its cost falls on both alike.
template <typename Record>
std::string Written(const std::vector<Record>& records, By by) {
    platform::ByteWriter writer;
    FieldPacker out(writer);
    for (const Record& r : records) {
        if (by == By::Description)
            RecordLayout<Record>::Write(out, r);
        else
            peer::Write(out, r);
    }
    return writer.Bytes();
}

// The records are built before the timed loop; creating the writer, growing its buffer and
// returning the bytes are timed for both sides. Items are records, so the rates of the two
// variants compare directly.
template <typename Record, By by>
void WriteRecords(benchmark::State& state) {
    const std::vector<Record> records = Records<Record>();
    for (auto _ : state) benchmark::DoNotOptimize(Written(records, by));
    state.SetItemsProcessed(state.iterations() * kRecords);
}

// Both variants read the bytes the peer wrote, after a check that the description writes exactly
// the same ones. If they differ, SkipWithError keeps the timed loop from running, so no time is
// reported for layouts that disagree.
template <typename Record, By by>
void ReadRecords(benchmark::State& state) {
    const std::string bytes = Written(Records<Record>(), By::Peer);
    if (bytes != Written(Records<Record>(), By::Description)) state.SkipWithError("the two disagree");
    // Allocated once and overwritten on each pass, so the vector's own allocation stays out of the
    // timing.
    std::vector<Record> records(kRecords);
    for (auto _ : state) {
        // A new reader and cursor for each pass, so that reading starts again at the first byte.
        platform::ByteReader reader(bytes);
        FieldCursor in(reader);
        for (Record& r : records) {
            if constexpr (by == By::Description)
                r = RecordLayout<Record>::Read(in);
            else
                r = peer::Read(in, static_cast<Record*>(nullptr));
        }
        benchmark::DoNotOptimize(in.Finish());
    }
    state.SetItemsProcessed(state.iterations() * kRecords);
}

BENCHMARK(WriteRecords<RoomRecord, By::Description>);
BENCHMARK(WriteRecords<RoomRecord, By::Peer>);
BENCHMARK(ReadRecords<RoomRecord, By::Description>);
BENCHMARK(ReadRecords<RoomRecord, By::Peer>);
BENCHMARK(WriteRecords<KabeRecord, By::Description>);
BENCHMARK(WriteRecords<KabeRecord, By::Peer>);
BENCHMARK(ReadRecords<KabeRecord, By::Description>);
BENCHMARK(ReadRecords<KabeRecord, By::Peer>);
BENCHMARK(WriteRecords<LineRecord, By::Description>);
BENCHMARK(WriteRecords<LineRecord, By::Peer>);
BENCHMARK(ReadRecords<LineRecord, By::Description>);
BENCHMARK(ReadRecords<LineRecord, By::Peer>);

}  // namespace

BENCHMARK_MAIN();
