#pragma once
// The design summary's defaults for the next plan: the built-in values, heimen.ini [INIT] of the data
// folder over them and Preference.ini [Gaiyou] over both; OK writes the last-used values back. A value
// that holds no number reads as absent (and is logged); numbers are written with '.' whatever the
// locale, and Preference.ini is replaced in one step, so a failed write keeps the old defaults.
#include <filesystem>
#include <string>

#include "model/plan.h"
#include "platform/result.h"

namespace summary {

// The plain text form of a single (seven digits at most), as the values are shown and written.
std::string SingleText(float v);

// The data folder followed by Preference.ini.
std::filesystem::path PreferencePath(const std::filesystem::path& dataFolder);

// Load mode: the six float values, the construction method and set (the first *.bsd of 在来工法 when
// none is named and the method is 1), and the band values.
void LoadGaiyouPreferences(const std::filesystem::path& dataFolder, model::Plan& plan);
// Save mode: the six float values, the band values and the caption of option 1. DefKouhou and
// DefBukkenSheet are never written.
platform::Status SaveGaiyouPreferences(const std::filesystem::path& dataFolder,
                                       const model::BukkenRecord& data, const std::string& kouhou2Name);
// Kouhou2Name of Preference.ini, or `caption` when there is none.
std::string LoadKouhou2Name(const std::filesystem::path& dataFolder, const std::string& caption);

}  // namespace summary
