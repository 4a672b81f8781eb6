#pragma once
// A fresh engine database for a test: a copy of the template built once per test program from the
// SQL of data/engine, opened as the program opens it.
#include <filesystem>
#include <string>
#include <vector>

#include "platform/sqlite_db.h"
#include "summary/engine_db.h"
#include "support/scripted_prompt.h"
#include "support/temp_dir.h"

namespace testing_support {

// The template made from the sources (built on first use).
const std::filesystem::path& EngineTemplateForTests();

struct EngineFixture {
    EngineFixture();

    TempDir dir;
    ScriptedPrompt prompt;
    summary::EngineDatabase db;
    platform::SqliteDb& sql() { return *db.mainConnection; }
};

// The values of the first column of a query.
std::vector<platform::DbValue> ColumnOf(platform::SqliteDb& db, const std::string& sql);

}  // namespace testing_support
