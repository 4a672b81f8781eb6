// A type click on the fitting palette with 50,000 rows in 建具マスタ: the palette's rules and their
// catalogue look-ups on the engine database, the controls included. Beside it, the sqlite3 program runs
// the statements of 20 clicks (as the clicks ran them, values written in) in one run; its start-up
// alone is measured too, so that the statements' own time is the difference. Goal: a click within
// twice its statements' time in the sqlite3 run.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <QAction>
#include <QApplication>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "elements/fittings/forms/tategu_select_form.h"
#include "platform/sqlite_db.h"
#include "summary/catalogue_lookups.h"
#include "summary/engine_db.h"
#include "summary/engine_template.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

constexpr int kCatalogueRows = 50000;
constexpr const char* kKeyFilter = "(-1 = -1 OR \"Key\" = 0 OR \"Key\" = -1)";

// The editor's current fitting, with the setters doing what the editor's do to it.
class BenchTateguEditor : public fittings::TateguEditorLink {
  public:
    model::TateguRecord& CurTategu() override { return cur; }
    void SetCurTateguType(int16_t type) override { cur.Type = type; }
    void SetCurTateguMaisu(int16_t leaves) override { cur.Maisu = leaves; }
    void SetCurTateguWidth(int16_t width) override { cur.Width = width; }
    void SetCurTateguTukuri(std::string_view material) override {
        cur.Kinzoku = material == "kinzoku" ? 1 : 0;
    }
    void SetCurTateguFlag(int16_t mask, int16_t bits) override {
        cur.Flags = static_cast<int16_t>((cur.Flags & ~mask) | bits);
    }
    void SetTateguInputMode(int16_t) override {}
    model::TateguRecord cur;
};

// The engine database's look-ups, as the plan window's catalogue makes them; with `sql` set, each
// look-up also writes its statement with the values in.
class EngineCatalogue : public fittings::TateguCatalogue {
  public:
    explicit EngineCatalogue(summary::EngineDatabase& db) : db_(db) {}
    std::optional<fittings::TateguListItem> GetTateguListItem(int16_t kind) override {
        if (sql)
            *sql += "SELECT 高, 幅, 画像 FROM 建具リスト WHERE 建具種別ID = " + std::to_string(kind) +
                    " ORDER BY rowid LIMIT 1;\n";
        fittings::TateguListItem item;
        const platform::Result<bool> found =
            summary::GetTateguListItem(db_, kind, item.height, item.width, item.image);
        if (!found || !found.value()) return std::nullopt;
        return item;
    }
    void FillTateguWidthCombo(int16_t kind, summary::ItemList& box) override {
        if (sql)
            *sql += "SELECT 建具幅 FROM 建具マスタ WHERE シート属性 = " + std::to_string(kind) + " AND " +
                    kKeyFilter + " GROUP BY 建具幅 ORDER BY 建具幅;\n";
        static_cast<void>(summary::FillTateguWidthCombo(db_, kind, -1, box));
    }
    void FillTateguHeightCombo(int16_t kind, int16_t width, summary::ItemList& box) override {
        if (sql)
            *sql += "SELECT 建具高 FROM 建具マスタ WHERE シート属性 = " + std::to_string(kind) +
                    " AND 建具幅 = " + std::to_string(width) + " AND " + kKeyFilter +
                    " ORDER BY DispCode, rowid;\n";
        static_cast<void>(summary::FillTateguHeightCombo(db_, kind, width, -1, box));
    }
    std::string* sql = nullptr;

  private:
    summary::EngineDatabase& db_;
};

QApplication& WidgetApp() {
    static int argc = 1;
    static char name[] = "kest_bench";
    static char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(argc, argv);
    return app;
}

