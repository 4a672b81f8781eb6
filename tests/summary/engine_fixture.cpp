/*
 * Builds the engine template once per process and gives each fixture its own copy, so that what
 * one test writes never reaches another. A failed build or open is thrown as std::runtime_error,
 * which ends the test before its body runs.
 */
#include "engine_fixture.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "summary/engine_template.h"

namespace testing_support {

const std::filesystem::path& EngineTemplateForTests() {
    // Initialised before the template path, so the folder is there when the lambda writes into it.
    // If the lambda throws, the path stays uninitialised and the next call builds again.
    static TempDir folder;
    static const std::filesystem::path file = [] {
        std::filesystem::path f = folder / "jx_Engine3.ebf";
        auto s = summary::BuildEngineTemplate(
            summary::EngineScriptFiles(std::filesystem::path(KEST_SOURCE_DIR) / "data" / "engine"), f);
        if (!s) throw std::runtime_error(s.error().message);
        return f;
    }();
    return file;
}

EngineFixture::EngineFixture() {
    std::filesystem::copy_file(EngineTemplateForTests(), dir / "jx_Engine3.ebf");
    auto s = summary::InitEngineDatabase(db, dir.path(), prompt);
    if (!s) throw std::runtime_error(s.error().message);
}

std::vector<platform::DbValue> ColumnOf(platform::SqliteDb& db, const std::string& sql) {
    auto s = db.Prepare(sql);
    EXPECT_TRUE(s) << (s ? "" : s.error().message);
    std::vector<platform::DbValue> values;
    if (!s) return values;
    // Steps until there is no further row; a failed step is recorded and ends the loop with the
    // values read so far.
    for (;;) {
        auto row = s.value().Step();
        EXPECT_TRUE(row) << (row ? "" : row.error().message);
        if (!row || !row.value()) return values;
        values.push_back(s.value().Column(0));
    }
}

}  // namespace testing_support
