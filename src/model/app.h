#pragma once
// What belongs to the run rather than to the open plan: folders, settings, the user prompt and caches.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "model/env_settings.h"
#include "platform/prompt.h"
#include "platform/settings_store.h"

namespace model {

// The data folder's heimen.ini values that drawing and input read; set once at start-up.
struct HeimenDefaults {
    int16_t TateguWidthModify = 0;  // 0: a fitting is its drawn length less the wall; 2: no symbol offset
    int16_t BihinSizeModify = 0;    // non-zero: every fixture may be resized, not only general ones
    int16_t KabeWidth = 120;        // default wall thickness, mm
    int16_t KabeHalfWidth = 60;
};

struct App {
    App(platform::Prompt& prompt, platform::SettingsStore& settings) : prompt(prompt), settings(settings) {}

    platform::Prompt& prompt;
    platform::SettingsStore& settings;

    std::filesystem::path programFolder;  // the executables, heimen.ini, kestrum.ini
    std::filesystem::path dataFolder;     // heimen.ini [Program] DATA
    std::filesystem::path textFolder;     // heimen.ini [Program] TEXT, the texture root
    // The data folder spelled as the file system spells each folder; "" when one is missing.
    std::string dataFolderCanon;
    std::filesystem::path startDir;  // the current folder at start-up
    bool debugMode = false;
    bool aboSwitch = false;         // the 3-D builders' alternative build
    bool sheetMenusHidden = false;  // the estimation-sheet features stay hidden for the run
    HeimenDefaults heimen;
    EnvSettings env;

    // Screen font names, read once per run.
    std::optional<std::vector<std::string>> fontNameCache;
};

}  // namespace model
