#pragma once
// The default values of a plan (eaves and foundation levels, roof pitch, overhangs, roof thickness,
// automatic roof type, fitting catalogue key, decorative band) from an ini file, and the path of the
// plan's initial-settings file.
#include <filesystem>

#include "model/app.h"
#include "model/plan.h"
#include "platform/ini_file.h"

namespace model {

// Selects the first grid type of 1000 mm, then reads the [INIT] and [Yane] keys. A key that is
// missing, or whose value is not a number, keeps the value it would set.
void LoadPlanDefaults(Plan& plan, const std::filesystem::path& iniFile);
void LoadPlanDefaults(Plan& plan, const platform::IniSnapshot& iniFile);

// The data folder, the folder of the construction method (初期設定/在来工法 for methods 0 and 1,
// 初期設定/2X4工法 for 2) and the plan's construction-set name. Empty for any other method, an empty
// name, or a name that would lead out of its folder.
std::filesystem::path GetInitialSettingsFolder(const App& app, const Plan& plan);

}  // namespace model
