/*
 * Runs the SQLite wrapper against real database files in a temporary folder. NewDb creates a file
 * and Column collects the first column of a query, and the tests build on these two to check
 * opening, binding, typed reads, transactions, leased statements and attached files. Failures come
 * back as values to be tested, and a typed read that fails is noted on its statement until Reset.
 * Several tests close a connection or end a lease by leaving a block, and the lines after it
 * depend on that.
 */
#include "platform/sqlite_db.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "platform/numbers.h"
#include "support/comma_locale.h"
#include "support/temp_dir.h"

namespace {

using platform::DbValue;
using platform::SqliteCreate;
using platform::SqliteDb;
using platform::SqliteTransaction;
using testing_support::TempDir;

// Creation has to be asked for. The check is an EXPECT because a gtest ASSERT cannot stand in a
// function that returns a value.
SqliteDb NewDb(const std::filesystem::path& file) {
    auto db = SqliteDb::Open(file, {.create = SqliteCreate::Yes});
    EXPECT_TRUE(db) << (db ? "" : db.error().message);
    return std::move(db.value());
}

std::vector<DbValue> Column(SqliteDb& db, const std::string& sql) {
    auto s = db.Prepare(sql);
    EXPECT_TRUE(s);
    std::vector<DbValue> values;
    while (s.value().Step().value()) values.push_back(s.value().Column(0));
    return values;
}

TEST(SqliteDb, OpensSharedInWalModeAndRefusesWhatIsNoDatabase) {
    TempDir dir;
    EXPECT_FALSE(SqliteDb::Open(dir / "missing.db"));  // never created behind the caller's back
    EXPECT_FALSE(std::filesystem::exists(dir / "missing.db"));
    {
        SqliteDb db = NewDb(dir / "a.db");
        EXPECT_EQ(Column(db, "PRAGMA journal_mode"), std::vector<DbValue>{DbValue("wal")});
        ASSERT_TRUE(db.Exec("CREATE TABLE t (x INTEGER)"));
    }
    // SQLite itself reads a file only at first use, so Open has to touch the content for this text
    // to be refused here and not at a later statement.
    testing_support::WriteFile(dir / "text.db", std::string(4096, 'x'));
    auto bad = SqliteDb::Open(dir / "text.db");
    ASSERT_FALSE(bad);
    EXPECT_NE(bad.error().message.find("not a database"), std::string::npos);

    // Two connections on one file: a reader sees the last committed state while a writer works, and a
    // second writer gives up after its busy timeout instead of hanging.
    SqliteDb writer = std::move(SqliteDb::Open(dir / "a.db").value());
    SqliteDb other = std::move(SqliteDb::Open(dir / "a.db", {.busyTimeoutMs = 50}).value());
    auto tx = SqliteTransaction::Begin(writer);
    ASSERT_TRUE(tx);
    ASSERT_TRUE(writer.Exec("INSERT INTO t VALUES (1)"));
    EXPECT_TRUE(Column(other, "SELECT x FROM t").empty());
    // Begin itself fails, so it claims the write lock at once; a plain deferred BEGIN would
    // succeed and leave the failure to the first write.
    EXPECT_FALSE(SqliteTransaction::Begin(other));
    ASSERT_TRUE(tx.value().Commit());
    EXPECT_EQ(Column(other, "SELECT x FROM t"), std::vector<DbValue>{DbValue(int64_t{1})});
}

TEST(SqliteDb, ValuesTravelOnlyAsBoundParameters) {
    TempDir dir;
    SqliteDb db = NewDb(dir / "a.db");
    ASSERT_TRUE(db.Exec("CREATE TABLE t (name TEXT, n INTEGER, f REAL)"));
    // Pasted into the statement, this text would end the literal and drop the table. Bound, it is
    // stored and read back unchanged.
    const std::string hostile = "x'); DROP TABLE t; --";
    ASSERT_TRUE(
        db.Exec("INSERT INTO t VALUES (?1, ?2, ?3)", {DbValue(hostile), DbValue(int16_t{-3}), DbValue(2.5)}));
    auto named = db.Prepare("INSERT INTO t (name, n) VALUES (:名前, :数)");
    ASSERT_TRUE(named);
    // TextOrNull turns the empty text into NULL, which is why the second row reads back as an
    // empty DbValue.
    named.value().Bind(":名前", DbValue::TextOrNull("")).Bind(":数", DbValue(int32_t{7}));
    ASSERT_TRUE(named.value().Run());
    EXPECT_EQ(Column(db, "SELECT name FROM t ORDER BY rowid"),
              (std::vector<DbValue>{DbValue(hostile), DbValue()}));

    auto unknown = db.Prepare("SELECT ?1");
    // Bind returns the statement for chaining, so an unknown parameter name shows up only when the
    // statement is stepped.
    unknown.value().Bind(":nope", DbValue(int64_t{1}));
    EXPECT_FALSE(unknown.value().Step());
    EXPECT_FALSE(db.Exec("SELEKT 1"));
}

TEST(SqliteDb, TypedReadsKeepTheFirstFailureUntilReset) {
    TempDir dir;
    SqliteDb db = NewDb(dir / "a.db");
    auto s = db.Prepare("SELECT NULL AS 種別, 40000 AS 部位ID, 2.5 AS a, 3.5 AS b, 'x' AS c, '12' AS d");
    ASSERT_TRUE(s.value().Step().value());
    auto& r = s.value();
    // The Or readers replace NULL with the given default and note no failure, so ReadStatus is
    // still good after all of these reads.
    EXPECT_EQ(r.Int16Or(0, -1), -1);
    EXPECT_EQ(r.Int32Or(1, 0), 40000);
    EXPECT_EQ(r.Int16(2), 2);  // halves to even
    EXPECT_EQ(r.Int16(3), 4);
    EXPECT_EQ(r.FloatOr(0, 0.5f), 0.5f);
    EXPECT_EQ(r.TextOrEmpty(0), "");
    // Text that holds a number is converted.
    EXPECT_EQ(r.Int32(5), 12);
    EXPECT_TRUE(r.ReadStatus());

    // 40000 is above 32767, the largest int16_t: the read gives 0 and the failure is kept under
    // the column's name.
    EXPECT_EQ(r.Int16(1), 0);
    EXPECT_EQ(r.ReadStatus().error().message, "field 部位ID: value out of range");
    // Both of these reads fail too, on NULL and on the text x, but the first failure stays.
    r.Int16(0);
    r.Int32(4);
    EXPECT_EQ(r.ReadStatus().error().message, "field 部位ID: value out of range");
    // Reset clears the failure and also leaves the row, so a new Step is needed before the next
    // read.
    r.Reset();
    ASSERT_TRUE(r.Step().value());
    r.Int16(0);
    EXPECT_EQ(r.ReadStatus().error().message, "field 種別: Null where a value is required");
    r.Reset();
    ASSERT_TRUE(r.Step().value());
    EXPECT_EQ(r.DoubleOr(5, 0), 12.0);
    // The default covers NULL only; text that is no number is still a failure.
    r.DoubleOr(4, 0);
    EXPECT_EQ(r.ReadStatus().error().message, "field c: \"x\" is not a number");
}

TEST(SqliteDb, TransactionsRollBackUnlessCommittedAndNestAsSavepoints) {
    TempDir dir;
    SqliteDb db = NewDb(dir / "a.db");
    ASSERT_TRUE(db.Exec("CREATE TABLE t (x INTEGER)"));
    {
        auto outer = SqliteTransaction::Begin(db);
        ASSERT_TRUE(db.Exec("INSERT INTO t VALUES (1)"));
        {
            // Begun while the outer transaction is open, this one becomes a savepoint, so its end
            // undoes the 2 and leaves the 1 in place.
            auto inner = SqliteTransaction::Begin(db);
            ASSERT_TRUE(db.Exec("INSERT INTO t VALUES (2)"));
        }  // the inner one rolls back alone
        {
            auto inner = SqliteTransaction::Begin(db);
            ASSERT_TRUE(db.Exec("INSERT INTO t VALUES (3)"));
            ASSERT_TRUE(inner.value().Commit());
        }
        ASSERT_TRUE(outer.value().Commit());
        // A transaction can be committed once; the second call reports a failure.
        EXPECT_FALSE(outer.value().Commit());
    }
    EXPECT_EQ(Column(db, "SELECT x FROM t ORDER BY x"),
              (std::vector<DbValue>{DbValue(int64_t{1}), DbValue(int64_t{3})}));
    {
        // Leaves the block without a commit, so the DELETE is undone and the two rows are counted
        // below.
        auto dropped = SqliteTransaction::Begin(db);
        ASSERT_TRUE(db.Exec("DELETE FROM t"));
    }
    EXPECT_EQ(Column(db, "SELECT COUNT(*) FROM t"), std::vector<DbValue>{DbValue(int64_t{2})});
    EXPECT_FALSE(db.InTransaction());
}

TEST(SqliteDb, CachedStatementsAreLentOutOneAtATime) {
    TempDir dir;
    SqliteDb db = NewDb(dir / "a.db");
    ASSERT_TRUE(db.ExecScript("CREATE TABLE t (x INTEGER); INSERT INTO t VALUES (1), (2), (3);"));
    const char* sql = "SELECT x FROM t WHERE x >= ?1 ORDER BY x";
    {
        auto a = db.Cached(sql);
        a.value()->Bind(1, DbValue(int64_t{1}));
        ASSERT_TRUE(a.value()->Step().value());
        auto b = db.Cached(sql);  // still leased: b gets a statement of its own
        b.value()->Bind(1, DbValue(int64_t{3}));
        ASSERT_TRUE(b.value()->Step().value());
        EXPECT_EQ(b.value()->Int32(0), 3);
        // Had both leases shared one statement, b's binding and step would have moved a off its
        // row; instead a goes on from 1 to 2.
        ASSERT_TRUE(a.value()->Step().value());
        EXPECT_EQ(a.value()->Int32(0), 2);
    }
    // Ended leases reset their statement: the bindings are cleared and no read stays open, so the
    // table can be dropped.
    EXPECT_FALSE(db.Cached(sql).value()->Step().value());
    EXPECT_TRUE(db.Exec("DROP TABLE t"));
}

TEST(SqliteDb, AttachesByBoundPathAndHandlesTables) {
    TempDir dir;
    SqliteDb db = NewDb(dir / "a.db");
    ASSERT_TRUE(
        db.ExecScript("CREATE TABLE 部屋リスト (部屋ID INT16 NOT NULL, 部屋名 TEXT(50));"
                      "CREATE TABLE \"odd\"\"name\" (x);"));
    auto names = db.TableNames();
    EXPECT_EQ(names.value(), (std::vector<std::string>{"部屋リスト", "odd\"name"}));
    auto columns = db.Columns("部屋リスト");
    ASSERT_TRUE(columns);
    ASSERT_EQ(columns.value().size(), 2u);
    EXPECT_EQ(columns.value()[0].declaredType, "INT16");
    EXPECT_TRUE(columns.value()[0].notNull);
    EXPECT_EQ(columns.value()[1].definedSize, 50);
    // An unknown table is an error, not an empty column list.
    EXPECT_FALSE(db.Columns("none"));

    ASSERT_TRUE(db.RenameTable("odd\"name", "Temp部屋リスト"));
    EXPECT_TRUE(db.TableExists("Temp部屋リスト").value());
    ASSERT_TRUE(db.DropTable("Temp部屋リスト"));
    EXPECT_FALSE(db.TableExists("Temp部屋リスト").value());

    // A file name with a quote cannot change the statement that attaches it.
    auto setFile = dir / "it's a set'; DROP TABLE 部屋リスト; --.hzf";
    { SqliteDb set = NewDb(setFile); }
    ASSERT_TRUE(db.Attach(setFile, "set file"));
    // The schema name holds a space, so it has to be quoted in SQL, while Attach, TableExists and
    // Detach take it bare.
    ASSERT_TRUE(db.Exec("CREATE TABLE \"set file\".部屋リスト AS SELECT * FROM main.部屋リスト"));
    EXPECT_TRUE(db.TableExists("部屋リスト", "set file").value());
    ASSERT_TRUE(db.Detach("set file"));
    EXPECT_TRUE(db.TableExists("部屋リスト").value());
}

}  // namespace

