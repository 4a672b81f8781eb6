#pragma once
// The named steps of the start sequence, in the order Main calls them. Steps whose work belongs to
// subsystems not built yet are kept as named steps so that the order stays visible; start-up then goes
// on as it would without their files.
#include <string_view>

#include "platform/single_instance.h"
#include "shell/editor_run.h"
#include "shell/startup_windows.h"

namespace shell {

void ApplyCommandLine(EditorRun& run, std::string_view line);
void LoadWorkForm(EditorRun& run, StartupWindows& windows);
// Shows the message and asks the running copy for its frame when another copy runs.
bool AnotherCopyRuns(EditorRun& run, StartupWindows& windows, platform::SingleInstance& instance);
void NoteStartState(EditorRun& run);
// The 3-D print request: a ".tdd" plan with a print mode; it opens no window.
bool IsTddPrintRequest(const CommandLine& commandLine);
void PrintTddStub(std::string_view path, const CommandLine& commandLine);
// False when a compressed plan could not be expanded (the user has been told).
bool ExpandStartPlan(EditorRun& run);
void InitDataPaths(EditorRun& run);
void ReadEnvironment(EditorRun& run);
void PrepareGridAndTextures(EditorRun& run);
// True when TaskList.txt holds tasks for the batch image export.
bool ReadTaskList(EditorRun& run);
void LoadPlanWindowHidden(EditorRun& run, StartupWindows& windows);
// True when every task wrote its image.
bool RunBatchImageExport(EditorRun& run, StartupWindows& windows);
// True when a plan was named (or expanded unnamed) and has been opened.
bool OpenStartPlan(EditorRun& run, StartupWindows& windows);
// True when link.ini put the editor in link mode, which ends start-up.
bool StartLinkMode(EditorRun& run, StartupWindows& windows);
// The subsystems' steps on the plan window (Plugins::AddStartWindowStep), with the command line's
// switches; the module they leave is offered a new plan.
void RunStartWindowSteps(EditorRun& run, StartupWindows& windows);
void OfferDrawingSettings(EditorRun& run);
void OpenSitePlan(EditorRun& run);

}  // namespace shell
