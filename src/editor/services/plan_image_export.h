#pragma once
// The plan image that the batch and link exports write without a window, and the link mode's settings
// that the save and the export read. The export subsystem lends the writer (Plugins::Lend); the shell
// reaches it only through here.
#include <cstdint>
#include <filesystem>
#include <string>

#include "editor/plugins.h"
#include "model/app.h"
#include "model/plan.h"
#include "platform/result.h"

namespace editor {

// Set once at start-up from link.ini; empty and false outside link mode.
struct LinkSettings {
    std::string LinkOutputPath;
    bool LinkWithEmf = false;
};

// The display the two exports choose on top of the export window's own saved options.
enum class PlanImageKind {
    Batch,  // floors drawn "リアルに表現", the exterior as saved
    Link,   // the exterior on, floors as saved
};

struct PlanImageRequest {
    PlanImageKind kind = PlanImageKind::Batch;
    int32_t width = 0;
    int32_t height = 0;
};

class PlanImageExport {
  public:
    virtual ~PlanImageExport() = default;
    // Draws floor 1 of a prepared copy of the plan (the live plan keeps its generated elements) into
    // target, through a temporary file and a rename. A name ending ".jpg", ".jpeg" or ".bmp" is written
    // as that picture; every other name as an enhanced metafile.
    virtual platform::Status ExportPlanImage(const model::Plan& plan, model::App& app,
                                             const PlanImageRequest& request,
                                             const std::filesystem::path& target) = 0;
};

inline PlanImageExport* PlanImageExportOf(const Plugins& plugins) {
    return plugins.Lent<PlanImageExport>();
}

}  // namespace editor
