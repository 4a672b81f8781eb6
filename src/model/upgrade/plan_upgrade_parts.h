#pragma once
// The model file names of placed exterior parts: the upgrade steps of older plan files, and the one
// way a name read from a file becomes a path, inside the part folders of the data folder.
#include <filesystem>
#include <optional>
#include <string_view>

#include "model/app.h"
#include "model/plan.h"
#include "platform/result.h"

namespace model {

// Files older than version 16: no part has its symbol looked up yet, and a model file name keeps only
// its part from "外構部品\" on. A name that would then still lead out of the data folder (absolute,
// a drive, "..") is dropped: the part has no model file.
platform::Status UpgradeGaikouPartPaths(Plan& plan);

// Files older than version 25: the second Long behind the further points of every part is 0.
platform::Status ClearGaikouPartLong(Plan& plan);

// The file a model file name stands for, under one of the part folders of the data folder ("外構部品",
// "備品", "シンボル"); empty for any other name.
std::optional<std::filesystem::path> ResolvePartModelFile(const App& app, std::string_view name);

}  // namespace model
