#include "shell/startup_steps.h"

#include <algorithm>
#include <cctype>
#include <system_error>

#include "editor/command_keys.h"
#include "editor/input/grid_types_file.h"
#include "editor/plugins.h"
#include "editor/services/environment_window.h"
#include "model/env_settings.h"
#include "model/grid_pitch.h"
#include "model/ini_helpers.h"
#include "model/new_plan.h"
#include "model/plan_file/plan_file.h"
#include "model/textures/exterior_textures.h"
#include "platform/log.h"
#include "shell/batch_export.h"
#include "shell/command_keys.h"
#include "shell/compressed_plan.h"
#include "shell/heimen_startup.h"
#include "shell/link_mode.h"
#include "shell/plan_steps.h"
#include "shell/shell_log.h"
#include "shell/undo_points.h"
#include "summary/engine_db.h"
#include "summary/keisan_file.h"

namespace shell {
namespace {

std::string_view TrimBlanks(std::string_view text) {
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

bool EndsWithNoCase(std::string_view text, std::string_view tail) {
    return text.size() >= tail.size() &&
           std::equal(tail.begin(), tail.end(), text.end() - static_cast<std::ptrdiff_t>(tail.size()),
                      [](char a, char b) {
                          return std::tolower(static_cast<unsigned char>(a)) ==
                                 std::tolower(static_cast<unsigned char>(b));
                      });
}

void OpenUnnamedExpansion(EditorRun& run, StartupWindows& windows) {
    const bool read =
        model::ReadPlanFile(run.app, run.plan, run.unnamedPlanSource, run.sheetServices, run.sheetRows).ok();
    // The plan's fixture table, read or left empty, takes in the installed catalogue.
    RunPlanStep(run, editor::keys::kLoadBihinIni);
    if (!read) RunPlanEvent(run, editor::PlanEvent::NotRead);
    std::error_code ec;
    std::filesystem::remove(run.unnamedPlanSource, ec);
    run.unnamedPlanSource.clear();
    windows.SetPlanFileName("");
    windows.SetPlanCaption("新規");
    model::UpdateGridPitch(run.plan);
    RestartUndoHistory(run);
}

void InitBihinCatalog(EditorRun& run) {
    RunPlanStep(run, editor::keys::kInitBihinCatalog);
}

}  // namespace

void ApplyCommandLine(EditorRun& run, std::string_view line) {
    run.commandLine = ParseCommandLine(line);
    run.app.debugMode = run.commandLine.DebugMode;
    run.app.aboSwitch = run.commandLine.AboSwitch;
}

// The whole line "-DEBUG" shows the work window; the switch among others does not.
void LoadWorkForm(EditorRun& run, StartupWindows& windows) {
    windows.LoadWorkForm(run.commandLine.ShowWorkForm);
}

bool AnotherCopyRuns(EditorRun& run, StartupWindows& windows, platform::SingleInstance& instance) {
    if (instance.TryClaim() == platform::SingleInstance::Claim::First) {
        instance.SetRaiseHandler([&windows] { windows.RaiseFrame(); });
        instance.SetOpenHandler(
            [&windows](const std::filesystem::path& path) { windows.OpenRequested(path); });
        return false;
    }
    run.app.prompt.Message("複数の図面を起動することはできません。", platform::PromptIcon::Warning);
    // A copy that is still starting may not answer; this one ends all the same.
    instance.RequestRaise();
    return true;
}

void NoteStartState(EditorRun& run) {
    run.app.sheetMenusHidden = true;
    std::error_code ec;
    run.app.startDir = std::filesystem::current_path(ec);
}

bool IsTddPrintRequest(const CommandLine& commandLine) {
    return commandLine.PrintModes[0] > 0 && EndsWithNoCase(TrimBlanks(commandLine.StartPlanPath), ".tdd");
}

// The 3-D print hook: nothing prints here.
void PrintTddStub(std::string_view, const CommandLine&) {}

bool ExpandStartPlan(EditorRun& run) {
    const CompressedPlan expansion = ExpandCompressedPlan(run.app.prompt, run.commandLine.StartPlanPath);
    run.unnamedPlanSource = expansion.unnamedSource;
    return expansion.outcome != Expansion::Failed;
}

void InitDataPaths(EditorRun& run) {
    model::App& app = run.app;
    app.dataFolderCanon = model::CanonicalPath(app.dataFolder.string());
    model::ResetPlanData(app, run.plan, run.sheetServices);
    summary::LoadKeisanFiles(run.formulas, app.programFolder);
    editor::LoadGridTypes(app, run.plan.grid);
    InitBihinCatalog(run);
    // A database that cannot be opened leaves the features that need it to report it when used.
    static_cast<void>(summary::InitEngineDatabase(run.engine, app.dataFolder, app.prompt));
    ReadKabeWidth(app);
    run.formulas.JyousuFormula = ReadJyousuFormula(app);
}

void ReadEnvironment(EditorRun& run) {
    model::ReadEnvSettings(run.app);
    for (const editor::Plugins::EnvironmentStep& step : run.plugins.EnvironmentSteps())
        step(run.app, run.plugins);
}

void PrepareGridAndTextures(EditorRun& run) {
    model::UpdateGridPitch(run.plan);
    model::LoadExteriorTextureSet(run.app, run.plan.exteriorTextures, "");
}

bool ReadTaskList(EditorRun& run) {
    run.exportTasks = ReadTaskListFile(run.app.programFolder);
    return run.exportTasks.TaskListLoaded;
}

void LoadPlanWindowHidden(EditorRun& run, StartupWindows& windows) {
    windows.LoadPlanWindow();
    const std::string path(TrimBlanks(run.commandLine.StartPlanPath));
    if (path.empty()) {
        windows.SetPlanFileName("");
        windows.SetPlanCaption("新規");
    } else if (path.ends_with(".bak")) {
        // A backup opens as a new plan; the launcher offers the rescue itself.
        windows.SetPlanFileName("");
        windows.SetPlanCaption("新規(バックアップ)");
    } else {
        windows.SetPlanFileName(path);
        windows.SetPlanCaption("平面図");
    }
}

bool RunBatchImageExport(EditorRun& run, StartupWindows& windows) {
    return ExportTaskImages(run, windows, run.exportTasks);
}

bool OpenStartPlan(EditorRun& run, StartupWindows& windows) {
    if (!run.unnamedPlanSource.empty()) {
        OpenUnnamedExpansion(run, windows);
        return true;
    }
    const std::string path = windows.PlanFileName();
    if (path.empty()) return false;
    windows.OpenPlan(path);
    // The launcher's start test waits for this line.
    if (!windows.PlanFileName().empty())
        platform::Log(LogCategory(), platform::LogLevel::Info, "opened the plan " + windows.PlanFileName());
    return true;
}

bool StartLinkMode(EditorRun& run, StartupWindows& windows) {
    PlanWindow* w = windows.LoadedPlanWindow();
    return w != nullptr && EnterLinkMode(run, *w);
}

// A switch is used once; the steps' module, 1000 unless one changed it, is the drawing settings'.
void RunStartWindowSteps(EditorRun& run, StartupWindows& windows) {
    CommandLine& c = run.commandLine;
    editor::StartSwitches switches{c.StartShitaeLoad, c.StartShitaeScan, c.StartShitaeType};
    if (PlanWindow* w = windows.LoadedPlanWindow())
        for (const editor::Plugins::StartWindowStep& step : run.plugins.StartWindowSteps())
            step(w->editor, switches);
    c.StartShitaeLoad = switches.shitaeLoad;
    c.StartShitaeScan = switches.shitaeScan;
    run.startGridModule = switches.gridModule;
}

// A new plan starts with the drawing-settings quick dialog, on the module the start chose.
void OfferDrawingSettings(EditorRun& run) {
    editor::EnvironmentWindowOf(run.plugins).ShowGridChooser(run.startGridModule);
}

// The sheet window on the site plan, once the plan window is shown; the switch is used once.
void OpenSitePlan(EditorRun& run) {
    if (!run.commandLine.StartSitePlan) return;
    run.commandLine.StartSitePlan = false;
    if (run.editor != nullptr)
        static_cast<void>(editor::RunPlugged(*run.editor, keys::kMnuSikichiEdit_Click));
}

}  // namespace shell
