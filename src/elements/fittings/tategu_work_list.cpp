/*
 * Copies the catalogue table into a work table of the same database, lets rows be read and images
 * changed there, and can write the whole copy back. Filling and writing back each run in one
 * transaction, and an error returns before the commit. Both copy by SELECT *, which pairs columns
 * by position, so the two tables must keep the same columns in the same order.
 */
#include "elements/fittings/tategu_work_list.h"

namespace fittings {

using platform::Result;
using platform::Status;

namespace {

constexpr std::string_view kTateguListTable = "建具リスト";
constexpr std::string_view kTateguWorkTable = "Temp建具リスト";

}  // namespace

Result<std::unique_ptr<TateguWorkList>> TateguWorkList::Open(const std::filesystem::path& engineDbPath) {
    Result<platform::SqliteDb> db = platform::SqliteDb::Open(engineDbPath);
    if (!db) return db.error();
    // The constructor is private, so std::make_unique cannot reach it.
    std::unique_ptr<TateguWorkList> list(new TateguWorkList(std::move(db.value())));
    if (Status s = list->MakeTempList(); !s) return s.error();
    return list;
}

Status TateguWorkList::MakeTempList() {
    Result<platform::SqliteTransaction> tx = platform::SqliteTransaction::Begin(db_);
    if (!tx) return tx.error();
    Result<bool> exists = db_.TableExists(kTateguWorkTable);
    if (!exists) return exists.error();
    if (exists.value()) {
        // Only the rows go; the columns of the table already there are kept.
        if (Status s = db_.Exec("DELETE FROM Temp建具リスト"); !s) return s;
    } else {
        // The copy keeps the declared types of the catalogue's columns, without its key; a type that is
        // no plain type name stays out, as it could carry more columns or clauses into the statement.
        Result<std::vector<platform::SqliteColumn>> columns = db_.Columns(kTateguListTable);
        if (!columns) return columns.error();
        // Without this an absent table would lead to a CREATE TABLE with an empty column list.
        if (columns.value().empty()) return platform::Error{"建具リスト がありません。"};
        std::string sql = "CREATE TABLE Temp建具リスト (";
        for (size_t i = 0; i < columns.value().size(); ++i) {
            const platform::SqliteColumn& c = columns.value()[i];
            // Columns A of type INTEGER and B with a refused type give (A INTEGER, B), with the
            // names quoted.
            sql += (i ? ", " : "") + platform::QuoteIdentifier(c.name);
            if (platform::IsPlainTypeName(c.declaredType)) sql += " " + c.declaredType;
        }
        if (Status s = db_.Exec(sql + ")"); !s) return s;
    }
    // The copy numbers its rows afresh in the old order: rowids 2, 5 and 9 become 1, 2 and 3. A
    // rowId from Rows therefore belongs to the work copy and must not be used on the catalogue.
    if (Status s = db_.Exec("INSERT INTO Temp建具リスト SELECT * FROM 建具リスト ORDER BY rowid"); !s)
        return s;
    return tx.value().Commit();
}

Result<std::vector<TateguListRow>> TateguWorkList::Rows() {
    Result<platform::SqliteStatement> q =
        db_.Prepare("SELECT rowid, 建具種別ID, 建具種別, 画像 FROM Temp建具リスト ORDER BY DispCode, rowid");
    if (!q) return q.error();
    std::vector<TateguListRow> rows;
    Result<bool> row = q.value().Step();
    // The loop ends on the last row and on a failed step alike; the check after it tells the two
    // apart, so a partial list is never returned as a full one.
    for (; row && row.value(); row = q.value().Step()) {
        platform::SqliteStatement& s = q.value();
        rows.push_back({s.Column(0).Integer(), s.Int32Or(1, 0), s.TextOrEmpty(2), s.TextOrEmpty(3)});
    }
    if (!row) return row.error();
    if (Status read = q.value().ReadStatus(); !read) return read.error();
    return rows;
}

// Both values are bound, so quotes in the image text cannot alter the statement. A rowId that is
// not there changes no row and is no error.
Status TateguWorkList::SetImage(int64_t rowId, const std::string& image) {
    return db_.Exec("UPDATE Temp建具リスト SET 画像 = ?1 WHERE rowid = ?2",
                    {platform::DbValue::TextOrNull(image), platform::DbValue(rowId)});
}

Status TateguWorkList::CommitTempList() {
    Result<platform::SqliteTransaction> tx = platform::SqliteTransaction::Begin(db_);
    if (!tx) return tx.error();
    // Emptying and refilling share the transaction, so the catalogue is not committed in its empty
    // state.
    if (Status s = db_.Exec("DELETE FROM 建具リスト"); !s) return s;
    if (Status s = db_.Exec("INSERT INTO 建具リスト SELECT * FROM Temp建具リスト ORDER BY rowid"); !s)
        return s;
    return tx.value().Commit();
}

Status DropTateguWorkList(const std::filesystem::path& engineDbPath) {
    Result<platform::SqliteDb> db = platform::SqliteDb::Open(engineDbPath);
    if (!db) return db.error();
    Result<bool> exists = db.value().TableExists(kTateguWorkTable);
    if (!exists) return exists.error();
    // A work copy that is not there counts as success, so the call may be repeated.
    return exists.value() ? db.value().DropTable(kTateguWorkTable) : Status();
}

}  // namespace fittings
