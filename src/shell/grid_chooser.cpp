/*
 * Reads six room settings from an ini file, writes them back, finds a module's line in the
 * grid-type table, and brings a running plan window up to date once the settings dialog has
 * closed. Loading takes all keys from one snapshot, while saving writes key by key and stops at
 * the first failure. RunGridChooser depends on its order: old values noted, dialog shown, pitch
 * and settings refreshed, then the followers run.
 */
#include "shell/grid_chooser.h"

#include <algorithm>

#include "editor/plugins.h"
#include "editor/services/environment_window.h"
#include "editor/services/grid_window.h"
#include "model/env_settings.h"
#include "model/ini_helpers.h"
#include "platform/ini_file.h"
#include "shell/env_controls.h"

namespace shell {
namespace {

// With a count of 3, a stored "2" stays 2, while "3" and "-1" both give 0.
int16_t QuickOptionOrFirst(std::string_view stored, int16_t count) {
    const int16_t position = model::WholeNumber16Or(stored, 0);
    return position >= 0 && position < count ? position : int16_t{0};
}

}  // namespace

QuickSettings LoadQuickSettings(const std::filesystem::path& file) {
    const platform::IniSnapshot ini = model::OpenIni(file);
    const auto read = [&ini](std::string_view section, std::string_view key, std::string_view fallback) {
        return model::ReadIniString(section, key, fallback, ini);
    };
    QuickSettings s;
    s.font = read("EnvFontRoom", "FontName", "ＭＳ Ｐゴシック");
    s.set = read("EnvRoomZokusei", "HeyaZokusei", "日本語.hzf");
    s.byouga = QuickOptionOrFirst(read("EnvRoomZokusei", "ByougaType", "0"), kEnvByougaTypes);
    s.size = QuickOptionOrFirst(read("EnvRoomZokusei", "RoomNameSize", "0"), kEnvRoomNameSizes);
    const std::string jou = read("EnvRoomZokusei", "Jou", "帖");
    const auto unit = std::find(kEnvJouUnits.begin(), kEnvJouUnits.end(), jou);
    // A word outside the list becomes kEnvNoOption, which makes the save leave the stored Jou key
    // untouched.
    s.jou = unit == kEnvJouUnits.end() ? kEnvNoOption : static_cast<int16_t>(unit - kEnvJouUnits.begin());
    s.roomLabel = model::WholeNumber16Or(read("EnvRoomZokusei", "RoomLabel", "1"), 1) != 0 ? 1 : 0;
    return s;
}

platform::Status SaveQuickSettings(const std::filesystem::path& file, const QuickSettings& s) {
    platform::Status status = platform::IniSet(file, "EnvFontRoom", "FontName", s.font);
    const auto put = [&](std::string_view key, const std::string& value) {
        // After one failed write the later calls do nothing, so the first error is returned; keys
        // already written stay written.
        if (status) status = platform::IniSet(file, "EnvRoomZokusei", key, value);
    };
    put("HeyaZokusei", s.set);
    put("ByougaType", std::to_string(s.byouga));
    put("RoomNameSize", std::to_string(s.size));
    if (s.jou != kEnvNoOption) put("Jou", std::string(kEnvJouUnits[static_cast<size_t>(s.jou)]));
    put("RoomLabel", std::to_string(s.roomLabel));
    return status;
}

int ModuleLine(const model::GridState& grid, int16_t module) {
    int line = -1;
    const int count = std::min<int>(grid.GridTypeCount[0], static_cast<int>(grid.GridTypes.size()));
    // There is no early exit, so with modules 910, 1000, 910 a search for 910 gives 2.
    for (int i = 0; i < count; ++i)
        if (grid.GridTypes[static_cast<size_t>(i)].BaseSize == module) line = i;
    return line;
}

void RunGridChooser(PlanWindow& w, int16_t module, const GridChooserRun& showDialog) {
    const model::EnvSettings& env = w.run.app.env;
    // Taken before the dialog, because env refers to the live settings that ReadEnvSettings renews
    // below.
    const editor::EnvironmentBefore before{env.EnvHeyaZokuseiFile, env.EnvJouUnit, env.EnvRoomNameSize};
    const bool fullSettings = showDialog(module);
    model::UpdateGridPitch(w.run.plan);
    model::ReadEnvSettings(w.run.app, w.clock());
    for (const editor::Plugins::SettingsStep& step : w.run.plugins.SettingsSteps()) step(w.editor, before);
    editor::GridWindowOf(w.run.plugins).InitGridButton();
    w.view.CmdDispFit();
    if (fullSettings) editor::EnvironmentWindowOf(w.run.plugins).ShowEnvironmentDialog();
}

}  // namespace shell
