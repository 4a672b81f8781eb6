/*
 * Runs the exterior, room and fitting sheet procedures against a copy of the engine database and
 * checks that the rows of 物件シート, the plan's records and the dialog's lists stay in step. Rows are
 * read back from the file by the sqlite3 program, so the checks see committed data and not the
 * state of the connection under test. Each test starts from SummaryFixture; those that need
 * existing rows call Opened() first, which builds the rows and then takes the snapshot that a
 * cancel restores. Messages land in the scripted prompt, which also supplies the answers.
 */
#include "summary/exterior_sheet_rows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine_fixture.h"
#include "model/element_builders.h"
#include "model/element_kind.h"
#include "model/floor_levels.h"
#include "model/plan.h"
#include "model/records/kind_records.h"
#include "platform/text_codec.h"
#include "summary/sheet_row_owners.h"
#include "support/run_program.h"
#include "support/temp_dir.h"

namespace {

using platform::PromptAnswer;
using testing_support::EngineFixture;
using testing_support::RunProgram;

// The rows as the sqlite3 program reads them from the file: the witness of what the procedures wrote.
std::string Dump(EngineFixture& f, const std::string& where, bool withId = false) {
    // With withId the dump also carries 積算ID, so two equal dumps show that the rows themselves
    // stayed in place; without it only content and order are compared. A NULL prints as an empty
    // field.
    return RunProgram(
        {"sqlite3", "-separator", "|", f.db.EngineDbPath.string(),
         std::string(
             "SELECT 種別, シートNo, シートID, シート名, シート属性, 部位ID, 部材ID, 積算数量, 計算式") +
             (withId ? ", 積算ID" : "") + " FROM 物件シート WHERE " + where + " ORDER BY 積算ID"});
}

// Joins the distinct sheet ids in row order, so one string checks both which sheets were written
// and in what sequence. When no row matches, group_concat gives NULL and the result is a lone
// newline.
std::string Sheets(EngineFixture& f, const std::string& where) {
    return RunProgram(
        {"sqlite3", f.db.EngineDbPath.string(),
         "SELECT group_concat(シートID, ',') FROM (SELECT DISTINCT シートID FROM 物件シート WHERE " + where +
             " ORDER BY 積算ID)"});
}

// Gives the position of the first entry carrying the value, or -1. SheetListSelected takes such a
// position and not a sheet id.
int EntryOf(const summary::TaggedList& list, int32_t value) {
    for (int i = 0; i < list.entries.Count(); ++i)
        if (list.entries.items[static_cast<std::size_t>(i)].second == value) return i;
    return -1;
}

// Holds settings with two common items and a sheet in eight of the nine slots, plus the filled
// lists. The constructor writes no sheet rows, so a test can still watch the first build.
struct SummaryFixture {
    SummaryFixture() {
        EXPECT_TRUE(summary::FillExteriorSheetLists(f.db, lists));
        model::KouhouRecord& k = plan.wide.Kouhou;
        k.KouhouSetName = "在来標準.bsd";
        k.KouhouItemCount = 2;
        k.KouhouItemIds = {1, 2, 0};
        // Slot 0 is the roof, whose sheets have attribute 3, and the attributes go up with the
        // slots: slot 3, here sheet 41, is attribute 6. A 0 means no sheet for that slot.
        k.KouhouSheetIds = {11, 21, 31, 41, 51, 61, 71, 81, 0};
    }
    // A plan whose exterior rows are in the database, as the dialog opens it.
    void Opened() {
        // The rows must exist before the snapshot is taken, otherwise a cancel would go back to an
        // empty table. The rebuild therefore gets a throwaway snapshot, and the set name it
        // records there is carried over, because a later rebuild judges by that name whether the
        // set has changed.
        summary::SummarySnapshot first;
        ASSERT_TRUE(summary::RebuildExteriorSheetRows(f.db, plan, first, lists, f.prompt));
        ASSERT_TRUE(summary::TakeSnapshot(f.db, plan, snapshot, f.prompt));
        snapshot.SetName = first.SetName;
        // The tags start out showing the sheets the rows were built from; while the set stays the
        // same, a rebuild consults them.
        summary::SelectExteriorSheets(lists, plan.wide.Kouhou);
    }

