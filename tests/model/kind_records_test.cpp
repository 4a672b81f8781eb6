/*
 * Checks how a plan's record tables hand out, clear and take back the records behind its elements.
 * A released record goes on a free list, is reused before the table grows, and loses its sheet
 * rows if it is flagged as having some. RecordingSheetRows stands in for the row storage: it keeps
 * each deletion as text, such as "delete 2 12", and fails on request. The later tests go through
 * DeleteElement, which finds the record by the element's Flags and KindIndex, so both must be set
 * before the call.
 */
#include "model/records/kind_records.h"

#include <gtest/gtest.h>

#include "model/plan.h"
#include "model/plan_file/block_tags.h"
#include "model/recording_sheet_rows.h"
#include "model/records/kabe_types.h"
#include "model/records/line_records.h"
#include "model/records/sunpou_records.h"
#include "model/sheet_layer_slots.h"

namespace {

using namespace model;
using model_test::Calls;
using model_test::RecordingSheetRows;

TEST(KindRecords, TablesGrowByTenAndReuseTheLastReleasedFirst) {
    Plan plan;
    RecordingSheetRows rows;
    for (int i = 0; i < 10; ++i) EXPECT_EQ(NewRoomRecord(plan, ElementIndex{0}).value(), i);
    EXPECT_EQ(plan.records.RoomRecords.Header.Capacity, 10);
    EXPECT_EQ(NewRoomRecord(plan, ElementIndex{0}), RecordIndex{10});
    EXPECT_EQ(plan.records.RoomRecords.Header.Capacity, 20);
    // As with the capacity of 20, the vector has one record more.
    EXPECT_EQ(plan.records.RoomRecords.Records.size(), 21u);
    EXPECT_TRUE(FreeRoomRecord(plan, rows, RecordIndex{3}).ok());
    EXPECT_TRUE(FreeRoomRecord(plan, rows, RecordIndex{7}).ok());
    // While a record is free its Owner holds the next free index. Record 7 was freed after 3, so
    // it links to 3 and is handed out first.
    EXPECT_EQ(plan.records.RoomRecords[RecordIndex{7}].Owner, ElementIndex{3});  // the free link
    EXPECT_EQ(NewRoomRecord(plan, ElementIndex{40}), RecordIndex{7});
    EXPECT_EQ(NewRoomRecord(plan, ElementIndex{41}), RecordIndex{3});
    // The free list is used up, so the next record is a new one. The count of 12 covers indices 0
    // to 11 and did not change with the two reuses.
    EXPECT_EQ(NewRoomRecord(plan, ElementIndex{42}), RecordIndex{11});
    EXPECT_EQ(plan.records.RoomRecords.Header.Count, 12);
}

// A recycled record keeps nothing of its last owner (stale stairs heights or roof slopes gave wrong
// models): it is cleared, then its allocator sets its defaults.
TEST(KindRecords, AllocationClearsARecycledRecordThenSetsItsDefaults) {
    Plan plan;
    RecordingSheetRows rows;
    auto d = NewDoumaRecord(plan);
    plan.records.DoumaRecords[d].Width = 900;
    plan.records.DoumaRecords[d].Height = 450;
    EXPECT_TRUE(FreeDoumaRecord(plan, rows, d).ok());
    // The same index must come back, or the zeros below would say nothing about clearing.
    ASSERT_EQ(NewDoumaRecord(plan), d);
    EXPECT_EQ(plan.records.DoumaRecords[d].Width, 0);
    EXPECT_EQ(plan.records.DoumaRecords[d].Height, 0);

    auto w = NewKabeRecord(plan);
    plan.records.KabeRecords[w].Type = KabeTypeToosiHasira;
    plan.records.KabeRecords[w].Height = 2400;
    plan.records.KabeRecords[w].Height2 = 2400;
    plan.records.KabeRecords[w].Sheet = 7;
    EXPECT_TRUE(FreeKabeRecord(plan, rows, w).ok());
    ASSERT_EQ(NewKabeRecord(plan), w);
    EXPECT_EQ(plan.records.KabeRecords[w].Type, 0);
    EXPECT_EQ(plan.records.KabeRecords[w].Height, 0);
    EXPECT_EQ(plan.records.KabeRecords[w].Height2, 0);
    EXPECT_EQ(plan.records.KabeRecords[w].Sheet, 0);

    auto r = NewRoomRecord(plan, ElementIndex{5});
    // The reference stays valid across the release and the new allocation because the record is
    // reused in place and the vector does not grow.
    RoomRecord& room = plan.records.RoomRecords[r];
    room.LabelText = "和室";
    room.Menseki = 9.9;
    room.YukaMap = 3;
    room.SheetID = 8;
    room.HasSheet = -1;
    EXPECT_TRUE(FreeRoomRecord(plan, rows, r).ok());
    ASSERT_EQ(NewRoomRecord(plan, ElementIndex{6}), r);
    EXPECT_EQ(room.LabelText, "");
    EXPECT_EQ(room.Owner, ElementIndex{6});
    EXPECT_EQ(room.Menseki, 0.0);
    // Clearing alone is not enough here: the floor map's default is -1, set after the record is
    // cleared.
    EXPECT_EQ(room.YukaMap, -1);
    EXPECT_EQ(room.SheetID, 0);
    EXPECT_EQ(room.HasSheet, 0);

    // A real element is made as owner because the stairs allocator reads it. SheetID starts at -1
    // here, where a room starts at 0.
    auto k = NewKaidanRecord(plan, NewElement(plan, LayerRoom1));
    EXPECT_EQ(plan.records.KaidanRecords[k].SheetID, -1);
    auto g = NewGaikouPartRecord(plan, ElementIndex{9});
    EXPECT_EQ(plan.records.GaikouPartRecords[g].SymbolSheet, -1);
}

// Owner 12, with rows where the table has a HasSheet field.
template <typename Record>
RecordIndex Prepared(RecordPool<Record>& pool, RecordIndex index) {
    // The pool is passed by reference and indexed only here, after the allocation in the caller's
    // argument list, so growth during that call does no harm.
    pool[index].Owner = ElementIndex{12};
    // Decided at compile time, so the same helper also serves record types without the field.
    if constexpr (requires { pool[index].HasSheet; }) pool[index].HasSheet = -1;
    return index;
}

// Every table: allocation and release bump its stamp; release deletes the owner's rows of its sheet
// kind when the record has some.
TEST(KindRecords, EachTableBumpsItsStampAndDeletesItsRows) {
    struct Case {
        ElementKind kind;
        StampCode stamp;
        // The lambdas below capture nothing, so they convert to this plain function pointer.
        RecordIndex (*make)(Plan&);
        const char* rows;  // "" for a table without rows
    };
    const Case cases[] = {
        {KindRoom, TagRooms,
         [](Plan& p) { return Prepared(p.records.RoomRecords, NewRoomRecord(p, ElementIndex{12})); },
         "delete 2 12"},
        {KindTategu, TagTategu, [](Plan& p) { return Prepared(p.records.TateguRecords, NewTateguRecord(p)); },
         "delete 3 12"},
        {KindKabe, TagKabe, [](Plan& p) { return Prepared(p.records.KabeRecords, NewKabeRecord(p)); },
         "delete 5 12"},
        {KindYaneFace, TagYaneFaces,
         [](Plan& p) { return Prepared(p.records.YaneFaceRecords, NewYaneFaceRecord(p)); }, ""},
        {KindBihin, TagBihin,
         [](Plan& p) { return Prepared(p.records.BihinPlaceRecords, NewBihinPlaceRecord(p)); },
         "delete 4 12"},
        {KindDouma, TagDouma, [](Plan& p) { return Prepared(p.records.DoumaRecords, NewDoumaRecord(p)); },
         "delete 4 12"},
        {KindNokiBase, TagNokiBase,
         [](Plan& p) { return Prepared(p.records.NokiBaseRecords, NewNokiBaseRecord(p)); }, ""},
        {KindKeraba, TagKeraba, [](Plan& p) { return Prepared(p.records.KerabaRecords, NewKerabaRecord(p)); },
         ""},
        {KindEntotu, TagEntotu, [](Plan& p) { return Prepared(p.records.EntotuRecords, NewEntotuRecord(p)); },
         "delete 4 12"},
        {KindRoofWindow, TagRoofWindows,
         [](Plan& p) { return Prepared(p.records.RoofWindowRecords, NewRoofWindowRecord(p)); },
         "delete 4 12"},
        {KindKaidan, TagKaidan,
         [](Plan& p) { return Prepared(p.records.KaidanRecords, NewKaidanRecord(p, ElementIndex{12})); },
         "delete 4 12"},
        {KindGaikouPart, TagGaikouParts,
         [](Plan& p) {
             return Prepared(p.records.GaikouPartRecords, NewGaikouPartRecord(p, ElementIndex{12}));
         },
         "delete 4 12"},
        {KindGaikouArea, TagGaikouParts,
         [](Plan& p) {
             // Areas have a table of their own but share the stamp of the exterior parts.
             return Prepared(p.records.GaikouAreaRecords, NewGaikouAreaRecord(p, ElementIndex{12}));
         },
         "delete 4 12"},
        {KindLine, TagLines, [](Plan& p) { return AllocLineRecord(p, ElementIndex{12}); }, ""},
        {KindSunpou, TagSunpou, [](Plan& p) { return AllocSunpouRecord(p, ElementIndex{12}); }, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        Plan plan;
        RecordingSheetRows rows;
        // Thirteen elements have the indices 0 to 12, so owner 12 exists.
        for (int i = 0; i < 13; ++i) NewElement(plan, LayerRoom1);  // the stairs record sizes by its owner
        const RecordIndex index = c.make(plan);
        // The plan is new in every round, so its stamp goes from 0 to 1 on allocation and to 2 on
        // release.
        EXPECT_EQ(plan.stamps.At(c.stamp), 1);
        // A record index does not say which table it belongs to; the kind passed with it selects
        // the table.
        EXPECT_TRUE(FreeKindRecord(plan, rows, index, c.kind).ok());
        EXPECT_EQ(plan.stamps.At(c.stamp), 2);
        // An empty text starts with the terminating zero, so such a table is expected to make no
        // calls at all.
        EXPECT_EQ(rows.calls, c.rows[0] ? Calls{c.rows} : Calls{});
    }
}

TEST(KindRecords, RecordsWithoutSheetKeepTheirRowsAndOtherKindsReleaseNothing) {
    Plan plan;
    RecordingSheetRows rows;
    auto r = NewRoomRecord(plan, ElementIndex{4});
    EXPECT_TRUE(FreeRoomRecord(plan, rows, r).ok());
    EXPECT_TRUE(rows.calls.empty());
    // The copy is taken after the room's release, so only the loop below could make the stamps
    // differ.
    const StampTable before = plan.stamps;
    for (int16_t kind : {0, 8, 10, 11, 12, 15, 16, 18, 27, 28, 31})
        platform::Discard(FreeKindRecord(plan, rows, RecordIndex{0}, ElementKind{kind}),
                          "only what it leaves is tested");
    EXPECT_EQ(plan.stamps.ChangeStamps, before.ChangeStamps);
    EXPECT_TRUE(rows.calls.empty());
}

TEST(KindRecords, AWallOfTypeTwoDeletesBothRowSets) {
    Plan plan;
    RecordingSheetRows rows;
    auto k = NewKabeRecord(plan);
    // Assigning a whole record resets the fields not named here.
    plan.records.KabeRecords[k] = KabeRecord{.Owner = ElementIndex{30}, .Type = 2, .HasSheet = -1};
    EXPECT_TRUE(FreeKabeRecord(plan, rows, k).ok());
    // The second set of rows is kept under a negative key, -30 - 1 for owner 30. The extra one
    // keeps owner 0 apart from its own positive key.
    EXPECT_EQ(rows.calls, (Calls{"delete 5 30", "delete 5 -31"}));
}

TEST(KindRecords, APartSymbolLayerGoesWhenNoPlacedPartUsesIt) {
    Plan plan;
    RecordingSheetRows rows;
    const model::SheetLayerIndex layer = NewSheetLayer(plan.sheet, ":x庭木.jxp");
    // Makes a placed part whose element and record refer to each other, with the symbol layer
    // entered in the record. DeleteElement depends on these links.
    auto place = [&](int16_t flags) {
        auto e = NewElement(plan, LayerGaikou);
        plan.elements.At(e).Flags = flags;
        auto r = NewGaikouPartRecord(plan, e);
        plan.elements.At(e).KindIndex = r;
        plan.records.GaikouPartRecords[r].SymbolSheet = layer.value();
        return e;
    };
    const ElementIndex first = place(KindCode(KindGaikouPart));
    const ElementIndex second = place(KindCode(KindGaikouPart));
    // The third part uses the same layer but is hidden, so it must not keep the layer once the two
    // visible parts are gone.
    place(KindCode(KindGaikouPart) | FlagHidden);
    // The second part still refers to the layer while the first one's record goes.
    EXPECT_TRUE(DeleteElement(plan, rows, first).ok());
    EXPECT_EQ(FindSheetLayer(plan.sheet, ":x庭木.jxp"), layer);
    // The part being deleted does not keep its own symbol, and a hidden part matches no kind.
    EXPECT_TRUE(DeleteElement(plan, rows, second).ok());
    EXPECT_EQ(FindSheetLayer(plan.sheet, ":x庭木.jxp"), model::kNoSheetLayer);
    // No record is left out of this search, and the hidden part still names the layer, yet the
    // answer is no.
    EXPECT_FALSE(IsGaikouSymbolUsedBesides(plan, layer, model::kNoRecord));
}

TEST(KindRecords, DeletingAnExteriorAreaReleasesItsRecordAndRows) {
    Plan plan;
    RecordingSheetRows rows;
    auto e = NewElement(plan, LayerGaikou);
    plan.elements.At(e).Flags = KindCode(KindGaikouArea);
    auto r = NewGaikouAreaRecord(plan, e);
    plan.elements.At(e).KindIndex = r;
    plan.records.GaikouAreaRecords[r].HasSheet = -1;
    EXPECT_TRUE(DeleteElement(plan, rows, e));
    // Rows are filed under the element's index, which is soon reused, so they have to go together
    // with the element.
    EXPECT_EQ(rows.calls, (Calls{"delete 4 " + std::to_string(e.value())}));
    EXPECT_EQ(plan.records.GaikouAreaRecords.Header.FreeHead, r);
    // A new element at the same index starts without the old rows and reuses the record.
    EXPECT_EQ(NewElement(plan, LayerGaikou), e);
    EXPECT_EQ(NewGaikouAreaRecord(plan, e), r);

    // Rows that cannot be deleted do not keep the element: it goes, and the caller hears why.
    plan.elements.At(e).Flags = KindCode(KindGaikouArea);
    plan.elements.At(e).KindIndex = r;
    plan.records.GaikouAreaRecords[r].HasSheet = -1;
    // From here on the row storage reports this error, and DeleteElement must pass it on.
    rows.failWith = "disk I/O error";
    platform::Status deleted = DeleteElement(plan, rows, e);
    ASSERT_FALSE(deleted);
    EXPECT_EQ(deleted.error().message, "disk I/O error");
    // Record and element are both on their free lists despite the error, so a caller must not take
    // a failed status to mean that the element still exists.
    EXPECT_EQ(plan.records.GaikouAreaRecords.Header.FreeHead, r);
    EXPECT_EQ(plan.elements.LayerHeads[LayerFree].Head, e);
}

}  // namespace
