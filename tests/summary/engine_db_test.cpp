/*
 * Tests the engine database from its template to its contents. The first tests open it in a
 * temporary folder, with the template present, missing or unusable, and watch the prompts and the
 * files left behind. The next ones take the fixture's database and hold its tables, cross
 * references and text widths against kSchema and a list of SQL checks; the last builds a template
 * from scripts that fail. A change to the tables or the catalogue has to bring kSchema and the
 * checks along.
 */
#include "summary/engine_db.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <map>

#include "engine_fixture.h"
#include "platform/text_codec.h"
#include "summary/engine_template.h"

namespace {

namespace fs = std::filesystem;
using platform::DbValue;
using testing_support::ColumnOf;
using testing_support::EngineFixture;
using testing_support::ReadFile;
using testing_support::ScriptedPrompt;
using testing_support::TempDir;

// Collects standard output through the shell and drops the exit code, so a missing program yields
// an empty string and fails the comparison at the caller. Callers put paths in single quotes,
// which a path containing such a quote would break.
std::string RunCommand(const std::string& command) {
    std::string out;
    FILE* p = popen(command.c_str(), "r");
    if (!p) return out;
    char buffer[4096];
    while (size_t n = fread(buffer, 1, sizeof buffer, p)) out.append(buffer, n);
    pclose(p);
    return out;
}

TEST(EngineDb, PathsOfTheDatabaseAndItsTemplate) {
    EXPECT_EQ(summary::MakeEngineDbPath("/opt/kest/data"), fs::path("/opt/kest/data/jx_Engine3.mfl"));
    // The template name comes from swapping the last three characters, not the extension: "ab"
    // becomes "ebf", where an extension swap would give "ab.ebf".
    struct Case {
        const char* db;
        const char* templ;
    } cases[] = {{"/d/jx_Engine3.mfl", "/d/jx_Engine3.ebf"}, {"/d/other.xyz", "/d/other.ebf"}, {"ab", "ebf"}};
    for (const Case& c : cases) EXPECT_EQ(summary::EngineTemplatePath(c.db), fs::path(c.templ)) << c.db;
}

TEST(EngineDb, FirstOpenCopiesTheTemplateAndLaterOpensCopyNothing) {
    TempDir dir;
    fs::copy_file(testing_support::EngineTemplateForTests(), dir / "jx_Engine3.ebf");
    ScriptedPrompt prompt;
    summary::EngineDatabase db;
    ASSERT_TRUE(summary::InitEngineDatabase(db, dir.path(), prompt));
    EXPECT_TRUE(prompt.shown.empty());
    ASSERT_TRUE(fs::exists(dir / "jx_Engine3.mfl"));
    // This change is the marker. A second copy of the template would wipe the name out, so finding
    // it after the second open proves that the existing file was used.
    ASSERT_TRUE(
        db.mainConnection->Exec("UPDATE 会社情報 SET 会社名 = ?1 WHERE Mark = 1", {DbValue("工務店")}));

    summary::EngineDatabase again;
    ASSERT_TRUE(summary::InitEngineDatabase(again, dir.path(), prompt));
    EXPECT_TRUE(prompt.shown.empty());
    EXPECT_EQ(ColumnOf(*again.mainConnection, "SELECT 会社名 FROM 会社情報"),
              std::vector<DbValue>{DbValue("工務店")});
}

TEST(EngineDb, MissingTemplateAndFileErrorsAreReported) {
    TempDir dir;
    ScriptedPrompt prompt;
    summary::EngineDatabase db;
    db.EngineDbPath = dir / "jx_Engine3.mfl";
    // With neither database nor template there, the check fails with one error, and opening must
    // then leave mainConnection empty so that MainConnectionOf fails too.
    EXPECT_FALSE(summary::DatabaseFileCheck(db, prompt));
    ASSERT_EQ(prompt.shown.size(), 1u);
    EXPECT_EQ(prompt.shown[0].text,
              "ファイル「" + (dir / "jx_Engine3.ebf").string() + "」が見つかりません。");
    EXPECT_EQ(prompt.shown[0].icon, platform::PromptIcon::Error);
    EXPECT_FALSE(summary::OpenEngineDatabase(db, prompt));
    EXPECT_FALSE(db.mainConnection);
    EXPECT_FALSE(summary::MainConnectionOf(db));

    // A template that cannot be copied (here a folder in its place) is a file error.
    prompt.shown.clear();
    // The folder exists under the template's name, so the failure comes from the copy itself and
    // gets another message, one that starts with the function name; rfind with position 0 tests
    // for just that start.
    fs::create_directory(dir / "jx_Engine3.ebf");
    EXPECT_FALSE(summary::DatabaseFileCheck(db, prompt));
    ASSERT_EQ(prompt.shown.size(), 1u);
    EXPECT_EQ(prompt.shown[0].text.rfind("DatabaseFileCheck\r", 0), 0u);
    EXPECT_EQ(prompt.shown[0].icon, platform::PromptIcon::Error);
    EXPECT_FALSE(fs::exists(db.EngineDbPath));
}

// The tables and fields of the engine database with the widths the program relies on.
const std::map<std::string, std::vector<std::string>> kSchema = {
    {"物件シート",
     {"種別 INT16", "シートNo INT16", "シートID INT16", "シート名 TEXT", "シート属性 INT16", "部位ID INT16",
      "部材ID INT32", "積算数量 FLOAT", "計算式 TEXT", "積算ID INTEGER"}},
    {"部屋リスト",
     {"部屋ID INT16", "部屋名 TEXT", "壁高 INT16", "床高 INT16", "デフォルト INT16", "ｽﾀｲﾙ INT16",
      "描画色 INT32", "ｻｲｽﾞ表示 INT16", "フラグ INT16", "備品 INT16", "備品名 TEXT", "画像 TEXT",
      "分類ID INT32", "DispCode INT16"}},
    {"部屋タイプ",
     {"タイプコード INT16", "部屋タイプ TEXT", "床なし BOOLEAN", "天井なし BOOLEAN", "壁なし BOOLEAN",
      "床面積 BOOLEAN", "建築面積 BOOLEAN", "施工面積 BOOLEAN", "Flag INT16"}},
    {"分類リスト部屋", {"分類ID INT32", "分類名 TEXT", "DispCode INT32"}},
    {"分類属性部屋", {"RecID INT32", "分類ID INT32", "リストID INT32", "DispCode INT32"}},
    {"部屋マスタ", {"シートID INT16", "シート名 TEXT", "シート属性 INT16", "DispCode INT16"}},
    {"積算部屋マスタ", {"シートID INT16", "部位ID INT16", "部材ID INT32", "計算式 TEXT", "積算ID INTEGER"}},
    {"部位マスタ部屋", {"部位ID INT16", "部位 TEXT", "部材ID INT32", "計算式 TEXT"}},
    {"建具マスタ",
     {"シートID INT16", "シート名 TEXT", "シート属性 INT16", "建具幅 INT16", "建具高 INT16", "DispCode INT32",
      "Key INT16", "呼称 TEXT", "Texture TEXT"}},
    {"積算建具マスタ", {"シートID INT16", "部位ID INT16", "部材ID INT32", "計算式 TEXT", "積算ID INTEGER"}},
    {"建具リスト",
     {"建具種別ID INT16", "建具種別 TEXT", "幅 TEXT", "高 TEXT", "画像 TEXT", "DispCode INT32"}},
    {"部位マスタ建具", {"部位ID INT16", "部位 TEXT"}},
    {"キーリスト建具", {"項目 TEXT", "Key INT32", "DispCode INT32"}},
    {"備品リスト", {"備品ID INT16", "デフォルト INT16"}},
    {"備品マスタ", {"シートID INT16", "シート名 TEXT"}},
    {"部位マスタ備品", {"部位ID INT16", "部位 TEXT"}},
    {"その他リスト", {"項目ID INT16", "デフォルト INT16"}},
    {"その他マスタ", {"シートID INT16", "シート名 TEXT"}},
    {"外部マスタ", {"シートID INT16", "シート名 TEXT", "シート属性 INT16"}},
    {"積算外部マスタ", {"シートID INT16", "部材ID INT32", "計算式 TEXT"}},
    {"外部リスト", {"外部ID INT16", "外部項目 TEXT"}},
    {"部位マスタ外部", {"部位ID INT16", "部位 TEXT"}},
    {"会社情報",
     {"Mark INT32", "会社名 TEXT", "郵便番号 TEXT", "会社所在地1 TEXT", "会社所在地2 TEXT", "TEL番号 TEXT",
      "FAX番号 TEXT"}},
    {"面積表", {"ID INT16", "面積 DOUBLE", "DispFlag BOOLEAN"}},
};

// Equal table counts together with matching fields for each kSchema name rule out extra tables.
// The field lists are compared as vectors, so the column order counts as well.
TEST(EngineDb, TheDatabaseHoldsEveryTableAndFieldWithItsWidth) {
    EngineFixture f;
    auto tables = f.sql().TableNames();
    ASSERT_TRUE(tables);
    EXPECT_EQ(tables.value().size(), kSchema.size());
    for (const auto& [table, fields] : kSchema) {
        auto columns = f.sql().Columns(table);
        ASSERT_TRUE(columns) << table;
        std::vector<std::string> found;
        // The width in brackets is cut off, so TEXT(50) would compare as TEXT; without a bracket
        // find gives npos and the whole type stays.
        for (const auto& c : columns.value())
            found.push_back(c.name + " " + c.declaredType.substr(0, c.declaredType.find('(')));
        EXPECT_EQ(found, fields) << table;
    }

    // The sqlite3 program as an outside witness of the same file.
    std::string file = f.db.EngineDbPath.string();
    // Closes this program's connection before sqlite3 opens the file, so f.sql() must not be used
    // from here on.
    f.db.mainConnection.reset();
    std::string schema = RunCommand("sqlite3 '" + file + "' .schema");
    for (const auto& [table, fields] : kSchema) {
        // The dump repeats the CREATE text as stored, so the scripts must write the table name
        // unquoted, followed by a space and a bracket. Only names are looked for here, as the
        // types have been compared above.
        size_t at = schema.find("CREATE TABLE " + table + " (");
        ASSERT_NE(at, std::string::npos) << table;
        std::string body = schema.substr(at, schema.find(");", at) - at);
        for (const std::string& field : fields) {
            std::string name = field.substr(0, field.find(' '));
            EXPECT_NE(body.find(name), std::string::npos) << table << "." << name;
        }
    }
    EXPECT_EQ(RunCommand("sqlite3 '" + file + "' 'PRAGMA integrity_check'"), "ok\n");
}

// Each query counts the rows that break one requirement on the shipped catalogue.
TEST(EngineDb, ShippedCatalogueMeetsTheRequirementsOfItsReaders) {
    EngineFixture f;
    // A query yields 0 when its requirement holds, either by counting offenders or by a comparison
    // such as COUNT(*) <> 10, which SQLite returns as 0 or 1. In 部屋タイプ the Flag keeps the type
    // code below 16 and adds a power of two for each set boolean: type 6 with only 建築面積 set gives
    // 32 + 6 = 38, and 38 % 16 is 6 again. For fittings, (建具種別ID % 256 - 1) / 8 is an integer
    // division that puts eight ids into one type, so 1 to 8 give 0 and 9 gives 1.
    struct Check {
        const char* what;
        const char* sql;
    } checks[] = {
        {"room type 0 exists", "SELECT COUNT(*) = 0 FROM 部屋タイプ WHERE タイプコード = 0"},
        {"area rows 1 to 10", "SELECT COUNT(*) <> 10 FROM 面積表 WHERE ID BETWEEN 1 AND 10"},
        {"company row with Mark 1", "SELECT COUNT(*) = 0 FROM 会社情報 WHERE Mark = 1"},
        {"stairs, dormer, chimney, skylight",
         "SELECT COUNT(*) <> 4 FROM 備品リスト WHERE 備品ID BETWEEN 100 AND 103"},
        {"room defaults name sheets of their entry",
         "SELECT COUNT(*) FROM 部屋リスト r LEFT JOIN 部屋マスタ m ON m.シートID = r.デフォルト "
         "WHERE r.デフォルト IS NOT NULL AND (m.シートID IS NULL OR m.シート属性 <> r.部屋ID)"},
        {"fixture defaults name sheets",
         "SELECT COUNT(*) FROM 備品リスト WHERE デフォルト IS NOT NULL AND デフォルト NOT IN (SELECT "
         "シートID FROM 備品マスタ)"},
        {"other defaults name sheets",
         "SELECT COUNT(*) FROM その他リスト WHERE デフォルト IS NOT NULL AND デフォルト NOT IN (SELECT "
         "シートID FROM その他マスタ)"},
        {"room flags copy their type",
         "SELECT COUNT(*) FROM 部屋リスト r LEFT JOIN 部屋タイプ t ON t.タイプコード = r.フラグ % 16 "
         "WHERE t.Flag IS NULL OR t.Flag <> r.フラグ"},
        {"type flags count each set boolean as 1",
         "SELECT COUNT(*) FROM 部屋タイプ WHERE Flag <> 512 * 床なし + 256 * 天井なし + 128 * 壁なし + 64 * "
         "床面積 "
         "+ 32 * 建築面積 + 16 * 施工面積 + タイプコード"},
        {"every fitting sheet has both frame parts",
         "SELECT COUNT(*) FROM 建具マスタ m WHERE (SELECT COUNT(DISTINCT 部位ID) FROM 積算建具マスタ s "
         "WHERE s.シートID = m.シートID AND s.部位ID IN (50, 60)) <> 2"},
        {"every fitting kind has sheets",
         "SELECT COUNT(*) FROM 建具リスト l WHERE NOT EXISTS (SELECT 1 FROM 建具マスタ m WHERE m.シート属性 "
         "= l.建具種別ID)"},
        {"every fitting sheet has a kind",
         "SELECT COUNT(*) FROM 建具マスタ WHERE シート属性 NOT IN (SELECT 建具種別ID FROM 建具リスト)"},
        {"all sixteen fitting types",
         "SELECT COUNT(DISTINCT (建具種別ID % 256 - 1) / 8) <> 16 FROM 建具リスト"},
        {"exterior attributes 1 and 3 to 10",
         "SELECT COUNT(*) FROM 外部マスタ WHERE シート属性 NOT IN (1, 3, 4, 5, 6, 7, 8, 9, 10)"},
        {"a sheet for each exterior attribute", "SELECT COUNT(DISTINCT シート属性) <> 9 FROM 外部マスタ"},
        {"exterior rows name sheets",
         "SELECT COUNT(*) FROM 積算外部マスタ WHERE シートID NOT IN (SELECT シートID FROM 外部マスタ)"},
        {"room rows name sheets",
         "SELECT COUNT(*) FROM 積算部屋マスタ WHERE シートID NOT IN (SELECT シートID FROM 部屋マスタ)"},
        {"every room sheet has rows",
         "SELECT COUNT(*) FROM 部屋マスタ WHERE シートID NOT IN (SELECT シートID FROM 積算部屋マスタ)"},
        {"category members match the room list",
         "SELECT COUNT(*) FROM 部屋リスト r WHERE NOT EXISTS (SELECT 1 FROM 分類属性部屋 a "
         "WHERE a.リストID = r.部屋ID AND a.分類ID = r.分類ID)"},
    };
    for (const Check& c : checks)
        EXPECT_EQ(ColumnOf(f.sql(), c.sql), std::vector<DbValue>{DbValue(int64_t{0})}) << c.what;

    // The usual rooms of a detached house, with their room types.
    struct Room {
        const char* name;
        int type;
    } rooms[] = {{"洋室", 0},   {"和室", 11},         {"LDK", 0},        {"台所", 0},   {"浴室", 0},
                 {"洗面所", 0}, {"トイレ", 0},        {"玄関", 9},       {"ホール", 0}, {"廊下", 0},
                 {"押入", 14},  {"クローゼット", 14}, {"バルコニー", 6}, {"階段", 2},   {"吹抜", 3}};
    for (const Room& r : rooms) {
        // The remainder by 16 strips the boolean bits and leaves the type code. Just the first row
        // of that name is looked at, and a name missing from the list makes Step return false.
        auto s = f.sql().Prepare("SELECT フラグ % 16 FROM 部屋リスト WHERE 部屋名 = ?1");
        s.value().Bind(1, DbValue(r.name));
        ASSERT_TRUE(s.value().Step().value()) << r.name;
        EXPECT_EQ(s.value().Int16(0), r.type) << r.name;
    }
}

// A text must fit in bytes of code page 932, where a full-width character takes two, and must
// survive the trip there and back, which a character unknown to that page would not.
TEST(EngineDb, ShippedTextsFitTheirFieldsInTheJapaneseCodePage) {
    EngineFixture f;
    for (const auto& [table, fields] : kSchema) {
        auto columns = f.sql().Columns(table);
        ASSERT_TRUE(columns) << table;
        for (const auto& c : columns.value()) {
            // A defined size of 0 means that there is no width to test for this column.
            if (c.definedSize == 0) continue;
            auto s = f.sql().Prepare("SELECT " + platform::QuoteIdentifier(c.name) + " FROM " +
                                     platform::QuoteIdentifier(table));
            while (s.value().Step().value()) {
                // A null arrives as an empty text and passes both tests.
                std::string text = s.value().TextOrEmpty(0);
                EXPECT_LE(platform::Cp932Length(text), static_cast<size_t>(c.definedSize))
                    << table << "." << c.name;
                EXPECT_EQ(platform::FromCp932(platform::ToCp932(text)), text) << table << "." << c.name;
            }
        }
    }
}

// 00_a.sql is valid and 10_b.sql inserts into a table that no script creates, so the build breaks
// after work has been done. The error must name the script, and neither the target nor a
// half-built file may remain.
TEST(EngineDb, TemplateBuildFailsWithoutLeavingAFile) {
    TempDir dir;
    testing_support::WriteFile(dir / "sql" / "00_a.sql", "CREATE TABLE t (x INTEGER);");
    testing_support::WriteFile(dir / "sql" / "10_b.sql", "INSERT INTO missing VALUES (1);");
    testing_support::WriteFile(dir / "sql" / "notes.txt", "not a script");
    // notes.txt is left out, and the scripts come sorted by name, so the number in front sets the
    // order.
    auto scripts = summary::EngineScriptFiles(dir / "sql");
    ASSERT_EQ(scripts.size(), 2u);
    EXPECT_EQ(scripts[0].filename(), "00_a.sql");
    auto s = summary::BuildEngineTemplate(scripts, dir / "t.ebf");
    ASSERT_FALSE(s);
    EXPECT_NE(s.error().message.find("10_b.sql"), std::string::npos);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);  // only sql/
    // An empty list of scripts is refused instead of giving an empty database.
    EXPECT_FALSE(summary::BuildEngineTemplate({}, dir / "t.ebf"));
}

}  // namespace
