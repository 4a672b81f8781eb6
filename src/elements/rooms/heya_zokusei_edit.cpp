/*
 * Edits the room list and the room types in two work tables, copies that CommitEdits writes back
 * over 部屋リスト and 部屋タイプ in one transaction. Room sheets do not go through work tables: a new
 * entry's sheet is inserted into the real tables at once and noted in newSheetIds_ for
 * RemoveNewHeyaSheets to undo, while a deleted entry's sheets are noted in removedSheetIds_ and
 * deleted on commit. Three recordsets show the work tables and need a Requery after plain SQL has
 * changed them. The current entry is remembered by rowid, so it survives a change of order.
 */
#include "elements/rooms/heya_zokusei_edit.h"

#include <algorithm>

#include "elements/rooms/room_tables.h"
#include "elements/rooms/table_copies.h"
#include "model/records/bihin_table.h"
#include "platform/numbers.h"
#include "summary/db_field_helpers.h"
#include "summary/engine_db.h"

namespace rooms {

using platform::DbValue;
using platform::Error;
using platform::Result;
using platform::SqliteTransaction;
using platform::Status;

namespace {

constexpr const char* kNewEntryName = "新規部屋リスト";
constexpr const char* kNewSheetName = "新規シート";
constexpr int16_t kNewWallHeight = 2400;
constexpr int32_t kWhite = 0xFFFFFF;

std::string Title(std::string_view suffix) {
    return std::string(platform::kProductTitle) + std::string(suffix);
}

// A maximum of the work list or the sheets, 0 when there are no rows.
Result<int16_t> MaxOf(platform::SqliteDb& db, const std::string& sql) {
    Result<platform::SqliteStatement> s = db.Prepare(sql);
    if (!s) return s.error();
    Result<bool> row = s.value().Step();
    if (!row) return row.error();
    // Max over an empty table still gives one row, holding NULL; Int16Or makes it 0, so the first
    // number handed out by Next is 1.
    int16_t max = row.value() ? s.value().Int16Or(0, 0) : int16_t{0};
    if (Status read = s.value().ReadStatus(); !read) return read.error();
    return max;
}

// Takes the whole Result of MaxOf so that its error passes through. A maximum of 32767 has no
// 16-bit successor and gives an error instead of wrapping round.
Result<int16_t> Next(Result<int16_t> max, std::string_view what) {
    if (!max) return max.error();
    std::optional<int16_t> next = platform::CheckedAdd16(max.value(), 1);
    if (!next) return Error{"no " + std::string(what) + " is left above " + std::to_string(max.value())};
    return *next;
}

// A field as a 32-bit number for a list's item data; the fallback when it holds none.
int32_t LongOr(const DbValue& value, int32_t fallback) {
    Result<int32_t> v = summary::FieldToLong(value);
    return v ? v.value() : fallback;
}

}  // namespace

// The recordsets are built on db_, so the class has to declare db_ before them, since members are
// initialized in declaration order. data1_ and data3_ read the same table in the same order,
// data3_ with four fields only, so a change made through one calls for a Requery of the other.
HeyaZokuseiEdit::HeyaZokuseiEdit(platform::SqliteDb db)
    : db_(std::move(db)),
      data1_(db_, std::string(kWorkHeyaList), {}, "DispCode"),
      data2_(db_, std::string(kWorkHeyaTypes), {}, ""),
      data3_(db_, std::string(kWorkHeyaList), {"部屋ID", "部屋名", "備品", "備品名"}, "DispCode") {}

// The body runs before the members are destroyed, so db_ is still usable here. Edits of the lists
// that were not committed go with the work tables.
HeyaZokuseiEdit::~HeyaZokuseiEdit() {
    // A pair that cannot be dropped now is dropped when the dialog next opens.
    (void)DropHeyaWorkTables(db_);
}

// Makes the object first, then the work tables, and reads the recordsets last. If a step fails,
// the unique_ptr destroys the object, whose destructor drops the work tables.
Result<std::unique_ptr<HeyaZokuseiEdit>> HeyaZokuseiEdit::Open(const std::filesystem::path& engineDbPath) {
    Result<platform::SqliteDb> db = summary::OpenEngineConnection(engineDbPath);
    if (!db) return db.error();
    std::unique_ptr<HeyaZokuseiEdit> edit(new HeyaZokuseiEdit(std::move(db.value())));
    // MakeHeyaWorkTables: fresh copies in place of any left behind.
    {
        // Dropping and copying share one transaction, so a failed copy never commits half a pair.
        // The block ends the transaction before the recordsets are read.
        Result<SqliteTransaction> tx = SqliteTransaction::Begin(edit->db_);
        if (!tx) return tx.error();
        if (Status s = DropHeyaWorkTables(edit->db_); !s) return s.error();
        if (Status s = CopyTable(edit->db_, {.table = "部屋リスト"}, {.table = kWorkHeyaList}); !s)
            return s.error();
        if (Status s = CopyTable(edit->db_, {.table = "部屋タイプ"}, {.table = kWorkHeyaTypes}); !s)
            return s.error();
        if (Status s = tx.value().Commit(); !s) return s.error();
    }
    if (Status s = edit->OpenHeyaWorkRecordsets(); !s) return s.error();
    return edit;
}

Status HeyaZokuseiEdit::OpenHeyaWorkRecordsets() {
    if (Status s = data1_.Requery(); !s) return s;
    // The first entry becomes current, which needs data1_ already read; an empty list has no
    // current entry.
    SetCurrentRow(data1_.RowCount() > 0 ? 0 : -1);
    if (Status s = data2_.Requery(); !s) return s;
    return data3_.Requery();
}

// Looks the row up from the remembered rowid at each call, so the index stays right after a
// Requery has changed the order. Callers take a negative row as no current entry.
int HeyaZokuseiEdit::CurrentRow() const {
    return data1_.FindRowId(currentRowId_);
}

// An index outside the rows stores -1, no entry, so the negative result of a failed FindRow can be
// passed straight in.
void HeyaZokuseiEdit::SetCurrentRow(int row) {
    currentRowId_ = row >= 0 && row < data1_.RowCount() ? data1_.RowId(row) : -1;
}

Status HeyaZokuseiEdit::RequeryData1() {
    return data1_.Requery();
}

// ---- Lists ----

void HeyaZokuseiEdit::FillHeyaListBox(summary::ItemList& list) const {
    // Items are added in the row order of Data1, and each carries its 部屋ID as item data, -1 when
    // that cannot be read.
    list.Clear();
    for (int row = 0; row < data1_.RowCount(); ++row)
        list.AddItem(summary::FieldToString(data1_.Value(row, "部屋名")),
                     LongOr(data1_.Value(row, "部屋ID"), -1));
}

void HeyaZokuseiEdit::FillTypeCombo(summary::ItemList& combo) const {
    combo.Clear();
    for (int row = 0; row < data2_.RowCount(); ++row)
        combo.AddItem(summary::FieldToString(data2_.Value(row, "部屋タイプ")),
                      LongOr(data2_.Value(row, "Flag"), 0));
}

// categoryIds_ grows in step with the combo, so position i means the same category in both;
// ViewOfHeyaListEntry relies on this. An id that cannot be read ends the filling with an error and
// leaves the items added so far.
Status HeyaZokuseiEdit::FillCategoryCombo(summary::ItemList& combo) {
    combo.Clear();
    categoryIds_.clear();
    Result<platform::SqliteStatement> s =
        db_.Prepare("SELECT 分類名, 分類ID FROM 分類リスト部屋 ORDER BY DispCode, rowid");
    if (!s) return s.error();
    for (;;) {
        Result<bool> row = s.value().Step();
        if (!row) return row.error();
        if (!row.value()) return {};
        Result<int32_t> id = summary::FieldToLong(s.value().Column(1));
        if (!id) return id.error();
        combo.AddItem(summary::FieldToString(s.value().Column(0)), id.value());
        categoryIds_.push_back(id.value());
    }
}

// Fills the list from the plan's fixtures, then brings the stored 備品名 of the entries in line with
// them. A matching code gets the fixture's present name, and code -1 gets a Null name.
Status HeyaZokuseiEdit::FillBihinListAndNames(const std::vector<std::pair<std::string, int16_t>>& fixtures,
                                              summary::ItemList& list) {
    list.Clear();
    for (const auto& [name, code] : fixtures) list.AddItem(name, code);
    Result<SqliteTransaction> tx = SqliteTransaction::Begin(db_);
    if (!tx) return tx.error();
    for (int row = 0; row < data3_.RowCount(); ++row) {
        const DbValue& bihin = data3_.Value(row, "備品");
        // Null and unreadable codes count as -1, the code a new entry is inserted with.
        int64_t code = bihin.IsNull() ? -1 : LongOr(bihin, -1);
        DbValue name;
        if (code != -1) {
            auto listed = std::find_if(fixtures.begin(), fixtures.end(),
                                       [&](const auto& f) { return f.second == code; });
            // A code that is not among these fixtures keeps its stored name.
            if (listed == fixtures.end()) continue;
            name = DbValue(listed->first);
        }
        // Names that already agree are not written again.
        if (data3_.Value(row, "備品名") == name) continue;
        if (Status s = data3_.SetValue(row, "備品名", name); !s) return s;
    }
    if (Status s = tx.value().Commit(); !s) return s;
    // The names were written through data3_, so data1_ has to read its rows of the same table
    // again to show them.
    return data1_.Requery();
}

// ---- Ids of new entries and sheets ----

Status HeyaZokuseiEdit::GetNextHeyaIdAndDispCode(int16_t& id, int16_t& dispCode) {
    // The maximum is taken over the work list, so an id can return: with ids 1 to 7, deleting 7
    // and adding an entry gives 7 again. SheetsOfEntry allows for this.
    Result<int16_t> nextId = Next(MaxOf(db_, "SELECT Max(部屋ID) FROM Temp部屋リスト"), "部屋ID");
    if (!nextId) return nextId.error();
    Result<int16_t> nextDisp = Next(MaxOf(db_, "SELECT Max(DispCode) FROM Temp部屋リスト"), "DispCode");
    if (!nextDisp) return nextDisp.error();
    // Both outputs are set only when both numbers were found, so a failure leaves the caller's
    // values alone.
    id = nextId.value();
    dispCode = nextDisp.value();
    return {};
}

// At least 1 even for an empty list, so that 1 to the result is a usable range for MoveToPosition.
Result<int16_t> HeyaZokuseiEdit::HighestDispCode() {
    Result<int16_t> max = MaxOf(db_, "SELECT Max(DispCode) FROM Temp部屋リスト");
    if (!max) return max.error();
    return std::max<int16_t>(max.value(), 1);
}

// Counts over 部屋マスタ itself, because new sheets are inserted there at once and must not share an
// id.
Result<int16_t> HeyaZokuseiEdit::GetNextHeyaSheetId() {
    return Next(MaxOf(db_, "SELECT Max(シートID) FROM 部屋マスタ"), "シートID");
}

// Gives the Flag of the room type whose タイプコード is 0. A missing row or a Null flag gives 0, while a
// flag that does not fit 16 bits is an error.
Result<int16_t> HeyaZokuseiEdit::GetDefaultTypeFlag() {
    int row = data2_.FindRow("タイプコード", DbValue(int64_t{0}));
    if (row < 0) return int16_t{0};
    const DbValue& flag = data2_.Value(row, "Flag");
    if (flag.IsNull()) return int16_t{0};
    Result<int32_t> value = summary::FieldToLong(flag);
    if (!value) return value.error();
    std::optional<int16_t> fits = platform::ToInt16(value.value());
    if (!fits) return Error{"Flag out of range: " + std::to_string(value.value())};
    return *fits;
}

// ---- Adding and deleting entries ----

Result<int16_t> HeyaZokuseiEdit::NewHeyaListEntry() {
    int16_t id = 0;
    int16_t dispCode = 0;
    if (Status s = GetNextHeyaIdAndDispCode(id, dispCode); !s) return s.error();
    Result<int16_t> sheet = GetNextHeyaSheetId();
    if (!sheet) return sheet.error();
    Result<int16_t> flag = GetDefaultTypeFlag();
    if (!flag) return flag.error();
    {
        // The entry, its sheet and the sheet's rows in 積算部屋マスタ belong together, so they are
        // committed as one.
        Result<SqliteTransaction> tx = SqliteTransaction::Begin(db_);
        if (!tx) return tx.error();
        if (Status s =
                db_.Exec("INSERT INTO Temp部屋リスト (部屋ID, 部屋名, 壁高, 床高, デフォルト, ｽﾀｲﾙ, 描画色, "
                         "ｻｲｽﾞ表示, フラグ, DispCode, 備品, 備品名) "
                         "VALUES (?1, ?2, ?3, 0, ?4, ?5, ?6, 0, ?7, ?8, -1, NULL)",
                         {DbValue(id), DbValue(kNewEntryName), DbValue(kNewWallHeight),
                          DbValue(sheet.value()), DbValue(MakeStyle(0, kSolidPattern)), DbValue(kWhite),
                          DbValue(flag.value()), DbValue(dispCode)});
            !s)
            return s.error();
        // Entry and sheet refer to each other: the entry's デフォルト holds the シートID, and シート属性 here
        // holds the 部屋ID by which SheetsOfEntry finds the sheet.
        if (Status s = db_.Exec(
                "INSERT INTO 部屋マスタ (シートID, シート名, シート属性, DispCode) VALUES (?1, ?2, ?3, 1)",
                {DbValue(sheet.value()), DbValue(kNewSheetName), DbValue(id)});
            !s)
            return s.error();
        // The new sheet gets its own copy of the rows of 部位マスタ部屋, added in their rowid order.
        if (Status s = db_.Exec("INSERT INTO 積算部屋マスタ (シートID, 部位ID, 部材ID, 計算式) "
                                "SELECT ?1, 部位ID, 部材ID, 計算式 FROM 部位マスタ部屋 ORDER BY rowid",
                                {DbValue(sheet.value())});
            !s)
            return s.error();
        if (Status s = tx.value().Commit(); !s) return s.error();
    }
    // Noted only after the commit, so the list names no sheet whose insertion failed.
    newSheetIds_.push_back(sheet.value());
    if (Status s = data1_.Requery(); !s) return s.error();
    if (Status s = data3_.Requery(); !s) return s.error();
    // The row's place follows from its DispCode, so it is looked up by 部屋ID once data1_ has been
    // read again.
    SetCurrentRow(data1_.FindRow("部屋ID", DbValue(id)));
    return id;
}

// Gives the sheets that deleting the entry would remove. If entry 7 was deleted with sheets 12 and
// 13 and a new entry got id 7 with sheet 14, the query finds all three but the result holds only
// 14.
Result<std::vector<int16_t>> HeyaZokuseiEdit::SheetsOfEntry(int16_t heyaId) {
    Result<platform::SqliteStatement> s =
        db_.Prepare("SELECT シートID FROM 部屋マスタ WHERE シート属性 = ?1 ORDER BY シートID");
    if (!s) return s.error();
    s.value().Bind(1, DbValue(heyaId));
    std::vector<int16_t> sheets;
    for (;;) {
        Result<bool> row = s.value().Step();
        if (!row) return row.error();
        if (!row.value()) break;
        int16_t sheet = s.value().Int16(0);
        // Sheets already waiting for removal belong to an entry deleted before under the same id.
        if (std::find(removedSheetIds_.begin(), removedSheetIds_.end(), sheet) == removedSheetIds_.end())
            sheets.push_back(sheet);
    }
    if (Status read = s.value().ReadStatus(); !read) return read.error();
    return sheets;
}

// Asks twice, the second time with the number of sheets, and deletes nothing until both questions
// are accepted. An empty optional means that no valid row was given or the user declined;
// otherwise the value is the 部屋ID of the deleted entry.
Result<std::optional<int16_t>> HeyaZokuseiEdit::DeleteHeyaListEntry(std::optional<int> selectedRow,
                                                                    platform::Prompt& prompt) {
    if (!selectedRow || *selectedRow < 0 || *selectedRow >= data1_.RowCount())
        return std::optional<int16_t>();
    // The entry becomes the current one even if the user then declines.
    SetCurrentRow(*selectedRow);
    std::string name = summary::FieldToString(data1_.Value(*selectedRow, "部屋名"));
    Result<int32_t> idValue = summary::FieldToLong(data1_.Value(*selectedRow, "部屋ID"));
    if (!idValue) return idValue.error();
    std::optional<int16_t> id = platform::ToInt16(idValue.value());
    if (!id) return Error{"部屋ID out of range: " + std::to_string(idValue.value())};
    std::string first = "部屋リスト「" + name + "」を削除する事により、「" + name + "」に属する\r" +
                        "全ての部屋シートが削除されます。\r「" + name + "」を削除しますか？";
    if (prompt.Message(first, platform::PromptIcon::Warning, platform::PromptButtons::YesNo,
                       Title(" 注意")) != platform::PromptAnswer::Yes)
        return std::optional<int16_t>();
    Result<std::vector<int16_t>> sheets = SheetsOfEntry(*id);
    if (!sheets) return sheets.error();
    std::string last = "部屋リスト「" + name + "」と\r" + std::to_string(sheets.value().size()) +
                       "件の部屋シートが削除されます。";
    if (prompt.Message(last, platform::PromptIcon::Warning, platform::PromptButtons::OkCancel,
                       Title(" 最終確認")) != platform::PromptAnswer::Ok)
        return std::optional<int16_t>();
    // Only the row of the work list goes now; the sheets stay in their tables until the commit, so
    // cancelling keeps them.
    if (Status s =
            db_.Exec("DELETE FROM Temp部屋リスト WHERE rowid = ?1", {DbValue(data1_.RowId(*selectedRow))});
        !s)
        return s.error();
    // A sheet added in this session can stand in both lists: a commit deletes it through this one,
    // a cancel through newSheetIds_.
    removedSheetIds_.insert(removedSheetIds_.end(), sheets.value().begin(), sheets.value().end());
    if (Status s = data1_.Requery(); !s) return s.error();
    if (Status s = data3_.Requery(); !s) return s.error();
    return std::optional<int16_t>(*id);
}

// ---- Commit and cancel ----

Status HeyaZokuseiEdit::DeleteRemovedHeyaSheets() {
    // Runs inside the transaction of CommitEdits, which clears the list itself once the commit has
    // succeeded.
    for (int16_t sheet : removedSheetIds_) {
        if (Status s = db_.Exec("DELETE FROM 積算部屋マスタ WHERE シートID = ?1", {DbValue(sheet)}); !s)
            return s;
        if (Status s = db_.Exec("DELETE FROM 部屋マスタ WHERE シートID = ?1", {DbValue(sheet)}); !s) return s;
    }
    return {};
}

Status HeyaZokuseiEdit::CommitHeyaWorkTables() {
    // The order matters: the types get their Flag first, the entries then copy it, and the real
    // tables are refilled last from the finished work tables. フラグ & 15 keeps the low four bits as
    // the type code, so an entry with フラグ 35 takes the Flag of the type whose タイプコード is 3.
    if (Status s = db_.Exec("UPDATE Temp部屋タイプ SET Flag = " + std::string(kRoomTypeFlagSql)); !s)
        return s;
    // An entry whose type code has no room type keeps the flags it has.
    if (Status s = db_.Exec(
            "UPDATE Temp部屋リスト SET フラグ = IFNULL((SELECT t.Flag FROM Temp部屋タイプ AS t "
            "WHERE t.タイプコード = (Temp部屋リスト.フラグ & 15) ORDER BY t.rowid LIMIT 1), フラグ)");
        !s)
        return s;
    if (Status s = RefillTable(db_, {.table = kWorkHeyaList}, {.table = "部屋リスト"}); !s) return s;
    return RefillTable(db_, {.table = kWorkHeyaTypes}, {.table = "部屋タイプ"});
}

Status HeyaZokuseiEdit::CommitEdits() {
    // The lambda confines the transaction: on each return path it has ended before the recordsets
    // below are read again.
    Status done = [&]() -> Status {
        Result<SqliteTransaction> tx = SqliteTransaction::Begin(db_);
        if (!tx) return tx.error();
        if (Status s = DeleteRemovedHeyaSheets(); !s) return s;
        if (Status s = CommitHeyaWorkTables(); !s) return s;
        return tx.value().Commit();
    }();
    // After a failure the ids are kept, so a second attempt still deletes these sheets.
    if (done) removedSheetIds_.clear();
    // The recordsets show what the work tables hold now, committed or rolled back.
    Status reread = data2_.Requery();
    if (reread) reread = data1_.Requery();
    if (reread) reread = data3_.Requery();
    // A failed commit is reported ahead of a failed reread.
    return done ? reread : done;
}

// Takes back what NewHeyaListEntry put into the real tables, which dropping the work tables would
// not undo. The ids are cleared after the commit, so a failed call can be repeated, and a call
// without new sheets succeeds at once.
Status HeyaZokuseiEdit::RemoveNewHeyaSheets() {
    if (newSheetIds_.empty()) return {};
    Result<SqliteTransaction> tx = SqliteTransaction::Begin(db_);
    if (!tx) return tx.error();
    for (int16_t sheet : newSheetIds_) {
        if (Status s = db_.Exec("DELETE FROM 部屋マスタ WHERE シートID = ?1", {DbValue(sheet)}); !s) return s;
        if (Status s = db_.Exec("DELETE FROM 積算部屋マスタ WHERE シートID = ?1", {DbValue(sheet)}); !s)
            return s;
    }
    if (Status s = tx.value().Commit(); !s) return s;
    newSheetIds_.clear();
    return {};
}

// ---- Edits of the current entry ----

Status HeyaZokuseiEdit::StoreCurrent(std::string_view field, const DbValue& value) {
    int row = CurrentRow();
    // Without a current entry nothing is written, and the call still counts as a success.
    if (row < 0) return {};
    return data1_.SetValue(row, field, value);
}

Status HeyaZokuseiEdit::StoreStyle(int16_t pattern, int16_t colorMode) {
    return StoreCurrent("ｽﾀｲﾙ",
                        DbValue(MakeStyle(pattern == kSolidPattern ? int16_t{0} : colorMode, pattern)));
}

// ---- Free helpers ----

std::vector<std::pair<std::string, int16_t>> BihinListOf(const model::Plan& plan) {
    std::vector<std::pair<std::string, int16_t>> list;
    const model::BihinCatalog& c = plan.bihin;
    // Both the count and the table's size limit the loop: a count of 10 over a table of 8 lists 8
    // fixtures.
    for (int16_t i = 0; i < c.BihinCount && static_cast<std::size_t>(i) < c.BihinTable.size(); ++i) {
        int16_t code = c.BihinTable[static_cast<std::size_t>(i)].Code;
        list.emplace_back(model::GetBihinName(plan, code), code);
    }
    return list;
}

// Tests for each table before dropping it, so the call succeeds whether both, one or neither
// exists. Open and the destructor both depend on that.
Status DropHeyaWorkTables(platform::SqliteDb& db) {
    for (std::string_view table : {kWorkHeyaList, kWorkHeyaTypes}) {
        Result<bool> exists = db.TableExists(table);
        if (!exists) return exists.error();
        if (exists.value())
            if (Status s = db.DropTable(table); !s) return s;
    }
    return {};
}

// The codes are the InputError values of the list cells; any other code returns without showing a
// message.
void ShowHeyaListInputError(int code, platform::Prompt& prompt) {
    std::string text;
    switch (code) {
        case 1:
            text = "数字以外の文字が入力されました。";
            break;
        case 2:
            text = "範囲外の値が入力されました。";
            break;
        case 3:
            text = "部屋名が長すぎます。\r部屋名は全角文字で25文字まで入力できます。";
            break;
        case 4:
            text = "部屋名を入力して下さい。";
            break;
        default:
            return;
    }
    prompt.Message(text, platform::PromptIcon::Warning, platform::PromptButtons::Ok, Title(" 注意"));
}

// Shows the error's text unchanged; the list cells also send their overflow message through here.
void ShowHeyaDbError(const Error& error, platform::Prompt& prompt) {
    prompt.Message(error.message, platform::PromptIcon::Warning, platform::PromptButtons::Ok, Title(" 注意"));
}

}  // namespace rooms
