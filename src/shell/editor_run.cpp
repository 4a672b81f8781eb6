#include "shell/editor_run.h"

#include <system_error>

namespace shell {

EditorRun::~EditorRun() {
    // An unnamed expansion that start-up never read is not the user's file.
    std::error_code ec;
    if (!unnamedPlanSource.empty()) std::filesystem::remove(unnamedPlanSource, ec);
}

}  // namespace shell