    EngineFixture f;
    model::Plan plan;
    summary::ExteriorSheetLists lists;
    summary::SummarySnapshot snapshot;
};

TEST(ExteriorSheetRows, ListsOfferNoneThenTheSheetsOfTheirAttribute) {
    SummaryFixture s;
    const summary::TaggedList& roof = s.lists.lists[0];
    // Three roof sheets and the none entry at index 0, which pushes the sheets to indexes 1 to 3.
    ASSERT_EQ(roof.entries.Count(), 4);
    EXPECT_EQ(roof.entries.items[0], (std::pair<std::string, int32_t>{"なし", 0}));
    EXPECT_EQ(roof.entries.items[3], (std::pair<std::string, int32_t>{"陶器瓦 葺き", 13}));
    EXPECT_EQ(s.lists.lists[7].entries.ItemText(1), "雨樋 標準");

    ASSERT_TRUE(summary::FillKeyList(s.f.db, s.lists.keys));
    EXPECT_EQ(s.lists.keys.entries.items, (std::vector<std::pair<std::string, int32_t>>{
                                              {"全シート", -1}, {"標準仕様", 1}, {"高断熱仕様", 2}}));
    EXPECT_EQ(s.lists.keys.selected, 0);
    // Index 2 is the entry whose value is 2; index 3 lies past the three entries and gives no key.
    EXPECT_EQ(summary::SelectKey(s.lists.keys, 2), 2);
    EXPECT_EQ(summary::SelectKey(s.lists.keys, 3), std::nullopt);

    // The tags: the value shown, "-1" where the settings name a sheet the list lacks; empty guards.
    s.plan.wide.Kouhou.KouhouSheetIds[1] = 99;
    summary::SelectExteriorSheets(s.lists, s.plan.wide.Kouhou);
    EXPECT_EQ(s.lists.lists[0].tag, "11");
    EXPECT_EQ(s.lists.lists[1].tag, "-1");
    EXPECT_EQ(s.lists.lists[1].selected, -1);
    // Choosing the none entry writes 0 into the plan's slot and returns an empty text, which is a
    // result, unlike the nullopt of an ignored selection.
    EXPECT_EQ(summary::SheetListSelected(s.lists, 0, EntryOf(s.lists.lists[0], 0), s.plan.wide.Kouhou), "");
    EXPECT_EQ(s.plan.wide.Kouhou.KouhouSheetIds[0], 0);
    s.lists.lists[0].tag.clear();
    // The list has an entry at index 2, but with its tag cleared the selection is ignored and the
    // slot keeps its 0.
    EXPECT_EQ(summary::SheetListSelected(s.lists, 0, 2, s.plan.wide.Kouhou), std::nullopt);
    EXPECT_EQ(s.plan.wide.Kouhou.KouhouSheetIds[0], 0);
    summary::ResetExteriorSheetLists(s.lists);
    EXPECT_EQ(s.lists.lists[5].tag, "0");
    EXPECT_EQ(s.lists.lists[5].selected, 0);
}

TEST(ExteriorSheetRows, FirstBuildWritesCommonAndEverySheetAndMarksThePlan) {
    SummaryFixture s;
    summary::SummarySnapshot snap;
    // The blank snapshot names no set, so everything is written: the common items first, then the
    // slots in order. The ninth slot is 0 and adds no rows.
    ASSERT_TRUE(summary::RebuildExteriorSheetRows(s.f.db, s.plan, snap, s.lists, s.f.prompt));
    EXPECT_EQ(s.plan.wide.BukkenSheetDirty, -1);
    EXPECT_EQ(snap.SetName, "在来標準.bsd");
    EXPECT_EQ(Sheets(s.f, "種別 = 1"), "1,2,11,21,31,41,51,61,71,81\n");
    // 積算外部マスタ's rows as kind-1 rows: シートNo is the sheet, 部位ID 0, the attribute of the sheet.
    EXPECT_EQ(Dump(s.f, "シートID = 11"),
              "1|11|11|化粧スレート葺き|3|0|3101||k43*1.3\n"
              "1|11|11|化粧スレート葺き|3|0|3104||k43*1.3\n"
              "1|11|11|化粧スレート葺き|3|0|3105||k43*1.3\n");
}

TEST(ExteriorSheetRows, OnlyTheChangedRoofIsRebuiltWhileTheSetStays) {
    SummaryFixture s;
    s.Opened();
    // Taken with the ids, so a rebuild that deleted the other sheets and wrote them again under
    // new ids would be noticed.
    const std::string others = Dump(s.f, "種別 = 1 AND シート属性 <> 3", true);
    // The selection changes the list's tag and the plan's slot but leaves the set name alone,
    // which is what confines the rebuild to attribute 3.
    ASSERT_TRUE(summary::SheetListSelected(s.lists, 0, EntryOf(s.lists.lists[0], 12), s.plan.wide.Kouhou));
    ASSERT_TRUE(summary::RebuildExteriorSheetRows(s.f.db, s.plan, s.snapshot, s.lists, s.f.prompt));
    EXPECT_EQ(Dump(s.f, "種別 = 1 AND シート属性 <> 3", true), others);  // untouched, 積算ID included
    EXPECT_EQ(Sheets(s.f, "種別 = 1 AND シート属性 = 3"), "12\n");
    EXPECT_TRUE(s.f.prompt.shown.empty());
}

TEST(ExteriorSheetRows, ANewSetReplacesCommonRowsAndEveryAttributeAndNoneLeavesItEmpty) {
    SummaryFixture s;
    s.Opened();
    model::KouhouRecord& k = s.plan.wide.Kouhou;
    k.KouhouSetName = "在来高断熱.bsd";
    k.KouhouItemCount = 1;
    k.KouhouItemIds = {3, 0};
    // Slot 3 goes from 41 to 0, so the old rows of attribute 6 must disappear with nothing in
    // their place. Sheet 31 is in both sets and must still be there afterwards, once.
    k.KouhouSheetIds = {13, 22, 31, 0, 52, 62, 72, 82, 0};
    // The tags still show the old sheets: with a new set they are not asked.
    ASSERT_TRUE(summary::RebuildExteriorSheetRows(s.f.db, s.plan, s.snapshot, s.lists, s.f.prompt));
    EXPECT_EQ(Sheets(s.f, "種別 = 1 AND シート属性 = 1"), "3\n");
    EXPECT_EQ(Sheets(s.f, "種別 = 1 AND シート属性 > 1"), "13,22,31,52,62,72,82\n");
    EXPECT_EQ(Dump(s.f, "シート属性 = 6"), "");
}

TEST(ExteriorSheetRows, CancelAfterAnUpdatePutsBackTheRowsInAllNineColumns) {
    SummaryFixture s;
    s.Opened();
    // Gives sheet 41 a quantity and a missing name that no build from the master tables would
    // produce. The restore can then only pass by bringing back the stored columns, not by building
    // the sheet again.
    ASSERT_TRUE(s.f.sql().Exec("UPDATE 物件シート SET 積算数量 = 12.5, シート名 = NULL WHERE シートID = 41"));
    ASSERT_TRUE(summary::TakeSnapshot(s.f.db, s.plan, s.snapshot, s.f.prompt));  // refilled, not made
    // Leaves out 積算ID, so the restore is held to the content and order of the rows and not to
    // their former ids.
    const std::string before = Dump(s.f, "1 = 1");
    const model::BukkenRecord bukken = s.plan.BukkenData;

    s.plan.wide.Kouhou.KouhouSetName = "別.bsd";
    s.plan.wide.Kouhou.KouhouSheetIds.fill(0);
    s.plan.BukkenData.Gaibu[0] = "変更";
    ASSERT_TRUE(summary::RebuildExteriorSheetRows(s.f.db, s.plan, s.snapshot, s.lists, s.f.prompt));
    // Makes sure the rebuild did change the rows; without a difference here the comparison after
    // the restore would prove nothing.
    ASSERT_NE(Dump(s.f, "1 = 1"), before);
    ASSERT_TRUE(summary::RestoreOnCancel(s.f.db, s.plan, s.snapshot, s.f.prompt));
    EXPECT_EQ(Dump(s.f, "1 = 1"), before);
    EXPECT_EQ(s.plan.wide.Kouhou.KouhouSetName, "在来標準.bsd");
    EXPECT_EQ(s.plan.BukkenData, bukken);

    // Comes after the restore, since dropping the table gives up the rows kept for a cancel.
    ASSERT_TRUE(summary::DropSnapshotTable(s.f.db, s.f.prompt));
    EXPECT_EQ(RunProgram({"sqlite3", s.f.db.EngineDbPath.string(),
                          "SELECT count(*) FROM sqlite_master WHERE name = 'Temp物件シート'"}),
              "0\n");
}

TEST(ExteriorSheetRows, AFailedRebuildRollsBackAndIsReported) {
    SummaryFixture s;
    s.Opened();
    // Includes the ids: after a rollback the very same rows must be there, not equal ones written
    // anew.
    const std::string before = Dump(s.f, "1 = 1", true);
    ASSERT_TRUE(
        s.f.sql().ExecScript("CREATE TRIGGER refuse BEFORE INSERT ON 物件シート WHEN NEW.シートID = 62 "
                             "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    s.plan.wide.Kouhou.KouhouSetName = "別.bsd";
    // Sheet 62 sits in slot 5, and the slots are written in order, so the trigger strikes when the
    // common items and the sheets of slots 0 to 4 have already been replaced. Only a rollback of
    // the whole rebuild can bring the earlier rows back.
    s.plan.wide.Kouhou.KouhouSheetIds[5] = 62;
    ASSERT_FALSE(summary::RebuildExteriorSheetRows(s.f.db, s.plan, s.snapshot, s.lists, s.f.prompt));
    EXPECT_EQ(Dump(s.f, "1 = 1", true), before);
    ASSERT_EQ(s.f.prompt.shown.size(), 1u);
    // The message must begin with the procedure's name and a carriage return; the text raised by
    // the trigger follows somewhere after it.
    EXPECT_EQ(s.f.prompt.shown[0].text.rfind("RebuildExteriorSheetRows\r", 0), 0u);
    EXPECT_NE(s.f.prompt.shown[0].text.find("refused"), std::string::npos);
    EXPECT_EQ(s.f.prompt.shown[0].icon, platform::PromptIcon::Error);

    // The trigger is still in place but acts on inserts only, so emptying the table succeeds.
    ASSERT_TRUE(summary::RefreshBukkenSheet(s.f.db, s.f.prompt));
    EXPECT_EQ(Dump(s.f, "1 = 1"), "");
}

// Keeps the element of each room, whose value is the シートNo of the rows that belong to it.
struct RoomCase {
    model::ElementIndex e;
    int16_t heyaId;
};

TEST(ExteriorSheetRows, RoomReloadAsksOnlyWhenTheSetChangedOnARowedPlan) {
    SummaryFixture s;
    const std::vector<platform::DbValue> ids =
        testing_support::ColumnOf(s.f.sql(), "SELECT 部屋ID FROM 部屋リスト ORDER BY 部屋ID LIMIT 3");
    ASSERT_EQ(ids.size(), 3u);
    // Takes the default away from the third room id, so the reload finds the room in the list but
    // no sheet to load for it.
    ASSERT_TRUE(s.f.sql().Exec("UPDATE 部屋リスト SET デフォルト = NULL WHERE 部屋ID = ?1", {ids[2]}));
    const std::vector<model::Point> box{{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}};
    std::vector<RoomCase> rooms;
    // Four rooms for the different outcomes: two with a default sheet, the second of them on the
    // other floor, one whose default was just removed, and one with an id outside the three read
    // from the list.
    const int16_t heya[] = {static_cast<int16_t>(ids[0].Integer()), static_cast<int16_t>(ids[1].Integer()),
                            static_cast<int16_t>(ids[2].Integer()), 9999};
    for (int n = 0; n < 4; ++n) {
        const model::FloorIndex floor = n == 1 ? model::kFloor2 : model::kFloor1;
        const auto e = model_testing::AddElement(s.plan, model::KaiToRoomLayer(floor), model::KindRoom, box);
        const auto r = model::NewRoomRecord(s.plan, e);
        s.plan.elements.At(e).KindIndex = r;
        s.plan.records.RoomRecords[r].HeyaID = heya[n];
        // 77 is a marker: where it survives, the reload did not write the record's sheet.
        s.plan.records.RoomRecords[r].SheetID = 77;
        rooms.push_back({e, heya[n]});
    }
    // Gives the last room rows of its own. They are what a No has to keep, and a Yes must remove
    // them, since this room does not appear among the expected owners.
    ASSERT_TRUE(summary::InsertHeyaSheetRows(s.f.db, rooms[3].e.value(), heya[0]));

    // A plan without rows, or the same set: nothing is asked.
    s.snapshot.BukkenSheetDirty = 0;
    s.snapshot.SetName = "旧.bsd";
    ASSERT_TRUE(summary::ReloadRoomSheets(s.f.db, s.plan, s.snapshot, s.f.prompt));
    s.snapshot.BukkenSheetDirty = -1;
    s.snapshot.SetName = s.plan.wide.Kouhou.KouhouSetName;
    ASSERT_TRUE(summary::ReloadRoomSheets(s.f.db, s.plan, s.snapshot, s.f.prompt));
    EXPECT_TRUE(s.f.prompt.shown.empty());

    s.snapshot.SetName = "旧.bsd";
    s.f.prompt.answers = {PromptAnswer::No};
    ASSERT_TRUE(summary::ReloadRoomSheets(s.f.db, s.plan, s.snapshot, s.f.prompt));
    ASSERT_EQ(s.f.prompt.shown.size(), 1u);
    EXPECT_EQ(s.f.prompt.shown[0].text, "物件シートが変更されています。\r部屋シートを再度読込直しますか？");
    EXPECT_EQ(s.f.prompt.shown[0].buttons, platform::PromptButtons::YesNo);
    EXPECT_NE(Dump(s.f, "種別 = 2"), "");  // No keeps the rows

    // The snapshot still names the old set, because answering No did not change it, so the same
    // call asks a second time.
    s.f.prompt.answers = {PromptAnswer::Yes};
    ASSERT_TRUE(summary::ReloadRoomSheets(s.f.db, s.plan, s.snapshot, s.f.prompt));
    // The comparison turns the row count into 1, so the test does not depend on how many parts a
    // default sheet has. Ordering by the smallest 積算ID lists the owners in the order they were
    // written.
    const std::string owners =
        RunProgram({"sqlite3", s.f.db.EngineDbPath.string(),
                    "SELECT シートNo, シートID, count(*) > 0 FROM 物件シート WHERE 種別 = 2 "
                    "GROUP BY シートNo, シートID ORDER BY min(積算ID)"});
    EXPECT_EQ(owners, std::to_string(rooms[0].e.value()) + "|" + std::to_string(heya[0]) + "|1\n" +
                          std::to_string(rooms[1].e.value()) + "|" + std::to_string(heya[1]) + "|1\n");
    const auto& records = s.plan.records.RoomRecords;
    const auto recordOf = [&](int n) {
        return records[s.plan.elements.At(rooms[static_cast<std::size_t>(n)].e).KindIndex];
    };
    EXPECT_EQ(recordOf(0).SheetID, heya[0]);
    EXPECT_EQ(recordOf(0).HasSheet, -1);
    EXPECT_EQ(recordOf(2).SheetID, 77);  // no default: the record stays
    EXPECT_EQ(recordOf(3).HasSheet, 0);
}

TEST(ExteriorSheetRows, FrameReloadSwapsTheFramePartsAndSetsOnlyTheKenzaiBit) {
    SummaryFixture s;
    s.snapshot.BukkenSheetDirty = -1;
    // The two options trade places between snapshot and plan, and this difference is what makes
    // the reload ask. Under the plan's setting part 50 is expected to be present and part 60 to be
    // gone.
    s.snapshot.BukkenData.TateguOption = {-1, 0};
    s.plan.BukkenData.TateguOption = {0, -1};
    // Without fittings nothing is asked.
    ASSERT_TRUE(summary::ReloadFittingFrames(s.f.db, s.plan, s.snapshot, s.f.prompt));
    EXPECT_TRUE(s.f.prompt.shown.empty());

    // Picks the lowest sheet that has both frame parts in the master table, so the reload has a
    // part to remove and a part to load.
    const std::vector<platform::DbValue> sheet =
        testing_support::ColumnOf(s.f.sql(),
                                  "SELECT シートID FROM 積算建具マスタ WHERE 部位ID = 50 INTERSECT "
                                  "SELECT シートID FROM 積算建具マスタ WHERE 部位ID = 60 ORDER BY 1 LIMIT 1");
    ASSERT_EQ(sheet.size(), 1u);
    const int16_t sheetId = static_cast<int16_t>(sheet[0].Integer());
    std::vector<model::ElementIndex> fittings;
    // One fitting on each of two floors, so a reload that stops after the first layer would be
    // noticed.
    for (const model::FloorIndex floor : {model::kFloor1, model::kFloor2}) {
        const auto e = model_testing::AddElement(s.plan, model::KaiToTateguLayer(floor), model::KindTategu,
                                                 {{0, 0}, {910, 0}});
        const auto r = model::NewTateguRecord(s.plan);
        s.plan.elements.At(e).KindIndex = r;
        model::TateguRecord& t = s.plan.records.TateguRecords[r];
        t.Owner = e;
        // Sets the bits around 8 but not 8 itself. The flags must go from 55 to 63, which shows
        // both that the bit is set and that its neighbours survive.
        t.Flags = 1 | 2 | 4 | 16 | 32;
        t.HasSheet = -1;
        t.SheetID = sheetId;
        fittings.push_back(e);
        // Copies every part of the sheet, so each fitting starts with rows for both 50 and 60. The
        // element's value as シートNo ties the rows to their fitting.
        ASSERT_TRUE(s.f.sql().Exec(
            "INSERT INTO 物件シート (種別, シートNo, シートID, シート属性, 部位ID, 部材ID) "
            "SELECT 3, ?1, シートID, 0, 部位ID, 部材ID FROM 積算建具マスタ WHERE シートID = ?2",
            {platform::DbValue(e.value()), platform::DbValue(sheetId)}));
    }
    // Every part other than the two frame parts must keep its row, ids included.
    const std::string others = Dump(s.f, "種別 = 3 AND 部位ID NOT IN (50, 60)", true);
    s.f.prompt.answers = {PromptAnswer::Yes};
    ASSERT_TRUE(summary::ReloadFittingFrames(s.f.db, s.plan, s.snapshot, s.f.prompt));
    ASSERT_EQ(s.f.prompt.shown.size(), 1u);
    EXPECT_EQ(s.f.prompt.shown[0].text,
              "建具枠の設定が変更されています。\r全ての建具シートの建具枠を読み込み直しますか？");
    EXPECT_EQ(Dump(s.f, "部位ID = 60"), "");
    for (model::ElementIndex e : fittings) {
        EXPECT_NE(Dump(s.f, "部位ID = 50 AND シートNo = " + std::to_string(e.value())), "");
        EXPECT_EQ(s.plan.records.TateguRecords[s.plan.elements.At(e).KindIndex].Flags,
                  1 | 2 | 4 | 8 | 16 | 32);
    }
    EXPECT_EQ(Dump(s.f, "種別 = 3 AND 部位ID NOT IN (50, 60)", true), others);
}

TEST(ExteriorSheetRows, ExteriorListFileNamesCommonItemsAndTheRoof) {
    SummaryFixture s;
    testing_support::TempDir dir;
    const auto path = dir / "gaibu.dat";
    // The last two lines must be passed over: one has no tab, and the other names a roof sheet
    // that does not exist and must not displace the 13 found by the line before.
    testing_support::WriteFile(
        path, platform::ToCp932("共通\t仮設工事\r\n共通\t地盤調査・申請\r\n"
                                "屋根\t陶器瓦 葺き\r\nタブのない行\r\n屋根\t存在しない\r\n"));
    // Clears the fixture's settings, so whatever is checked below came from the file.
    s.plan.wide.Kouhou = model::KouhouRecord{};
    ASSERT_TRUE(summary::ReadGaibuDat(s.f.db, s.plan, s.snapshot, s.lists, path, s.f.prompt));
    const model::KouhouRecord& k = s.plan.wide.Kouhou;
    EXPECT_EQ(k.KouhouItemCount, 2);
    EXPECT_EQ(k.KouhouItemIds[0], 1);
    EXPECT_EQ(k.KouhouItemIds[1], 2);
    EXPECT_EQ(k.KouhouSheetIds[0], 13);
    EXPECT_EQ(k.KouhouMethod, 1);
    EXPECT_EQ(k.KouhouSetName, path.string());
    EXPECT_EQ(s.plan.BukkenData.Gaibu[0], "陶器瓦 葺き");
    // Reading the file also builds the rows, without a separate rebuild call.
    EXPECT_EQ(Sheets(s.f, "種別 = 1"), "1,2,13\n");
    // The name exists, but as a roof sheet of attribute 3. Looking for it under attribute 4
    // succeeds with -1 and is not an error.
    EXPECT_EQ(summary::FindExteriorSheetId(s.f.db, "陶器瓦 葺き", 4).value(), -1);
}

}  // namespace