// The engine database of the program's catalogue with 建具マスタ filled up to 50,000 rows spread over
// the kinds of the sixteen types, every width from 300 on in steps of 10 and eight heights.
struct Bench {
    Bench() {
        std::string pattern = (fs::temp_directory_path() / "kest-type-click-bench.XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder");
        folder = pattern;
        engine = folder / "jx_Engine3.mfl";
        auto built = summary::BuildEngineTemplate(
            summary::EngineScriptFiles(fs::path(KEST_SOURCE_DIR) / "data" / "engine"), engine);
        if (!built) throw std::runtime_error(built.error().message);
        auto opened = platform::SqliteDb::Open(engine);
        if (!opened) throw std::runtime_error(opened.error().message);
        db.EngineDbPath = engine;
        db.mainConnection.emplace(std::move(opened.value()));
        // Sheet IDs are 16-bit: the new rows take the IDs the catalogue leaves free.
        const std::string fill =
            "BEGIN; WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 65535) "
            "INSERT INTO 建具マスタ (シートID, シート名, シート属性, 建具幅, 建具高, DispCode, \"Key\", "
            "呼称) "
            "SELECT -32768 + i, '建具' || i, (i % 16) * 8 + (i / 16) % 8 + 1, 300 + 10 * ((i / 128) % 300), "
            "600 + 200 * ((i / 38400) % 8), i, 0, 'W' || i FROM n "
            "WHERE -32768 + i NOT IN (SELECT シートID FROM 建具マスタ) LIMIT " +
            std::to_string(kCatalogueRows) + " - (SELECT count(*) FROM 建具マスタ); COMMIT;";
        if (auto s = db.mainConnection->ExecScript(fill); !s) throw std::runtime_error(s.error().message);
        const std::string check =
            "SELECT CASE WHEN (SELECT count(*) FROM 建具マスタ) = " + std::to_string(kCatalogueRows) +
            " THEN 1 ELSE abs(-9223372036854775807 - 1) END;";
        if (auto s = db.mainConnection->ExecScript(check); !s)
            throw std::runtime_error("建具マスタ is not full");
    }
    ~Bench() {
        db.mainConnection.reset();
        std::error_code ec;
        fs::remove_all(folder, ec);
    }
    fs::path folder;
    fs::path engine;
    summary::EngineDatabase db;
};

Bench& Shared() {
    static Bench bench;
    return bench;
}

struct Palette {
    Palette() : catalogue(Shared().db), form(editor, catalogue, fittings::TateguPaletteSettings{}) {}
    BenchTateguEditor editor;
    EngineCatalogue catalogue;
    fittings::TateguSelectForm form;
};

// Alternate between two types, so that every click changes the type.
constexpr int16_t kClickedTypes[2] = {8, 0};

void BM_TateguTypeClick(benchmark::State& state) {
    WidgetApp();
    Palette p;
    int n = 0;
    for (auto _ : state) p.form.TypeButton(kClickedTypes[n++ % 2])->trigger();
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_TateguTypeClick)->Unit(benchmark::kMillisecond)->UseRealTime();

// Runs the sqlite3 program on the engine database with one argument of statements.
void RunSqlite3(const fs::path& database, const std::string& sql) {
    std::vector<std::string> args = {"sqlite3", "-batch", database.string(), sql};
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int rc = posix_spawnp(&pid, "sqlite3", &quiet, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&quiet);
    if (rc != 0) throw std::runtime_error("sqlite3 cannot be started");
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) throw std::runtime_error("sqlite3 failed");
}

// The statements of one click on each of the two types, as the palette ran them.
std::string ClickStatements(int16_t type) {
    WidgetApp();
    Palette p;
    p.form.TypeButton(kClickedTypes[(type + 1) % 2])->trigger();
    std::string sql;
    p.catalogue.sql = &sql;
    p.form.TypeButton(type)->trigger();
    p.catalogue.sql = nullptr;
    return sql;
}

// The statements of 20 clicks, alternating between the two types, in one run: the run less the
// program's start, divided by 20, is one click's statements.
constexpr int kClicksPerRun = 20;

void BM_Sqlite3ProgramClickStatements(benchmark::State& state) {
    const std::string one = ClickStatements(kClickedTypes[0]) + ClickStatements(kClickedTypes[1]);
    std::string sql;
    for (int i = 0; i < kClicksPerRun / 2; ++i) sql += one;
    int64_t statements = 0;
    for (char c : sql) statements += c == '\n';
    for (auto _ : state) RunSqlite3(Shared().engine, sql);
    state.counters["statements"] = double(statements);
    state.counters["clicks"] = kClicksPerRun;
}
BENCHMARK(BM_Sqlite3ProgramClickStatements)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Sqlite3ProgramStart(benchmark::State& state) {
    for (auto _ : state) RunSqlite3(Shared().engine, "SELECT 1;");
}
BENCHMARK(BM_Sqlite3ProgramStart)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
