/*
 * Wraps SQLite connections, prepared statements and transactions so that failures come back as
 * Status or Result values. A statement is bound, stepped and read by column; binding and field
 * reading do not stop at a failure but keep the first one, and Step refuses to run after a failed
 * bind. SqliteDb lends statements from a cache keyed by their SQL text, and a lease gives its
 * statement back when it is destroyed. Transactions nest by means of savepoints and roll back
 * unless they were committed.
 */
#include "platform/sqlite_db.h"

#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>

#include "platform/log.h"
#include "platform/number_text.h"

namespace platform {
namespace {

std::string Message(sqlite3* db, std::string_view what) {
    std::string text(what);
    // SQLite keeps only the latest error of a connection, so this must run before another call on
    // it.
    if (db) text += ": " + std::string(sqlite3_errmsg(db));
    return text;
}

int BindOne(sqlite3_stmt* stmt, int index, const DbValue& v) {
    if (v.IsNull()) return sqlite3_bind_null(stmt, index);
    if (v.IsInteger()) return sqlite3_bind_int64(stmt, index, v.Integer());
    if (v.IsReal()) return sqlite3_bind_double(stmt, index, v.Real());
    const std::string& t = v.Text();
    // SQLITE_TRANSIENT makes SQLite copy the text, which may be a temporary that is gone by the
    // time of the step.
    return sqlite3_bind_text(stmt, index, t.data(), static_cast<int>(t.size()), SQLITE_TRANSIENT);
}

// The size in a declared type such as TEXT(50).
int DefinedSize(std::string_view type) {
    auto open = type.find('(');
    if (open == std::string_view::npos) return 0;
    // atoi stops at the first character that is no digit: "50)" gives 50 and "10,2)" gives 10.
    return std::atoi(std::string(type.substr(open + 1)).c_str());
}

}  // namespace

std::string QuoteIdentifier(std::string_view name) {
    std::string out = "\"";
    for (char c : name) {
        // A quote inside the name is doubled, so a"b becomes "a""b" and cannot end the identifier
        // early.
        if (c == '"') out.push_back('"');
        out.push_back(c);
    }
    out.push_back('"');
    return out;
}

bool IsPlainTypeName(std::string_view type) {
    std::size_t open = type.find('(');
    std::string_view name = type.substr(0, open);
    if (!std::all_of(name.begin(), name.end(), [](char c) {
            return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == ' ';
        }))
        return false;
    // SQLite ends a type name at the first word that starts a column constraint, so one of these
    // words in a type read back was quoted in the schema and would be a constraint here.
    static constexpr std::string_view kConstraintWords[] = {"AS",      "CHECK",      "COLLATE", "CONSTRAINT",
                                                            "DEFAULT", "GENERATED",  "NOT",     "NULL",
                                                            "PRIMARY", "REFERENCES", "UNIQUE"};
    // Compares whole words: "TEXT NOT" is refused, "NOTE" passes. Two blanks in a row give an
    // empty word, which matches no keyword.
    for (std::size_t at = 0; at < name.size();) {
        const std::size_t end = std::min(name.find(' ', at), name.size());
        const std::string_view word = name.substr(at, end - at);
        for (std::string_view keyword : kConstraintWords)
            if (word.size() == keyword.size() &&
                std::equal(word.begin(), word.end(), keyword.begin(),
                           [](char a, char b) { return std::toupper(static_cast<unsigned char>(a)) == b; }))
                return false;
        at = end + 1;
    }
    if (open == std::string_view::npos) return true;
    std::string_view size = type.substr(open + 1);
    // The closing bracket must be the last character, so nothing can follow the size: "TEXT(50) x"
    // is refused.
    if (size.empty() || size.back() != ')') return false;
    size.remove_suffix(1);
    return std::all_of(size.begin(), size.end(), [](char c) {
        return std::isdigit(static_cast<unsigned char>(c)) || c == ',' || c == ' ';
    });
}

SqliteDefensive::SqliteDefensive(SqliteDb& db) : db_(db.handle()) {
    // The value -1 changes nothing and only reads the present setting, which the destructor puts
    // back. Both reads must come before the two changes below.
    sqlite3_db_config(db_, SQLITE_DBCONFIG_DEFENSIVE, -1, &defensive_);
    sqlite3_db_config(db_, SQLITE_DBCONFIG_TRUSTED_SCHEMA, -1, &trustedSchema_);
    sqlite3_db_config(db_, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    sqlite3_db_config(db_, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
}

SqliteDefensive::~SqliteDefensive() {
    // Uses the raw handle taken at construction, so the connection must still be open here.
    sqlite3_db_config(db_, SQLITE_DBCONFIG_DEFENSIVE, defensive_, nullptr);
    sqlite3_db_config(db_, SQLITE_DBCONFIG_TRUSTED_SCHEMA, trustedSchema_, nullptr);
}

// ---- statements ----

SqliteStatement::SqliteStatement(SqliteStatement&& other) noexcept
    : stmt_(other.stmt_),
      db_(other.db_),
      bindError_(std::move(other.bindError_)),
      readError_(std::move(other.readError_)) {
    // Finalizing a null statement does nothing, so only the new owner finalizes this one.
    other.stmt_ = nullptr;
}

SqliteStatement& SqliteStatement::operator=(SqliteStatement&& other) noexcept {
    if (this != &other) {
        sqlite3_finalize(stmt_);
        stmt_ = other.stmt_;
        db_ = other.db_;
        bindError_ = std::move(other.bindError_);
        readError_ = std::move(other.readError_);
        other.stmt_ = nullptr;
    }
    return *this;
}

SqliteStatement::~SqliteStatement() {
    sqlite3_finalize(stmt_);
}

SqliteStatement& SqliteStatement::Bind(int index, const DbValue& value) {
    int rc = BindOne(stmt_, index, value);
    // A later failure does not replace the first, which Step returns in place of running the
    // statement.
    if (rc != SQLITE_OK && !bindError_)
        bindError_ =
            Error{Message(db_, "parameter " + std::to_string(index) + " of \"" + sqlite3_sql(stmt_) + "\"")};
    return *this;
}

SqliteStatement& SqliteStatement::Bind(std::string_view name, const DbValue& value) {
    // The name includes its prefix, as in ":id"; SQLite numbers parameters from 1, so 0 means not
    // found.
    int index = sqlite3_bind_parameter_index(stmt_, std::string(name).c_str());
    if (index == 0) {
        if (!bindError_)
            bindError_ = Error{"no parameter " + std::string(name) + " in \"" + sqlite3_sql(stmt_) + "\""};
        return *this;
    }
    return Bind(index, value);
}

SqliteStatement& SqliteStatement::BindAll(std::initializer_list<DbValue> values) {
    int i = 1;
    for (const DbValue& v : values) Bind(i++, v);
    return *this;
}

Result<bool> SqliteStatement::Step() {
    if (bindError_) return *bindError_;
    int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    // The message is taken before the reset, while it still describes the failed step.
    Error e{Message(db_, std::string("\"") + sqlite3_sql(stmt_) + "\"")};
    sqlite3_reset(stmt_);
    return e;
}

// Steps to the end and passes over the rows, so a statement that returns some still runs
// completely.
Status SqliteStatement::Run() {
    for (;;) {
        Result<bool> r = Step();
        if (!r) return r.error();
        if (!r.value()) return {};
    }
}

void SqliteStatement::Reset() {
    sqlite3_reset(stmt_);
    // sqlite3_reset keeps the bound values; without this a parameter left unbound next time would
    // reuse the old one instead of being Null.
    sqlite3_clear_bindings(stmt_);
    bindError_.reset();
    readError_.reset();
}

int SqliteStatement::ColumnCount() const {
    return sqlite3_column_count(stmt_);
}

std::string SqliteStatement::ColumnName(int col) const {
    const char* n = sqlite3_column_name(stmt_, col);
    return n ? n : "";
}

int SqliteStatement::ColumnIndex(std::string_view name) const {
    // The comparison is exact, case included, and the first of several equal names wins.
    for (int i = 0; i < ColumnCount(); ++i)
        if (ColumnName(i) == name) return i;
    return -1;
}

DbValue SqliteStatement::Column(int col) const {
    switch (sqlite3_column_type(stmt_, col)) {
        case SQLITE_NULL:
            return {};
        case SQLITE_INTEGER:
            return DbValue(static_cast<int64_t>(sqlite3_column_int64(stmt_, col)));
        case SQLITE_FLOAT:
            return DbValue(sqlite3_column_double(stmt_, col));
        // Blobs come this way too, and are handed out as text.
        default:
            return DbValue(TextOrEmpty(col));
    }
}

bool SqliteStatement::IsNull(int col) const {
    return sqlite3_column_type(stmt_, col) == SQLITE_NULL;
}

std::string SqliteStatement::TextOrEmpty(int col) const {
    // The text is fetched before its length, because the fetch may convert the value and change
    // its size. With the length given, zero bytes inside the text survive.
    const unsigned char* t = sqlite3_column_text(stmt_, col);
    if (!t) return {};
    return std::string(reinterpret_cast<const char*>(t),
                       static_cast<std::size_t>(sqlite3_column_bytes(stmt_, col)));
}

void SqliteStatement::ReadFailure(int col, std::string_view what) {
    // The readers return 0 after a failure and go on, so a row can be read whole and checked once.
    // The failure stays until Reset.
    if (!readError_) readError_ = Error{"field " + ColumnName(col) + ": " + std::string(what)};
}

std::optional<double> SqliteStatement::NumberAt(int col) {
    // Both callers deal with Null first, so a value that is neither integer nor real is held as
    // text here.
    DbValue v = Column(col);
    if (v.IsInteger()) return static_cast<double>(v.Integer());
    if (v.IsReal()) return v.Real();
    // A number held as text converts, as the field readers of the database always did.
    const std::string& text = v.Text();
    size_t used = 0;
    const std::optional<double> d = LeadingNumber(text, used);
    // Only blanks may follow the number: "12 " reads as 12, while "12 x" is a failure.
    if (!d || text.find_first_not_of(' ', used) != std::string::npos) {
        ReadFailure(col, "\"" + text + "\" is not a number");
        return std::nullopt;
    }
    return d;
}

template <typename T>
T SqliteStatement::IntegerIn(int col, bool nullAllowed, T ifNull) {
    // An allowed Null yields the caller's value without a failure; a refused one records it and
    // yields the 0 its callers pass.
    if (IsNull(col)) {
        if (!nullAllowed) ReadFailure(col, "Null where a value is required");
        return ifNull;
    }
    if (sqlite3_column_type(stmt_, col) == SQLITE_INTEGER) {
        int64_t i = sqlite3_column_int64(stmt_, col);
        // Compared in 64 bits before narrowing: 40000 read as int16_t is a failure, not a wrapped
        // negative number.
        if (i >= std::numeric_limits<T>::min() && i <= std::numeric_limits<T>::max())
            return static_cast<T>(i);
        ReadFailure(col, "value out of range");
        return 0;
    }
    std::optional<double> d = NumberAt(col);
    if (!d) return 0;
    // In the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    double r = std::nearbyint(*d);
    // Checked after rounding, so for int16_t 32767.4 fits and 32767.5, rounded to 32768, does not.
    // The negated form also refuses NaN, for which both comparisons are false.
    if (!(r >= std::numeric_limits<T>::min() && r <= std::numeric_limits<T>::max())) {
        ReadFailure(col, "value out of range");
        return 0;
    }
    return static_cast<T>(r);
}

int16_t SqliteStatement::Int16(int col) {
    return IntegerIn<int16_t>(col, false, 0);
}
int16_t SqliteStatement::Int16Or(int col, int16_t ifNull) {
    return IntegerIn<int16_t>(col, true, ifNull);
}
int32_t SqliteStatement::Int32(int col) {
    return IntegerIn<int32_t>(col, false, 0);
}
int32_t SqliteStatement::Int32Or(int col, int32_t ifNull) {
    return IntegerIn<int32_t>(col, true, ifNull);
}

double SqliteStatement::DoubleOr(int col, double ifNull) {
    if (IsNull(col)) return ifNull;
    // The 0 stands for a value that NumberAt could not read and has already recorded.
    return NumberAt(col).value_or(0);
}

float SqliteStatement::FloatOr(int col, float ifNull) {
    double d = DoubleOr(col, ifNull);
    // Converting a finite double beyond float's range is undefined, so it is refused first;
    // infinities and NaN have float counterparts and pass.
    if (std::isfinite(d) && std::fabs(d) > std::numeric_limits<float>::max()) {
        ReadFailure(col, "value out of range");
        return 0;
    }
    return static_cast<float>(d);
}

// ---- connections ----

Result<SqliteDb> SqliteDb::Open(const std::filesystem::path& path, const SqliteOpenOptions& options) {
    // NOMUTEX leaves out the connection's own locking, so two threads must not use it at the same
    // time.
    int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_EXRESCODE;
    if (options.create == SqliteCreate::Yes) flags |= SQLITE_OPEN_CREATE;
    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(path.c_str(), &raw, flags, nullptr);
    // Takes the handle before the result is looked at: SQLite may return one even when opening
    // fails, and it must be closed.
    SqliteDb db(raw, path);
    if (rc != SQLITE_OK) return Error{Message(raw, path.string())};
    sqlite3_busy_timeout(raw, options.busyTimeoutMs);
    // Setting the journal mode reads the header, so a file that is no database fails here.
    const char* mode =
        options.journal == SqliteJournal::Wal ? "PRAGMA journal_mode=WAL" : "PRAGMA journal_mode=DELETE";
    if (Status s = db.ExecScript(mode); !s) return Error{path.string() + ": " + s.error().message};
    return db;
}

SqliteDb::SqliteDb(SqliteDb&& other) noexcept
    : db_(other.db_), path_(std::move(other.path_)), cache_(std::move(other.cache_)) {
    other.db_ = nullptr;
}

SqliteDb& SqliteDb::operator=(SqliteDb&& other) noexcept {
    if (this != &other) {
        Close();
        db_ = other.db_;
        path_ = std::move(other.path_);
        cache_ = std::move(other.cache_);
        other.db_ = nullptr;
    }
    return *this;
}

SqliteDb::~SqliteDb() {
    Close();
}

void SqliteDb::Close() {
    // Finalizes the cached statements before the connection closes. A lease on one of them must
    // have ended by now, since it points into the cache.
    cache_.clear();
    // The v2 close lets statements still held elsewhere live on; SQLite frees the connection when
    // the last of them is finalized.
    if (db_) sqlite3_close_v2(db_);
    db_ = nullptr;
}

Error SqliteDb::LastError(std::string_view what) const {
    return Error{Message(db_, what)};
}

Result<SqliteStatement> SqliteDb::Prepare(std::string_view sql) {
    sqlite3_stmt* stmt = nullptr;
    // The length is passed because a string_view need not end in a zero. Only the first statement
    // is compiled; scripts go through ExecScript.
    int rc = sqlite3_prepare_v2(db_, sql.data(), static_cast<int>(sql.size()), &stmt, nullptr);
    if (rc != SQLITE_OK) return LastError("\"" + std::string(sql) + "\"");
    // SQL of only blanks or comments succeeds without giving a statement.
    if (!stmt) return Error{"empty statement"};
    return SqliteStatement(stmt, db_);
}

Result<SqliteLease> SqliteDb::Cached(std::string_view sql) {
    auto it = cache_.find(sql);
    if (it == cache_.end()) {
        Result<SqliteStatement> s = Prepare(sql);
        if (!s) return s.error();
        // Each entry lies behind its own pointer, so a lease's pointers stay good when the cache
        // grows or the connection is moved.
        it = cache_
                 .emplace(std::string(sql),
                          std::make_unique<CachedStatement>(CachedStatement{std::move(s.value()), false}))
                 .first;
    } else if (it->second->leased) {
        // The cached statement is in use, for example by a loop over its rows that reaches the
        // same SQL again. The inner user gets a statement of its own, so the outer loop keeps its
        // place.
        Result<SqliteStatement> s = Prepare(sql);
        if (!s) return s.error();
        return SqliteLease(std::move(s.value()));
    }
    CachedStatement& c = *it->second;
    c.statement.Reset();
    c.leased = true;
    return SqliteLease(&c.statement, &c.leased);
}

SqliteLease::SqliteLease(SqliteStatement owned) : owned_(std::move(owned)) {
    statement_ = &*owned_;
}

SqliteLease::SqliteLease(SqliteLease&& other) noexcept
    : owned_(std::move(other.owned_)), leased_(other.leased_) {
    // An owned statement lies inside the lease itself, so the pointer must be set to the new copy;
    // a cached one stays where it is.
    statement_ = owned_ ? &*owned_ : other.statement_;
    other.statement_ = nullptr;
    other.leased_ = nullptr;
}

SqliteLease::~SqliteLease() {
    // Ends the query before the statement is free again, so that an unfinished read does not keep
    // its locks.
    if (statement_) statement_->Reset();
    if (leased_) *leased_ = false;
}

Status SqliteDb::Exec(std::string_view sql, std::initializer_list<DbValue> params) {
    Result<SqliteStatement> s = Prepare(sql);
    if (!s) return s.error();
    // A failed bind needs no check here: Run returns it from its first step.
    s.value().BindAll(params);
    return s.value().Run();
}

Status SqliteDb::ExecScript(std::string_view sql) {
    char* message = nullptr;
    // Runs the statements in turn up to the first that fails; those before it keep their effect
    // unless a transaction encloses them.
    int rc = sqlite3_exec(db_, std::string(sql).c_str(), nullptr, nullptr, &message);
    if (rc == SQLITE_OK) return {};
    // Copies the text before it is freed below; SQLite allocated it, so sqlite3_free must release
    // it.
    Error e{message ? message : sqlite3_errstr(rc)};
    sqlite3_free(message);
    return e;
}

Status SqliteDb::Attach(const std::filesystem::path& path, std::string_view alias) {
    // The path can be a bound parameter; the alias is put into the SQL text and so needs quoting.
    return Exec("ATTACH DATABASE ?1 AS " + QuoteIdentifier(alias), {DbValue(path.string())});
}

Status SqliteDb::Detach(std::string_view alias) {
    return Exec("DETACH DATABASE " + QuoteIdentifier(alias));
}

Result<std::vector<std::string>> SqliteDb::TableNames(std::string_view schema) {
    // In LIKE an underscore matches any character, so it is escaped: "sqlite_sequence" is left
    // out, but a table named "sqlites" is listed.
    Result<SqliteStatement> s = Prepare("SELECT name FROM " + QuoteIdentifier(schema) +
                                        ".sqlite_schema WHERE type = 'table' AND name NOT LIKE 'sqlite\\_%' "
                                        "ESCAPE '\\' ORDER BY rowid");
    if (!s) return s.error();
    std::vector<std::string> names;
    for (;;) {
        Result<bool> row = s.value().Step();
        if (!row) return row.error();
        if (!row.value()) return names;
        names.push_back(s.value().TextOrEmpty(0));
    }
}

Result<bool> SqliteDb::TableExists(std::string_view table, std::string_view schema) {
    Result<SqliteStatement> s = Prepare("SELECT 1 FROM " + QuoteIdentifier(schema) +
                                        ".sqlite_schema WHERE type = 'table' AND name = ?1");
    if (!s) return s.error();
    s.value().Bind(1, DbValue(table));
    return s.value().Step();
}

Status SqliteDb::DropTable(std::string_view table) {
    return Exec("DROP TABLE " + QuoteIdentifier(table));
}

Status SqliteDb::RenameTable(std::string_view from, std::string_view to) {
    return Exec("ALTER TABLE " + QuoteIdentifier(from) + " RENAME TO " + QuoteIdentifier(to));
}

Result<std::vector<SqliteColumn>> SqliteDb::Columns(std::string_view table, std::string_view schema) {
    Result<SqliteStatement> s =
        Prepare("SELECT name, type, \"notnull\" FROM pragma_table_info(?1, ?2) ORDER BY cid");
    if (!s) return s.error();
    s.value().BindAll({DbValue(table), DbValue(schema)});
    std::vector<SqliteColumn> columns;
    for (;;) {
        Result<bool> row = s.value().Step();
        if (!row) return row.error();
        if (!row.value()) break;
        SqliteColumn c;
        c.name = s.value().TextOrEmpty(0);
        c.declaredType = s.value().TextOrEmpty(1);
        c.notNull = s.value().Column(2) == DbValue(int64_t{1});
        c.definedSize = DefinedSize(c.declaredType);
        columns.push_back(std::move(c));
    }
    if (columns.empty()) return Error{"no table " + std::string(table)};
    return columns;
}

int64_t SqliteDb::LastInsertRowId() const {
    return sqlite3_last_insert_rowid(db_);
}
bool SqliteDb::InTransaction() const {
    // SQLite turns autocommit off for as long as a transaction is open.
    return sqlite3_get_autocommit(db_) == 0;
}

// ---- transactions ----

Result<SqliteTransaction> SqliteTransaction::Begin(SqliteDb& db) {
    // SQLite refuses a BEGIN inside a transaction, so an inner one becomes a savepoint.
    bool nested = db.InTransaction();
    // IMMEDIATE takes the write lock at once (waiting out the busy timeout), so a transaction never
    // fails half-way for want of it.
    Status s = db.ExecScript(nested ? "SAVEPOINT kest_nested" : "BEGIN IMMEDIATE");
    if (!s) return s.error();
    return SqliteTransaction(&db, nested);
}

SqliteTransaction::SqliteTransaction(SqliteTransaction&& other) noexcept
    : db_(other.db_), nested_(other.nested_) {
    other.db_ = nullptr;
}

SqliteTransaction::~SqliteTransaction() {
    Rollback();
}

Status SqliteTransaction::Commit() {
    if (!db_) return Error{"the transaction has ended"};
    // Releasing a savepoint only hands its changes to the enclosing transaction, which can still
    // undo them. The name may repeat at deeper levels because SQLite takes the latest one, so
    // nested transactions must end in reverse order.
    Status s = db_->ExecScript(nested_ ? "RELEASE kest_nested" : "COMMIT");
    if (!s) {
        // A COMMIT refused as busy leaves the transaction open, so it is ended here.
        Rollback();
        return s;
    }
    db_ = nullptr;
    return {};
}

void SqliteTransaction::Rollback() {
    if (!db_) return;
    Status s;
    // ROLLBACK TO undoes the changes but keeps the savepoint, hence the RELEASE. An outer
    // transaction is checked first because SQLite ends it by itself after some errors, and a
    // ROLLBACK would then fail.
    if (nested_)
        s = db_->ExecScript("ROLLBACK TO kest_nested; RELEASE kest_nested");
    else if (db_->InTransaction())
        s = db_->ExecScript("ROLLBACK");
    // The caller is already on its way out with its own failure; this one is for the log.
    if (!s) LogRefusal(LogCategory(), "rolling back a transaction", s.error());
    // Marks the end even if the rollback failed, so the destructor does not try again.
    db_ = nullptr;
}

}  // namespace platform
