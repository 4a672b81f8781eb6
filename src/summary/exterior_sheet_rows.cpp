/*
 * Keeps the rows of 物件シート in step with the choices made in the design summary. TakeSnapshot has to
 * run first: it saves the plan's settings and copies the exterior rows to Temp物件シート, from which
 * RestoreOnCancel brings them back. The sheet lists write chosen ids into the construction record
 * while their tags keep the ids shown, and RebuildExteriorSheetRows compares the two to decide
 * which rows to replace. The two reloads ask the user, rewrite room or frame rows in one
 * transaction, and change the plan's records only after the commit.
 */
#include "summary/exterior_sheet_rows.h"

#include <algorithm>
#include <charconv>
#include <initializer_list>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "model/element_chain.h"
#include "model/element_kind.h"
#include "model/indices.h"
#include "platform/capped_file.h"
#include "platform/sqlite_db.h"
#include "platform/text_codec.h"
#include "summary/sheet_row_owners.h"

namespace summary {

using platform::DbValue;
using platform::Result;
using platform::SqliteDb;
using platform::SqliteTransaction;
using platform::Status;

namespace {

// Values of 種別. The SQL texts below also spell them as literals, so both have to change together.
constexpr int16_t kExteriorKind = 1;
constexpr int16_t kRoomKind = 2;
constexpr int16_t kFittingKind = 3;
constexpr int16_t kCommonAttribute = 1;
// Values of 部位ID for the two sorts of frame; kDeleteFrames names the same numbers.
constexpr int16_t kKenzaiFrame = 50;
constexpr int16_t kZousakuFrame = 60;
constexpr int16_t kKenzaiFlag = 8;  // TateguRecord.Flags: 建材 frames
constexpr int kReloadedFloors = 3;

constexpr const char* kNoSheetEntry = "なし";
constexpr const char* kAllKeysEntry = "全シート";

constexpr const char* kSnapshotTable = "Temp物件シート";

// A master row without its sheet would leave シート属性 Null, which no reader of the rows accepts; it is
// taken as 0, as the room rows do.
constexpr const char* kInsertExteriorRows =
    "INSERT INTO 物件シート (種別, シートNo, シートID, シート名, シート属性, 部位ID, 部材ID, 計算式) "
    "SELECT 1, s.シートID, s.シートID, m.シート名, COALESCE(m.シート属性, 0), 0, s.部材ID, s.計算式 "
    "FROM 積算外部マスタ s LEFT JOIN 外部マスタ m ON m.シートID = s.シートID "
    "WHERE s.シートID = ?1 ORDER BY s.rowid";
constexpr const char* kDeleteExteriorOfAttribute =
    "DELETE FROM 物件シート WHERE 種別 = 1 AND シート属性 = ?1";

// 積算ID is not copied, but sorting by it fixes the rowid order of the copy, which the restore
// follows.
constexpr const char* kMakeSnapshotTable =
    "CREATE TABLE Temp物件シート AS SELECT 種別, シートNo, シートID, シート名, シート属性, 部位ID, 部材ID, "
    "積算数量, 計算式 FROM 物件シート WHERE 種別 = 1 ORDER BY シート属性, 積算ID";
constexpr const char* kEmptySnapshotTable = "DELETE FROM Temp物件シート";
constexpr const char* kRefillSnapshotTable =
    "INSERT INTO Temp物件シート (種別, シートNo, シートID, シート名, シート属性, 部位ID, 部材ID, 積算数量, "
    "計算式) SELECT 種別, シートNo, シートID, シート名, シート属性, 部位ID, 部材ID, 積算数量, 計算式 "
    "FROM 物件シート WHERE 種別 = 1 ORDER BY シート属性, 積算ID";
constexpr const char* kDeleteKind = "DELETE FROM 物件シート WHERE 種別 = ?1";
// Reading by rowid puts the rows back in the order of the snapshot. No 積算ID is given, so the old
// ones are not carried over.
constexpr const char* kRestoreFromSnapshot =
    "INSERT INTO 物件シート (種別, シートNo, シートID, シート名, シート属性, 部位ID, 部材ID, 積算数量, "
    "計算式) "
    "SELECT 種別, シートNo, シートID, シート名, シート属性, 部位ID, 部材ID, 積算数量, 計算式 "
    "FROM Temp物件シート ORDER BY rowid";

constexpr const char* kRoomDefault = "SELECT デフォルト FROM 部屋リスト WHERE 部屋ID = ?1 LIMIT 1";

// Only the frame parts of the fitting rows go; other rows of kind 3 stay.
constexpr const char* kDeleteFrames = "DELETE FROM 物件シート WHERE 種別 = 3 AND 部位ID IN (50, 60)";
// ?1 is the fitting's element index, stored as シートNo, ?2 its sheet and ?3 the frame part wanted.
constexpr const char* kInsertFrameRows =
    "INSERT INTO 物件シート (種別, シートNo, シートID, シート名, シート属性, 部位ID, 部材ID, 計算式) "
    "SELECT 3, ?1, s.シートID, m.シート名, COALESCE(m.シート属性, 0), s.部位ID, s.部材ID, s.計算式 "
    "FROM 積算建具マスタ s LEFT JOIN 建具マスタ m ON m.シートID = s.シートID "
    "WHERE s.シートID = ?2 AND s.部位ID = ?3 ORDER BY s.積算ID";

constexpr const char* kSheetsOfAttribute = "SELECT シート名, シートID FROM 外部マスタ WHERE シート属性 = ?1";
// Key is a keyword of SQL, hence the quotes around the column name.
constexpr const char* kKeyRows = "SELECT 項目, \"Key\" FROM キーリスト建具 ORDER BY DispCode";
constexpr const char* kFindSheet =
    "SELECT シートID FROM 外部マスタ WHERE シート属性 = ?1 AND シート名 = ?2 LIMIT 1";

// The list heads of an exterior finish list and the attribute each names.
struct GaibuHead {
    std::string_view head;
    int16_t attribute;
    int gaibu;  // element of BukkenData.Gaibu that keeps the name, -1 none
};
// The last column cannot be computed from the attribute, because element 7 is skipped: attribute 9
// goes to element 6 and attribute 10 to element 8.
constexpr GaibuHead kGaibuHeads[] = {
    {"共通", 1, -1},    {"屋根", 3, 0}, {"軒仕上", 4, 1}, {"軒下地", 5, 2}, {"外壁", 6, 3},
    {"外壁仕上", 7, 4}, {"基礎", 8, 5}, {"柱", 9, 6},     {"付帯", 10, 8},
};

constexpr platform::FileCap kGaibuDatCap{"exterior sheet list", 8 * platform::kMebibyte};

// Parameters are bound in list order, the first as ?1. The lease lasts until the return, so the
// cached statement is free again for the next call.
Status RunRowStatement(SqliteDb& sql, const char* statement, std::initializer_list<DbValue> params = {}) {
    Result<platform::SqliteLease> s = sql.Cached(statement);
    if (!s) return s.error();
    s.value()->BindAll(params);
    return s.value()->Run();
}

// Shows a failed procedure the way the reset of the table always did, and hands the failure on.
Status ReportedStep(Status s, std::string_view step, platform::Prompt& prompt) {
    if (!s) prompt.Message(std::string(step) + "\r" + s.error().message, platform::PromptIcon::Error);
    return s;
}

// Runs `work` on the main connection in one transaction, rolled back and reported when it fails.
template <typename Work>
Status RowsInTransaction(EngineDatabase& db, std::string_view step, platform::Prompt& prompt, Work&& work) {
    // `work` must return its errors and leave the commit to this function: whatever it did is kept
    // only if it returns success and the commit succeeds. A missing connection and a failed commit
    // are reported under the same step name.
    Result<SqliteDb*> conn = MainConnectionOf(db);
    if (!conn) return ReportedStep(conn.error(), step, prompt);
    SqliteDb& sql = *conn.value();
    Result<SqliteTransaction> tx = SqliteTransaction::Begin(sql);
    if (!tx) return ReportedStep(tx.error(), step, prompt);
    if (Status s = work(sql); !s) return ReportedStep(std::move(s), step, prompt);
    return ReportedStep(tx.value().Commit(), step, prompt);
}

Status InsertExteriorRows(SqliteDb& sql, int16_t sheetId) {
    return RunRowStatement(sql, kInsertExteriorRows, {DbValue(sheetId)});
}

Status InsertCommonRows(SqliteDb& sql, const model::KouhouRecord& k) {
    // The old common rows go first, so running this twice does not double them.
    KEST_TRY(RunRowStatement(sql, kDeleteExteriorOfAttribute, {DbValue(kCommonAttribute)}));
    // The stored count is not taken on trust: a negative one counts as 0, and a count of 5 with
    // only 3 ids gives 3.
    const std::size_t n =
        std::min(k.KouhouItemIds.size(), static_cast<std::size_t>(std::max<int16_t>(k.KouhouItemCount, 0)));
    for (std::size_t i = 0; i < n; ++i) KEST_TRY(InsertExteriorRows(sql, k.KouhouItemIds[i]));
    return {};
}

// `element` is the list's position, 0 to 7, so 4 replaces the rows of attribute 7. Sheet 0 stands
// for no sheet: the old rows are deleted and none are inserted.
Status ReplaceAttributeRows(SqliteDb& sql, int element, int16_t sheetId) {
    KEST_TRY(RunRowStatement(sql, kDeleteExteriorOfAttribute,
                             {DbValue(static_cast<int16_t>(element + kFirstListedAttribute))}));
    if (sheetId != 0) KEST_TRY(InsertExteriorRows(sql, sheetId));
    return {};
}

// The list's tag read as a number, as the dialog's text-to-number conversion reads it: 0 when it is
// none.
int32_t ListTagNumber(const std::string& tag) {
    int32_t v = 0;
    const auto [end, ec] = std::from_chars(tag.data(), tag.data() + tag.size(), v);
    // The whole text has to be a number: "12" gives 12 and "-1" gives -1, but "12a" and an empty
    // tag give 0.
    return ec == std::errc() && end == tag.data() + tag.size() ? v : 0;
}

// `floor` counts from 0 and the layers of the floors follow one another, so 2 added to the first
// room layer gives that of the third floor.
model::LayerIndex FloorLayerOf(model::LayerIndex first, int floor) {
    return model::LayerIndex{static_cast<int16_t>(first.value() + floor)};
}

std::string_view GaibuLineWithoutCr(std::string_view line) {
    // Lines are cut at the line feed, so a file with CR LF endings leaves a CR that would become
    // part of the sheet name and spoil its lookup.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line;
}

}  // namespace

// Loads the choices only. The selection is cleared and the tags are left alone, so
// SelectExteriorSheets or ResetExteriorSheetLists has to follow to set them. On an error the lists
// already handled keep their new entries.
Status FillExteriorSheetLists(EngineDatabase& db, ExteriorSheetLists& lists) {
    Result<SqliteDb*> conn = MainConnectionOf(db);
    if (!conn) return conn.error();
    for (int i = 0; i < kExteriorListCount; ++i) {
        TaggedList& list = lists.lists[static_cast<std::size_t>(i)];
        list.entries.Clear();
        list.selected = -1;
        // The value 0 is also what KouhouSheetIds holds for no sheet, so an unset id finds this
        // entry when the settings are shown.
        list.entries.AddItem(kNoSheetEntry, 0);
        Result<platform::SqliteLease> s = conn.value()->Cached(kSheetsOfAttribute);
        if (!s) return s.error();
        s.value()->Bind(1, DbValue(static_cast<int16_t>(i + kFirstListedAttribute)));
        for (;;) {
            Result<bool> row = s.value()->Step();
            if (!row) return row.error();
            if (!row.value()) break;
            list.entries.AddItem(s.value()->TextOrEmpty(0), s.value()->Int16(1));
        }
        // The column reads above hand back plain values, so their errors are asked for here, after
        // the loop.
        KEST_TRY(s.value()->ReadStatus());
    }
    return {};
}

Status FillKeyList(EngineDatabase& db, TaggedList& keys) {
    Result<SqliteDb*> conn = MainConnectionOf(db);
    if (!conn) return conn.error();
    keys.entries.Clear();
    // The value -1 stands for all keys. This entry comes first and is the one selected at the end.
    keys.entries.AddItem(kAllKeysEntry, -1);
    Result<platform::SqliteLease> s = conn.value()->Cached(kKeyRows);
    if (!s) return s.error();
    for (;;) {
        Result<bool> row = s.value()->Step();
        if (!row) return row.error();
        if (!row.value()) break;
        keys.entries.AddItem(s.value()->TextOrEmpty(0), s.value()->Int32(1));
    }
    KEST_TRY(s.value()->ReadStatus());
    keys.selected = 0;
    return {};
}

// An index outside the list gives no value and leaves the selection as it was. A returned -1 is
// therefore the entry for all keys, not a missing selection.
std::optional<int32_t> SelectKey(TaggedList& keys, int index) {
    if (index < 0 || index >= keys.entries.Count()) return std::nullopt;
    keys.selected = index;
    return keys.SelectedValue(-1);
}

void SelectExteriorSheets(ExteriorSheetLists& lists, const model::KouhouRecord& kouhou) {
    for (int i = 0; i < kExteriorListCount; ++i) {
        TaggedList& list = lists.lists[static_cast<std::size_t>(i)];
        list.selected = -1;
        // This tag stays when the stored id is in no list. It is not empty, so later choices
        // count, and it differs from a real id, so a rebuild replaces the rows of that attribute.
        list.tag = "-1";
        const int16_t id = kouhou.KouhouSheetIds[static_cast<std::size_t>(i)];
        for (int e = 0; e < list.entries.Count(); ++e) {
            // The first entry with the id wins. Id 0 finds the entry for no sheet and gives the
            // tag "0".
            if (list.entries.items[static_cast<std::size_t>(e)].second == id) {
                list.selected = e;
                list.tag = std::to_string(id);
                break;
            }
        }
    }
}

void ResetExteriorSheetLists(ExteriorSheetLists& lists) {
    for (TaggedList& list : lists.lists) {
        // Entry 0 is the one for no sheet. The tag "0" matches it and also switches the list on
        // for selection changes, which an empty tag would block.
        list.selected = list.entries.Count() > 0 ? 0 : -1;
        list.tag = "0";
    }
}

// Stores a choice in the construction record. No value means the call was ignored, an empty string
// that no sheet is chosen, and other text is the sheet's name. The tag is deliberately not
// updated: with tag "12" and a choice of sheet 15, the record holds 15 and the rebuild sees the
// difference.
std::optional<std::string> SheetListSelected(ExteriorSheetLists& lists, int element, int index,
                                             model::KouhouRecord& kouhou) {
    if (element < 0 || element >= kExteriorListCount) return std::nullopt;
    TaggedList& list = lists.lists[static_cast<std::size_t>(element)];
    if (list.tag.empty()) return std::nullopt;
    // An index outside the list clears the selection, which is then stored as 0.
    list.selected = index >= 0 && index < list.entries.Count() ? index : -1;
    const int32_t value = list.SelectedValue(0);
    kouhou.KouhouSheetIds[static_cast<std::size_t>(element)] = static_cast<int16_t>(value);
    if (value == 0) return std::string();
    return list.entries.ItemText(list.selected);
}

Status TakeSnapshot(EngineDatabase& db, const model::Plan& plan, SummarySnapshot& snapshot,
                    platform::Prompt& prompt) {
    // SetName is not taken from the plan here, because it names the set whose rows the table
    // holds; RebuildExteriorSheetRows sets it when it first fills the rows.
    snapshot.BukkenSheetDirty = plan.wide.BukkenSheetDirty;
    snapshot.Kouhou = plan.wide.Kouhou;
    snapshot.BukkenData = plan.BukkenData;
    return RowsInTransaction(db, "TakeSnapshot", prompt, [](SqliteDb& sql) -> Status {
        Result<bool> exists = sql.TableExists(kSnapshotTable);
        if (!exists) return exists.error();
        // A copy left from an earlier opening is emptied and filled again, since CREATE TABLE
        // fails on a table that exists.
        if (!exists.value()) return sql.Exec(kMakeSnapshotTable);
        KEST_TRY(sql.Exec(kEmptySnapshotTable));
        return sql.Exec(kRefillSnapshotTable);
    });
}

Status RestoreOnCancel(EngineDatabase& db, model::Plan& plan, const SummarySnapshot& snapshot,
                       platform::Prompt& prompt) {
    // The settings go back before the rows, so they are restored even when the database step
    // fails.
    plan.wide.BukkenSheetDirty = snapshot.BukkenSheetDirty;
    plan.wide.Kouhou = snapshot.Kouhou;
    plan.BukkenData = snapshot.BukkenData;
    return RowsInTransaction(db, "RestoreOnCancel", prompt, [](SqliteDb& sql) -> Status {
        // The snapshot holds rows of kind 1 only, so only that kind is deleted. If the snapshot
        // table is missing, the insert fails and the rollback brings the deleted rows back.
        KEST_TRY(RunRowStatement(sql, kDeleteKind, {DbValue(kExteriorKind)}));
        return sql.Exec(kRestoreFromSnapshot);
    });
}

// Works in three ways. If the rows were never filled, all are inserted; if the construction set
// changed, the common rows and all eight lists are replaced; otherwise only the lists whose id
// differs from their tag are replaced, which leaves the rows of the others as they are.
Status RebuildExteriorSheetRows(EngineDatabase& db, model::Plan& plan, SummarySnapshot& snapshot,
                                const ExteriorSheetLists& lists, platform::Prompt& prompt) {
    const model::KouhouRecord& k = plan.wide.Kouhou;
    const bool dirty = plan.wide.BukkenSheetDirty != 0;
    const bool setChanged = k.KouhouSetName != snapshot.SetName;
    KEST_TRY(RowsInTransaction(db, "RebuildExteriorSheetRows", prompt, [&](SqliteDb& sql) -> Status {
        // The eight lists are inserted here without a delete, so this case relies on 物件シート holding
        // no rows of attributes 3 to 10.
        if (!dirty) {
            KEST_TRY(InsertCommonRows(sql, k));
            for (int i = 0; i < kExteriorListCount; ++i)
                if (int16_t id = k.KouhouSheetIds[static_cast<std::size_t>(i)]; id != 0)
                    KEST_TRY(InsertExteriorRows(sql, id));
            return {};
        }
        if (setChanged) KEST_TRY(InsertCommonRows(sql, k));
        for (int i = 0; i < kExteriorListCount; ++i) {
            const int16_t id = k.KouhouSheetIds[static_cast<std::size_t>(i)];
            // With tag "12" and id 12 the rows stay; with id 15 they are replaced; with id 0 they
            // are only deleted.
            if (setChanged || ListTagNumber(lists.lists[static_cast<std::size_t>(i)].tag) != id)
                KEST_TRY(ReplaceAttributeRows(sql, i, id));
        }
        return {};
    }));
    // Reached only after the commit. A failed first fill leaves the mark at 0, so the next attempt
    // inserts everything again.
    if (!dirty) {
        plan.wide.BukkenSheetDirty = -1;
        snapshot.SetName = k.KouhouSetName;
    }
    return {};
}

Status ReloadRoomSheets(EngineDatabase& db, model::Plan& plan, const SummarySnapshot& snapshot,
                        platform::Prompt& prompt) {
    const std::string& set = plan.wide.Kouhou.KouhouSetName;
    // The mark comes from the snapshot because a rebuild may already have set the plan's own.
    // There is no question to ask if the rows were not filled when the snapshot was taken, if no
    // set is named or if the set is the same.
    if (snapshot.BukkenSheetDirty == 0 || set.empty() || set == snapshot.SetName) return {};
    if (prompt.Message("物件シートが変更されています。\r部屋シートを再度読込直しますか？",
                       platform::PromptIcon::Question,
                       platform::PromptButtons::YesNo) != platform::PromptAnswer::Yes)
        return {};
    // The records follow only once the rows are in.
    std::vector<std::pair<model::RecordIndex, int16_t>> defaults;
    KEST_TRY(RowsInTransaction(db, "ReloadRoomSheets", prompt, [&](SqliteDb& sql) -> Status {
        KEST_TRY(RunRowStatement(sql, kDeleteKind, {DbValue(kRoomKind)}));
        for (int floor = 0; floor < kReloadedFloors; ++floor) {
            for (model::ElementIndex i : model::LayerElements(plan, FloorLayerOf(model::LayerRoom1, floor))) {
                const model::PlanElement& e = model::ElementAt(plan, i);
                if (e.Kind() != model::KindRoom || !plan.records.RoomRecords.Holds(e.KindIndex)) continue;
                Result<platform::SqliteLease> q = sql.Cached(kRoomDefault);
                if (!q) return q.error();
                q.value()->Bind(1, DbValue(plan.records.RoomRecords[e.KindIndex].HeyaID));
                Result<bool> row = q.value()->Step();
                if (!row) return row.error();
                // A room type without a row, with Null or with -1 has no default sheet, and the
                // room is passed over.
                if (!row.value() || q.value()->IsNull(0)) continue;
                const int16_t sheet = q.value()->Int16(0);
                KEST_TRY(q.value()->ReadStatus());
                if (sheet == -1) continue;
                // Takes the database object, not `sql`, but the estimation rows run on the main
                // connection, so these inserts belong to the transaction opened above.
                KEST_TRY(InsertHeyaSheetRows(db, i.value(), sheet));
                defaults.emplace_back(e.KindIndex, sheet);
            }
        }
        return {};
    }));
    for (const auto& d : defaults) {
        model::RoomRecord& r = plan.records.RoomRecords[d.first];
        r.HasSheet = -1;
        r.SheetID = d.second;
    }
    return {};
}

Status ReloadFittingFrames(EngineDatabase& db, model::Plan& plan, const SummarySnapshot& snapshot,
                           platform::Prompt& prompt) {
    // Compares the frame option with its value at the time of the snapshot; rows that were not
    // filled then have nothing to reload.
    if (snapshot.BukkenSheetDirty == 0 ||
        snapshot.BukkenData.TateguOption[0] == plan.BukkenData.TateguOption[0])
        return {};
    // Counted before the question, so that a plan without fittings on its three floors does not
    // bring up the message.
    int fittings = 0;
    for (int floor = 0; floor < kReloadedFloors; ++floor)
        fittings += plan.elements.LayerHeads[FloorLayerOf(model::LayerTategu1, floor)].Count;
    if (fittings <= 0) return {};
    if (prompt.Message("建具枠の設定が変更されています。\r全ての建具シートの建具枠を読み込み直しますか？",
                       platform::PromptIcon::Question,
                       platform::PromptButtons::YesNo) != platform::PromptAnswer::Yes)
        return {};
    // The second option decides for all fittings: set, the frame rows are of part 50 and flag 8 is
    // raised; not set, they are of part 60 and the flag is cleared.
    const bool kenzai = plan.BukkenData.TateguOption[1] != 0;
    const int16_t frame = kenzai ? kKenzaiFrame : kZousakuFrame;
    std::vector<model::RecordIndex> marked;
    KEST_TRY(RowsInTransaction(db, "ReloadFittingFrames", prompt, [&](SqliteDb& sql) -> Status {
        // Both parts are deleted, whichever is wanted, so that no rows of the former choice remain
        // beside the new ones.
        KEST_TRY(sql.Exec(kDeleteFrames));
        for (int floor = 0; floor < kReloadedFloors; ++floor) {
            for (model::ElementIndex i :
                 model::LayerElements(plan, FloorLayerOf(model::LayerTategu1, floor))) {
                const model::PlanElement& e = model::ElementAt(plan, i);
                if (e.Kind() != model::KindTategu || !plan.records.TateguRecords.Holds(e.KindIndex)) continue;
                // Fittings without a sheet are marked too: their flag follows the option although
                // they get no rows.
                marked.push_back(e.KindIndex);
                const model::TateguRecord& t = plan.records.TateguRecords[e.KindIndex];
                if (t.HasSheet != 0)
                    KEST_TRY(RunRowStatement(sql, kInsertFrameRows,
                                             {DbValue(i.value()), DbValue(t.SheetID), DbValue(frame)}));
            }
        }
        return {};
    }));
    for (model::RecordIndex r : marked) {
        int16_t& flags = plan.records.TateguRecords[r].Flags;
        // Only bit 8 changes: flags of 1 become 9 with 建材 frames, and 9 becomes 1 without them.
        flags = static_cast<int16_t>(kenzai ? (flags | kKenzaiFlag) : (flags & ~kKenzaiFlag));
    }
    return {};
}

// Empties the table for every kind, rooms and fittings included. The plan's BukkenSheetDirty is
// not touched, so it still says what it said before.
Status RefreshBukkenSheet(EngineDatabase& db, platform::Prompt& prompt) {
    return RowsInTransaction(db, "RefreshBukkenSheet", prompt,
                             [](SqliteDb& sql) -> Status { return sql.Exec("DELETE FROM 物件シート"); });
}

Status DropSnapshotTable(EngineDatabase& db, platform::Prompt& prompt) {
    Result<SqliteDb*> conn = MainConnectionOf(db);
    // IF EXISTS lets this run when no snapshot was taken. A database that is not open is reported
    // in the same way as a failed drop.
    Status s = conn ? conn.value()->Exec("DROP TABLE IF EXISTS Temp物件シート") : Status(conn.error());
    if (!s)
        prompt.Message("Err:Form_Unload\r" + std::to_string(s.error().code) + ":" + s.error().message,
                       platform::PromptIcon::None);
    return s;
}

// Gives -1 when no sheet of that attribute has the name. A name bound as Null also ends there,
// since = is never true against Null in SQL.
Result<int16_t> FindExteriorSheetId(EngineDatabase& db, const std::string& name, int16_t attribute) {
    Result<SqliteDb*> conn = MainConnectionOf(db);
    if (!conn) return conn.error();
    Result<platform::SqliteLease> s = conn.value()->Cached(kFindSheet);
    if (!s) return s.error();
    s.value()->BindAll({DbValue(attribute), DbValue::TextOrNull(name)});
    Result<bool> row = s.value()->Step();
    if (!row) return row.error();
    if (!row.value()) return int16_t{-1};
    const int16_t id = s.value()->Int16(0);
    KEST_TRY(s.value()->ReadStatus());
    return id;
}

// Reads a text file of lines with a list head, a tab and a sheet name, sets the ids and names in
// the plan from it, and then rebuilds the rows. Lines without a tab, with an unknown head or with
// a name the catalogue lacks are passed over.
Status ReadGaibuDat(EngineDatabase& db, model::Plan& plan, SummarySnapshot& snapshot,
                    const ExteriorSheetLists& lists, const std::filesystem::path& path,
                    platform::Prompt& prompt) {
    Result<std::string> bytes = platform::ReadCappedFile(path, kGaibuDatCap);
    if (!bytes) return bytes.error();
    const std::string text = platform::FromCp932(bytes.value());
    model::KouhouRecord& k = plan.wide.Kouhou;
    // The path serves as the set's name. If it differs from the set the rows came from, the
    // rebuild replaces all the lists.
    k.KouhouSetName = path.string();
    k.KouhouMethod = 1;
    std::size_t n = 0;
    std::string_view rest = text;
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        const std::string_view line = GaibuLineWithoutCr(rest.substr(0, end));
        // A last line without a line feed leaves nothing over and ends the loop.
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        const std::size_t tab = line.find('\t');
        if (tab == std::string_view::npos) continue;
        const std::string_view head = line.substr(0, tab);
        const std::string name(line.substr(tab + 1));
        for (const GaibuHead& h : kGaibuHeads) {
            if (h.head != head) continue;
            Result<int16_t> id = FindExteriorSheetId(db, name, h.attribute);
            if (!id) return id.error();
            // Leaves the search through the heads, and the outer loop goes on with the next line.
            if (id.value() <= 0) break;
            if (h.attribute == kCommonAttribute) {
                // The count is kept in 16 bits, so ids beyond 32767 are dropped.
                if (n >= static_cast<std::size_t>(INT16_MAX)) break;
                // Leaves one zero element after the last id: the first id makes a list of 2.
                // Resizing also cuts off a longer list from before, so its old ids do not survive
                // past the new ones.
                k.KouhouItemIds.resize(n + 2, 0);
                k.KouhouItemIds[n] = id.value();
                ++n;
                k.KouhouItemCount = static_cast<int16_t>(n);
            } else {
                // Attribute 7, for example, sets sheet id 4 and the name in Gaibu element 4.
                k.KouhouSheetIds[static_cast<std::size_t>(h.attribute - kFirstListedAttribute)] = id.value();
                plan.BukkenData.Gaibu[static_cast<std::size_t>(h.gaibu)] = name;
            }
            break;
        }
    }
    return RebuildExteriorSheetRows(db, plan, snapshot, lists, prompt);
}

}  // namespace summary
