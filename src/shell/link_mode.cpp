/*
 * Reads link.ini once, keeps its values as the run's LinkSettings, and binds the window to the one
 * plan in that folder. EnterLinkMode drives the sequence: settings first, then the steps that
 * depend on them, then the plan, then the menu changes. LinkPlanPath later answers from the kept
 * settings alone, so it gives a path only after EnterLinkMode has stored a folder.
 */
#include "shell/link_mode.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <filesystem>
#include <system_error>

#include "editor/command_keys.h"
#include "editor/services/plan_image_export.h"
#include "model/grid_pitch.h"
#include "model/ini_helpers.h"
#include "model/plan_file/plan_file.h"
#include "shell/command_keys.h"
#include "shell/plan_steps.h"
#include "shell/startup_steps.h"
#include "shell/undo_points.h"
#include "shell/waiting_commands.h"

namespace shell {
namespace {

// The cast to unsigned char is needed because tolower is undefined for negative values, which a
// plain char above 0x7F can be.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

std::string_view TrimValue(std::string_view text) {
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The folder as this system spells it: separators for backslashes, none at the end.
std::string LinkFolder(std::string path) {
    // "C:\link\" becomes "C:/link". The loop's size test keeps a lone "/" from shrinking to an
    // empty path, which would read as no folder named.
    std::replace(path.begin(), path.end(), '\\', '/');
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

// The room labels and the other readers of the settings follow the link folder.
void FollowLinkSettings(PlanWindow& w) {
    const model::EnvSettings& env = w.run.app.env;
    // Taken from the settings as they stand, with nothing changed in between, so the first step
    // finds no difference between before and now.
    const editor::EnvironmentBefore before{env.EnvHeyaZokuseiFile, env.EnvJouUnit, env.EnvRoomNameSize};
    for (const editor::Plugins::SettingsStep& step : w.run.plugins.SettingsSteps()) step(w.editor, before);
}

void OpenLinkPlan(EditorRun& run, PlanWindow& w, const std::string& folder) {
    // Set before the file is looked for, so the window already names the link plan when a new one
    // is started.
    w.planPath = folder + "/zumen.jxz";
    std::error_code ec;
    bool read = false;
    if (std::filesystem::exists(w.planPath, ec)) {
        read = model::ReadPlanFile(run.app, run.plan, w.planPath, run.sheetServices, run.sheetRows).ok();
        RunPlanStep(run, editor::keys::kLoadBihinIni);
    }
    // A missing file and a failed read both end here, and the plan begins as a new one with the
    // grid chooser.
    if (!read) {
        RunPlanEvent(run, editor::PlanEvent::NotRead);
        w.view.SetCaption("新規");
        ShowGridChooser(w, 1000);
    }
    model::UpdateGridPitch(run.plan);
    w.view.CmdDispFit();
    RestartUndoHistory(run);
}

}  // namespace

// Spaces around the value are ignored and the number must fill the rest: " true " and "-1" give
// true, while "0", "1x" and an empty value give false.
bool LinkBoolean(std::string_view text) {
    const std::string_view t = TrimValue(text);
    if (EqualsIgnoringCase(t, "True")) return true;
    if (EqualsIgnoringCase(t, "False")) return false;
    double value = 0;
    const char* end = t.data() + t.size();
    const std::from_chars_result r = std::from_chars(t.data(), end, value);
    return !t.empty() && r.ec == std::errc() && r.ptr == end && value != 0;
}

std::string LinkPlanPath(const EditorRun& run) {
    const editor::LinkSettings* link = run.plugins.Lent<editor::LinkSettings>();
    if (link == nullptr || link->LinkOutputPath.empty()) return {};
    return link->LinkOutputPath + "/zumen.jxz";
}

bool EnterLinkMode(EditorRun& run, PlanWindow& w) {
    const std::filesystem::path ini = run.app.programFolder / "link.ini";
    std::error_code ec;
    if (!std::filesystem::exists(ini, ec)) return false;
    editor::LinkSettings& link = run.plugins.Keep<editor::LinkSettings>();
    link.LinkOutputPath = LinkFolder(model::ReadIniString("Output", "Path", "", ini));
    link.LinkWithEmf = LinkBoolean(model::ReadIniString("Output", "WithEMF", "False", ini));
    FollowLinkSettings(w);
    // An empty folder skips only the opening; the settings stay kept, the commands below still
    // change, and the result is still true.
    if (!link.LinkOutputPath.empty()) OpenLinkPlan(run, w, link.LinkOutputPath);
    w.view.SetItemEnabled(keys::kMnuOpenFile, false);
    w.view.SetItemEnabled(keys::kMnuFileSaveAs, false);
    w.view.SetButtonEnabled(keys::kOpenFile, false);
    w.view.SetItemVisible(keys::kMnuFile_Refer, true);
    return true;
}

}  // namespace shell
