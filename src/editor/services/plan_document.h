#pragma once
// The open plan as its file names it, for the subsystems that name a file after it (the print to a
// PDF file). Kept in the registry; the plan window fills it while it lives; empty: no plan is open.
#include <filesystem>
#include <functional>

namespace editor {

struct PlanDocument {
    // The plan's file, empty for a plan never saved.
    std::function<std::filesystem::path()> path;
};

}  // namespace editor
