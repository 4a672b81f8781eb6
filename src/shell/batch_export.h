#pragma once
// The batch image export of TaskList.txt: every task's plan read in turn and its floor-1 image written
// through the export the registry lends, with the progress window and no plan window. No box is shown:
// a task that cannot be done is logged and skipped.
#include "shell/editor_run.h"
#include "shell/startup_windows.h"
#include "shell/task_list.h"

namespace shell {

// True when every task wrote its image.
bool ExportTaskImages(EditorRun& run, StartupWindows& windows, const ExportTasks& tasks);

}  // namespace shell
