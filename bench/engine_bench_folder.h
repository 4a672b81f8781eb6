/*
 * Builds a database file from the engine's SQL scripts, opens it as the main connection and
 * records its path, so that a benchmark starts with a working database. The scripts are found
 * through KEST_SOURCE_DIR, set by the build. The constructor throws as soon as a step fails.
 */
#pragma once
// A fresh engine database, made from the shipped SQL, in a temporary folder that goes with it.
#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>
#include <utility>

#include "summary/engine_db.h"
#include "summary/engine_template.h"

namespace bench_support {

struct EngineBenchFolder {
    explicit EngineBenchFolder(const std::string& prefix) {
        std::string pattern = (std::filesystem::temp_directory_path() / (prefix + ".XXXXXX")).string();
        // mkdtemp writes the unique name over the X's in place.
        if (!mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder");
        folder = pattern;
        auto built = summary::BuildEngineTemplate(
            summary::EngineScriptFiles(std::filesystem::path(KEST_SOURCE_DIR) / "data" / "engine"),
            folder / "jx_Engine3.mfl");
        if (!built) throw std::runtime_error(built.error().message);
        auto opened = platform::SqliteDb::Open(folder / "jx_Engine3.mfl");
        if (!opened) throw std::runtime_error(opened.error().message);
        db.EngineDbPath = folder / "jx_Engine3.mfl";
        db.mainConnection.emplace(std::move(opened.value()));
    }
    ~EngineBenchFolder() {
        // The connection must close before its file is removed; ec keeps remove_all from throwing
        // in a destructor.
        db.mainConnection.reset();
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
    EngineBenchFolder(const EngineBenchFolder&) = delete;
    EngineBenchFolder& operator=(const EngineBenchFolder&) = delete;

    std::filesystem::path folder;
    summary::EngineDatabase db;
};

}  // namespace bench_support