namespace {

// A number the database holds as text, and one in an ini value, read with a point under a comma locale.
TEST(SqliteDb, NumbersHeldAsTextReadWithAPointUnderACommaLocale) {
    testing_support::CommaLocale comma;
    KEST_REQUIRE_COMMA_LOCALE(comma);
    TempDir dir;
    SqliteDb db = NewDb(dir / "a.db");
    // The blanks around 2.25 must not make the text count as no number.
    auto s = db.Prepare("SELECT '10.5' AS a, ' 2.25 ' AS b");
    ASSERT_TRUE(s.value().Step().value());
    EXPECT_EQ(s.value().DoubleOr(0, 0), 10.5);
    EXPECT_EQ(s.value().DoubleOr(1, 0), 2.25);
    EXPECT_TRUE(s.value().ReadStatus());
    EXPECT_EQ(platform::ParseNumberOr("10.5", 0), 10.5);
    EXPECT_EQ(platform::ParseNumberOr("10,5", 0), 0);  // the locale's mark is no decimal mark here
}

}  // namespace

namespace {

// Only a type name that SQLite itself could have read back enters a CREATE TABLE: no list, no
// clause, no constraint word from a quoted type.
TEST(SqliteDb, APlainTypeNameHasNoClauseInIt) {
    struct Case {
        const char* type;
        bool plain;
    };
    // Words may be followed by one closed size list, and nothing after it. Constraint words count
    // only as whole words and in any letter case: Notes is plain although it begins with not. A
    // comma outside the brackets would start another column.
    const Case cases[] = {
        {"", true},
        {"INT16", true},
        {"TEXT(50)", true},
        {"NUMERIC(10, 2)", true},
        {"VARYING CHARACTER(255)", true},
        {"Notes", true},
        {"INT, extra TEXT", false},
        {"TEXT AS (1)", false},
        {"TEXT not null", false},
        {"TEXT DEFAULT 5", false},
        {"TEXT CHECK(0)", false},
        {"TEXT PRIMARY KEY", false},
        {"TEXT(50) COLLATE x", false},
        {"TEXT(5", false},
        {"TEXT(1) (2)", false},
        {"TEXT'x'", false},
    };
    for (const Case& c : cases) EXPECT_EQ(platform::IsPlainTypeName(c.type), c.plain) << c.type;
}

}  // namespace

