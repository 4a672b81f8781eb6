/*
 * Carries one EditorRun through the start steps in a fixed order, each step leaving in it what
 * later ones read, and turns the way the sequence ends into a StartOutcome. Another running copy,
 * a 3-D print request or a failed expansion ends it before the plan window is loaded. After that
 * the task list decides: a batch run exports its images and ends, otherwise the window is shown
 * and a plan is opened or a new one begun.
 */
#include "shell/startup.h"

#include "platform/prompt.h"
#include "shell/heimen_startup.h"
#include "shell/plan_steps.h"
#include "shell/startup_steps.h"

namespace shell {

StartOutcome Main(EditorRun& run, std::string_view commandLine, StartupWindows& windows,
                  platform::SingleInstance& instance) {
    model::App& app = run.app;
    windows.SetApplicationTitle(platform::kProductTitle);
    app.dataFolder = ReadDataFolder(app.programFolder);
    app.textFolder = ReadTextureRoot(app.programFolder);
    app.heimen.TateguWidthModify = ReadTateguWidthModify(app);
    app.heimen.BihinSizeModify = ReadBihinSizeModify(app);
    ApplyCommandLine(run, commandLine);
    LoadWorkForm(run, windows);
    if (AnotherCopyRuns(run, windows, instance)) return StartOutcome::Ended;
    NoteStartState(run);
    if (IsTddPrintRequest(run.commandLine)) {
        PrintTddStub(run.commandLine.StartPlanPath, run.commandLine);
        return StartOutcome::Ended;
    }
    if (!ExpandStartPlan(run)) return StartOutcome::Ended;
    InitDataPaths(run);
    ReadEnvironment(run);
    PrepareGridAndTextures(run);
    const bool batch = ReadTaskList(run);
    if (!batch) {
        LoadPlanWindowHidden(run, windows);
        windows.SetupStartMenus(run.commandLine);
    }
    if (run.commandLine.StartPlanPath.empty()) RunPlanEvent(run, editor::PlanEvent::NotRead);
    if (batch) {
        return RunBatchImageExport(run, windows) ? StartOutcome::Ended : StartOutcome::EndedWithFailure;
    }
    windows.ShowPlanWindow();
    // False also for a ".bak" start path, unless an unnamed expansion is waiting:
    // LoadPlanWindowHidden gave the window no file name for it, so it goes on as a new plan.
    if (!OpenStartPlan(run, windows)) {
        // Link mode opens its own plan and leaves the view as it is.
        if (StartLinkMode(run, windows)) return StartOutcome::Interactive;
        RunStartWindowSteps(run, windows);
        OfferDrawingSettings(run);
        OpenSitePlan(run);
    }
    windows.FitView();
    return StartOutcome::Interactive;
}

}  // namespace shell
