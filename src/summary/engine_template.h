#pragma once
// The template jx_Engine3.ebf is made at build time from the readable SQL of data/engine: the schema
// first, then the shipped catalogue rows, the files taken in the order of their names.
#include <filesystem>
#include <vector>

#include "platform/result.h"

namespace summary {

// The *.sql files of a folder in name order.
std::vector<std::filesystem::path> EngineScriptFiles(const std::filesystem::path& folder);

// Runs the scripts into a new database and puts it in place of target only when all of them ran.
platform::Status BuildEngineTemplate(const std::vector<std::filesystem::path>& scripts,
                                     const std::filesystem::path& target);

}  // namespace summary