namespace {

// Counts the calls on all connections, so the test sets it to 0 before the part it measures.
int probeCalls = 0;

void Probe(sqlite3_context* context, int, sqlite3_value** values) {
    ++probeCalls;
    sqlite3_result_value(context, values[0]);
}

// Functions belong to a connection, so the one that writes the file and the one that attaches it
// both need this. SQLite accepts only deterministic functions in a generated column.
void AddProbe(SqliteDb& db) {
    ASSERT_EQ(sqlite3_create_function(db.handle(), "probe", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
                                      Probe, nullptr, nullptr),
              SQLITE_OK);
}

// A file whose schema would run one of the connection's own functions is refused while the guard lives,
// and no statement writes a schema directly; the connection's settings are back when it ends.
TEST(SqliteDb, TheDefensiveGuardKeepsAnAttachedFilesSchemaFromRunningCode) {
    TempDir dir;
    {
        SqliteDb other = NewDb(dir / "other.db");
        AddProbe(other);
        ASSERT_TRUE(other.ExecScript("CREATE TABLE t (a, b AS (probe(a))); INSERT INTO t (a) VALUES (7);"));
        SqliteDb plain = NewDb(dir / "plain.db");
        ASSERT_TRUE(plain.ExecScript("CREATE TABLE t (a); INSERT INTO t (a) VALUES (7);"));
    }
    SqliteDb db = NewDb(dir / "a.db");
    AddProbe(db);
    probeCalls = 0;
    {
        const platform::SqliteDefensive defensive(db);
        // The refusal comes from Attach itself, before any query could compute column b.
        const platform::Status refused = db.Attach(dir / "other.db", "other");
        ASSERT_FALSE(refused);
        EXPECT_NE(refused.error().message.find("unsafe use of probe()"), std::string::npos);
        ASSERT_TRUE(db.Attach(dir / "plain.db", "plain"));
        ASSERT_TRUE(db.ExecScript("PRAGMA writable_schema = ON"));
        EXPECT_FALSE(
            db.Exec("UPDATE plain.sqlite_schema SET sql = 'CREATE TABLE t (a, b)' WHERE name = 't'"));
        ASSERT_TRUE(db.ExecScript("PRAGMA writable_schema = OFF"));
        EXPECT_EQ(Column(db, "SELECT a FROM plain.t"), std::vector<DbValue>{DbValue(int64_t{7})});
        ASSERT_TRUE(db.Detach("plain"));
    }
    EXPECT_EQ(probeCalls, 0);
    // The same file attaches once the guard has ended. Reading b computes probe(7) for the single
    // row, which makes the one call counted below.
    ASSERT_TRUE(db.Attach(dir / "other.db", "other"));
    EXPECT_EQ(Column(db, "SELECT b FROM other.t"), std::vector<DbValue>{DbValue(int64_t{7})});
    EXPECT_EQ(probeCalls, 1);
    ASSERT_TRUE(db.Detach("other"));
}

}  // namespace
