#pragma once
// What belongs to the run rather than to the open plan: folders, settings, the user prompt and caches.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/prompt.h"
#include "platform/settings_store.h"

namespace model {

struct App {
    App(platform::Prompt& prompt, platform::SettingsStore& settings) : prompt(prompt), settings(settings) {}

    platform::Prompt& prompt;
    platform::SettingsStore& settings;

    std::filesystem::path programFolder;  // the executables, heimen.ini, kestrum.ini
    std::filesystem::path dataFolder;     // heimen.ini [Program] DATA
    std::filesystem::path textFolder;     // heimen.ini [Program] TEXT
    bool debugMode = false;

    // Screen font names, read once per run.
    std::optional<std::vector<std::string>> fontNameCache;
};

}  // namespace model
