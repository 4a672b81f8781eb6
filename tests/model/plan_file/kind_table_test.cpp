/*
 * Takes a record of each kind in kKindTable through its whole life and compares it by the bytes
 * the plan file would store. The table row supplies the allocator, the stamp that counts changes
 * and whether undo keeps the record, so a new row is tested without new code here. The steps build
 * on each other: the copy made first is saved with the original and released at the end. A second
 * test pins the byte offsets of two fields of one record.
 */
#include "model/records/kind_table.h"

#include <gtest/gtest.h>

#include <string>

#include "../element_builders.h"
#include "model/copy_element.h"
#include "model/new_plan.h"
#include "model/plan_file/plan_file.h"
#include "model/plan_file/plan_file_kind_records.h"
#include "model/undo_ring.h"
#include "plan_file_fixture.h"
#include "platform/byte_stream.h"

namespace plan_file_test {
namespace {

using model::ElementIndex;
using model::KindRow;
using model::Plan;
using model::RecordIndex;

// Answers the undo ring's sheet layer calls by doing nothing, which leaves the kind records as the
// thing under test.
class NoUndoLayers : public model::UndoSheetLayers {
  public:
    void CopyLayerEntities(model::SheetStore&, model::SheetLayerIndex, model::SheetLayerIndex) override {}
    void ReclaimEntities(model::SheetStore&) override {}
};

// The record of the kind at the index as the plan file stores it: equal bytes, equal records.
std::string RecordBytes(const Plan& plan, const KindRow& row, RecordIndex index) {
    platform::ByteWriter out;
    model::FieldPacker packer(out);
    // The record type differs by kind, so the generic lambda gets the matching pool and derives
    // the type, and with it the layout, from the pool's element.
    model::VisitKindPool(
        row.kind,
        [&](const auto& pool) {
            using Record = std::remove_cvref_t<decltype(pool[index])>;
            model::RecordLayout<Record>::Write(packer, pool[index]);
        },
        plan.records);
    return out.Bytes();
}

// Every record starts with its owner.
std::string WithOwner(std::string bytes, ElementIndex owner) {
    // The owner fills the first two bytes. The string is taken by value, so the caller's bytes
    // stay as they were.
    PutInt16(bytes, 0, owner.value());
    return bytes;
}

void SetOwner(Plan& plan, const KindRow& row, RecordIndex index, ElementIndex owner) {
    model::VisitKindPool(
        row.kind, [&](auto& pool) { pool[index].Owner = owner; }, plan.records);
}

// Every kind with records, driven by the kind table: the record is made, copied with its element, kept
// by an undo snapshot or not as the table says, saved and read back unchanged, and released; each
// allocation and release counts on the kind's stamp.
TEST(KindTable, EveryKindsRecordLivesThroughCopyUndoTheFileAndRelease) {
    for (const KindRow& row : model::kKindTable) {
        SCOPED_TRACE(std::string(row.table));
        TestRun run;
        FakeSheetServices sheet;
        model::NoSheetRows rows;
        NoUndoLayers layers;
        Plan plan;
        model::ResetPlanData(run.app, plan, sheet);
        // A reference, so later reads see the current count; the before values are copies.
        const int32_t& stamp = plan.stamps.At(row.stamp);

        const ElementIndex e = model_testing::AddElement(plan, model::LayerRoom1, row.kind,
                                                         {{0, 0}, {910, 0}, {910, 910}, {0, 910}});
        const int32_t beforeMaking = stamp;
        const RecordIndex r = row.allocate(plan, e);
        plan.elements.At(e).KindIndex = r;
        SetOwner(plan, row, r, e);
        EXPECT_EQ(stamp, beforeMaking + 1);

        const int32_t beforeCopy = stamp;
        const ElementIndex c = model::CopyElement(plan, rows, e, model::kNoLayer).value();
        const RecordIndex cr = plan.elements.At(c).KindIndex;
        // If the copy shared the record, the comparison below would set it against itself.
        ASSERT_NE(cr, r);
        EXPECT_EQ(stamp, beforeCopy + 1);
        EXPECT_EQ(RecordBytes(plan, row, cr), WithOwner(RecordBytes(plan, row, r), c));

        model::UndoRing ring;
        model::InitUndoRing(ring, plan, layers);
        model::TakeUndoSnapshot(ring, plan, layers, rows);
        const std::string kept = RecordBytes(plan, row, r);
        // Index 99 just differs from e. The first snapshot holds the old owner and the second the
        // new one, so one undo step brings back the old owner where undo keeps the kind and leaves
        // 99 where it does not.
        SetOwner(plan, row, r, ElementIndex{99});
        const std::string edited = RecordBytes(plan, row, r);
        model::TakeUndoSnapshot(ring, plan, layers, rows);
        model::UndoStep(ring, plan, layers, rows);
        EXPECT_EQ(RecordBytes(plan, row, r), row.undo == model::UndoKeeps::Yes ? kept : edited);
        // Where undo left 99 in place, it would otherwise go into the file.
        SetOwner(plan, row, r, e);

        const platform::Result<std::string> bytes = model::MakePlanFileBytes(plan, sheet, rows);
        ASSERT_TRUE(bytes) << bytes.error().message;
        Plan read;
        ASSERT_TRUE(model::ReadPlanBytes(run.app, read, bytes.value(), sheet, rows));
        // Records must come back at the same index, since elements refer to them by KindIndex.
        for (RecordIndex i : {r, cr}) EXPECT_EQ(RecordBytes(read, row, i), RecordBytes(plan, row, i));

        const int32_t beforeRelease = stamp;
        EXPECT_TRUE(model::FreeKindRecord(plan, rows, cr, row.kind).ok());
        EXPECT_EQ(stamp, beforeRelease + 1);
    }
}

// The two levels of an exterior area: the ground level at offset 10, the height at 14.
TEST(KindTable, AnExteriorAreaStoresItsGroundLevelBeforeItsHeight) {
    model::GaikouAreaRecord area;
    area.GLHeight = 150;
    area.Height = -100;
    platform::ByteWriter out;
    model::FieldPacker packer(out);
    model::RecordLayout<model::GaikouAreaRecord>::Write(packer, area);
    const std::string bytes = out.Bytes();
    ASSERT_EQ(bytes.size(), 102u);
    const auto long32 = [&bytes](size_t offset) {
        uint32_t v = 0;
        // Joins four bytes, lowest first. The cast to uint8_t matters: 150 is stored as 96 00 00
        // 00 in hex, and a signed char 96 would extend its sign over the upper bytes.
        for (size_t i = 0; i < 4; ++i) v |= uint32_t(uint8_t(bytes[offset + i])) << (8 * i);
        return static_cast<int32_t>(v);
    };
    EXPECT_EQ(long32(10), 150);
    EXPECT_EQ(long32(14), -100);
}

}  // namespace
}  // namespace plan_file_test
