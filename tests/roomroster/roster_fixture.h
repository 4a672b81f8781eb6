#pragma once
// A program folder of its own whose heimen.ini names its data folder, with a copy of the engine
// database template in the database's default place, <data folder>/jx_Engine3.mfl; and the sqlite3
// program as the witness of what the tables hold.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/text_codec.h"
#include "support/run_program.h"
#include "support/temp_dir.h"

namespace roomroster_test {

namespace fs = std::filesystem;

inline fs::path EngineTemplate() {
    return fs::path(KEST_PROGRAM_FOLDER) / "data" / "jx_Engine3.ebf";
}

// The sqlite3 program's answer to a query, one row a line, fields split by '|'.
inline std::string Sqlite(const fs::path& database, const std::string& sql) {
    return testing_support::RunProgram({"sqlite3", database.string(), sql});
}

inline std::string CategoryDump(const fs::path& database) {
    return Sqlite(database, "SELECT 分類ID, 分類名, DispCode FROM 分類リスト部屋 ORDER BY 分類ID;");
}

inline std::string MemberDump(const fs::path& database) {
    return Sqlite(database, "SELECT RecID, 分類ID, リストID, DispCode FROM 分類属性部屋 ORDER BY RecID;");
}

class RosterFolder : public ::testing::Test {
  protected:
    RosterFolder() : program(dir / "program"), database(program / "データ" / "jx_Engine3.mfl") {
        fs::create_directories(database.parent_path());
        testing_support::WriteFile(program / "heimen.ini", platform::ToCp932("[Program]\r\nDATA=データ\r\n"));
        fs::copy_file(EngineTemplate(), database);
    }

    testing_support::TempDir dir;
    fs::path program;
    fs::path database;
};

}  // namespace roomroster_test
