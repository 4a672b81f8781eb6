#pragma once
// The plan image of the batch and link exports: the export window's options set up as its floor-1
// mode sets them, unshown, then the export's own choices, and the picture drawn from a prepared copy
// of the plan. Lent to the registry as editor::PlanImageExport, with the link image command.
#include <filesystem>

#include "editor/plugins.h"
#include "editor/services/plan_image_export.h"
#include "print/image_export_options.h"

namespace print {

// The options of an export of the kind at width x height, from the program folder's kestrum.ini and,
// when it exists, link.ini; the file type follows the target's name.
ImageExportOptions PlanImageOptions(const std::filesystem::path& programFolder,
                                    const editor::PlanImageRequest& request,
                                    const std::filesystem::path& target);

class PlanImageWriter final : public editor::PlanImageExport {
  public:
    void Attach(editor::Plugins* plugins) { plugins_ = plugins; }
    platform::Status ExportPlanImage(const model::Plan& plan, model::App& app,
                                     const editor::PlanImageRequest& request,
                                     const std::filesystem::path& target) override;

  private:
    editor::Plugins* plugins_ = nullptr;
};

// Lends the writer and registers the link image command.
void RegisterPlanImageExport(editor::Plugins& plugins);

}  // namespace print
