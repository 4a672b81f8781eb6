#pragma once
// The start of the editor: from the command line to the frame with the plan window ready for input,
// or to an orderly end (another copy runs, a compressed plan that cannot be expanded, a 3-D print
// request).
#include <string_view>

#include "platform/single_instance.h"
#include "shell/editor_run.h"
#include "shell/startup_windows.h"

namespace shell {

enum class StartOutcome {
    Interactive,       // the windows are up; the editor goes on in the event loop
    Ended,             // nothing is shown; the program ends
    EndedWithFailure,  // the batch export ended and a task wrote no image: exit status 1
};

// The start sequence. The caller has set the program folder of run.app; commandLine is everything
// after the program name.
StartOutcome Main(EditorRun& run, std::string_view commandLine, StartupWindows& windows,
                  platform::SingleInstance& instance);

}  // namespace shell
