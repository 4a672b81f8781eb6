#pragma once
// A small RAII layer over the SQLite C API. Values reach SQL only as bound parameters; identifiers that
// code composes (table names, an attached alias) go through QuoteIdentifier. Connections are opened
// shared, in WAL mode with a busy timeout, so that several programs can keep the same file open.
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/result.h"

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

// A field value that may be Null. Booleans are integers 0/1.
class DbValue {
  public:
    DbValue() = default;
    DbValue(int64_t v) : v_(v) {}
    DbValue(int32_t v) : v_(int64_t{v}) {}
    DbValue(int16_t v) : v_(int64_t{v}) {}
    DbValue(double v) : v_(v) {}
    DbValue(float v) : v_(double{v}) {}
    DbValue(std::string v) : v_(std::move(v)) {}
    DbValue(std::string_view v) : v_(std::string(v)) {}
    DbValue(const char* v) : v_(std::string(v)) {}
    // The database convention for texts: an empty text is stored as Null.
    static DbValue TextOrNull(std::string_view v) { return v.empty() ? DbValue() : DbValue(v); }

    bool IsNull() const { return v_.index() == 0; }
    bool IsInteger() const { return v_.index() == 1; }
    bool IsReal() const { return v_.index() == 2; }
    bool IsText() const { return v_.index() == 3; }
    int64_t Integer() const { return std::get<1>(v_); }
    double Real() const { return std::get<2>(v_); }
    const std::string& Text() const { return std::get<3>(v_); }

    bool operator==(const DbValue&) const = default;

  private:
    std::variant<std::monostate, int64_t, double, std::string> v_;
};

class SqliteStatement {
  public:
    SqliteStatement(SqliteStatement&& other) noexcept;
    SqliteStatement& operator=(SqliteStatement&& other) noexcept;
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;
    ~SqliteStatement();

    // Parameters are 1-based (?1, ?2 ...); a named parameter (:name) by its name.
    SqliteStatement& Bind(int index, const DbValue& value);
    SqliteStatement& Bind(std::string_view name, const DbValue& value);
    SqliteStatement& BindAll(std::initializer_list<DbValue> values);

    // True while a row is there, false when done; an error ends the statement.
    Result<bool> Step();
    // Steps to the end, for statements without rows.
    Status Run();
    // Rewinds to run again and clears the bindings and the read failure.
    void Reset();

    int ColumnCount() const;
    std::string ColumnName(int col) const;
    int ColumnIndex(std::string_view name) const;  // -1 when none
    DbValue Column(int col) const;
    bool IsNull(int col) const;

    // Typed reads of the current row. A Null where a value is needed, a value that is no number or one
    // out of range is a read failure: the first one is kept (ReadStatus) and the read gives 0.
    int16_t Int16(int col);
    int16_t Int16Or(int col, int16_t ifNull);
    int32_t Int32(int col);
    int32_t Int32Or(int col, int32_t ifNull);
    float FloatOr(int col, float ifNull);
    double DoubleOr(int col, double ifNull);
    std::string TextOrEmpty(int col) const;
    Status ReadStatus() const { return readError_ ? Status(*readError_) : Status(); }

  private:
    friend class SqliteDb;
    SqliteStatement(sqlite3_stmt* stmt, sqlite3* db) : stmt_(stmt), db_(db) {}
    std::optional<double> NumberAt(int col);
    void ReadFailure(int col, std::string_view what);
    template <typename T>
    T IntegerIn(int col, bool nullAllowed, T ifNull);

    sqlite3_stmt* stmt_ = nullptr;
    sqlite3* db_ = nullptr;
    std::optional<Error> bindError_;
    std::optional<Error> readError_;
};

// A statement lent out by SqliteDb::Cached; reset when the lease ends.
class SqliteLease {
  public:
    SqliteLease(SqliteLease&& other) noexcept;
    SqliteLease& operator=(SqliteLease&&) = delete;
    SqliteLease(const SqliteLease&) = delete;
    ~SqliteLease();

    SqliteStatement& operator*() { return *statement_; }
    SqliteStatement* operator->() { return statement_; }

  private:
    friend class SqliteDb;
    SqliteLease(SqliteStatement* borrowed, bool* leased) : statement_(borrowed), leased_(leased) {}
    explicit SqliteLease(SqliteStatement owned);

    std::optional<SqliteStatement> owned_;
    SqliteStatement* statement_ = nullptr;
    bool* leased_ = nullptr;
};

enum class SqliteCreate { No, Yes };
enum class SqliteJournal { Wal, Rollback };

struct SqliteOpenOptions {
    SqliteCreate create = SqliteCreate::No;
    SqliteJournal journal = SqliteJournal::Wal;
    int busyTimeoutMs = 5000;
};

struct SqliteColumn {
    std::string name;
    std::string declaredType;  // as written in the schema: INT16, TEXT(50) ...
    bool notNull = false;
    int definedSize = 0;  // the size of TEXT(n), else 0
};

class SqliteDb {
  public:
    static Result<SqliteDb> Open(const std::filesystem::path& path, const SqliteOpenOptions& options = {});

    SqliteDb(SqliteDb&& other) noexcept;
    SqliteDb& operator=(SqliteDb&& other) noexcept;
    SqliteDb(const SqliteDb&) = delete;
    SqliteDb& operator=(const SqliteDb&) = delete;
    ~SqliteDb();

    Result<SqliteStatement> Prepare(std::string_view sql);
    // A statement kept with the connection for statements run over and over. The lease hands it out
    // with cleared bindings and resets it when it ends, so that no read stays open; a statement
    // already leased is not shared, the lease then holds a fresh one.
    Result<SqliteLease> Cached(std::string_view sql);
    // Runs one statement with the given parameters.
    Status Exec(std::string_view sql, std::initializer_list<DbValue> params = {});
    // Runs a script of several statements without parameters (schema files).
    Status ExecScript(std::string_view sql);

    // Another database file under an alias; the path is bound, never spliced into the statement.
    Status Attach(const std::filesystem::path& path, std::string_view alias);
    Status Detach(std::string_view alias);

    Result<std::vector<std::string>> TableNames(std::string_view schema = "main");
    Result<bool> TableExists(std::string_view table, std::string_view schema = "main");
    Status DropTable(std::string_view table);
    Status RenameTable(std::string_view from, std::string_view to);
    Result<std::vector<SqliteColumn>> Columns(std::string_view table, std::string_view schema = "main");

    int64_t LastInsertRowId() const;
    bool InTransaction() const;
    const std::filesystem::path& path() const { return path_; }
    sqlite3* handle() const { return db_; }

  private:
    SqliteDb(sqlite3* db, std::filesystem::path path) : db_(db), path_(std::move(path)) {}
    void Close();
    Error LastError(std::string_view what) const;

    sqlite3* db_ = nullptr;
    std::filesystem::path path_;
    struct CachedStatement {
        SqliteStatement statement;
        bool leased = false;
    };
    std::map<std::string, std::unique_ptr<CachedStatement>, std::less<>> cache_;
};

// While it lives the connection keeps to SQLite's defensive settings, for a file from elsewhere
// attached to it: no statement can write the schema or the file's pages directly, and nothing the
// file's schema holds (views, triggers, defaults, generated columns) runs a function that is not
// marked harmless. The connection's settings before it come back when it ends.
class SqliteDefensive {
  public:
    explicit SqliteDefensive(SqliteDb& db);
    ~SqliteDefensive();
    SqliteDefensive(const SqliteDefensive&) = delete;
    SqliteDefensive& operator=(const SqliteDefensive&) = delete;

  private:
    sqlite3* db_;
    int defensive_ = 0;
    int trustedSchema_ = 1;
};

// A transaction that rolls back unless committed. Nested in another one it becomes a savepoint, so a
// procedure that runs in one transaction can be called from a caller's larger one.
class SqliteTransaction {
  public:
    static Result<SqliteTransaction> Begin(SqliteDb& db);
    SqliteTransaction(SqliteTransaction&& other) noexcept;
    SqliteTransaction& operator=(SqliteTransaction&&) = delete;
    SqliteTransaction(const SqliteTransaction&) = delete;
    ~SqliteTransaction();

    Status Commit();

  private:
    SqliteTransaction(SqliteDb* db, bool nested) : db_(db), nested_(nested) {}
    void Rollback();

    SqliteDb* db_;
    bool nested_;
};

// "name" with inner quotes doubled: the only way a composed identifier enters SQL text.
std::string QuoteIdentifier(std::string_view name);

// A column's declared type read from a schema enters a CREATE TABLE as written only when this holds:
// a plain type name with an optional size ("TEXT(50)", "NUMERIC(10, 2)"). A schema from a file may
// declare "INT, extra TEXT" or worse; such a type is left out (the field then takes any value).
bool IsPlainTypeName(std::string_view type);

}  // namespace platform
