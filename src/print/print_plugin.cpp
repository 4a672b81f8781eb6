#include "print/print_plugin.h"

#include <memory>

#include "editor/command_keys.h"
#include "editor/editor.h"
#include "print/floor_extents.h"
#include "print/image_export.h"
#include "print/metafile_copy.h"
#include "print/plan_image_writer.h"
#include "print/print_figure_source.h"
#include "print/print_run.h"

namespace print {
namespace {

// The plan window lends its plan to the figures while it lives.
class LentPlan {
  public:
    LentPlan(PrintFigureSource& source, editor::Editor& e) : source_(source) { source.Lend(&e.plan, &e.app); }
    ~LentPlan() { source_.Lend(nullptr, nullptr); }
    LentPlan(const LentPlan&) = delete;
    LentPlan& operator=(const LentPlan&) = delete;

  private:
    PrintFigureSource& source_;
};

}  // namespace

void Register(editor::Plugins& plugins) {
    PrintRun& run = plugins.Keep<PrintRun>();
    PrintFigureSource& source = plugins.Keep<PrintFigureSource>();
    source.Attach(&plugins, &run);
    plugins.Lend<sheet::FigureSource>(&source);
    plugins.AddWindowStep([&source](editor::Editor& e) { return std::make_shared<LentPlan>(source, e); });
    // After reads, and by key before the 3-D views, which build the model only when a floor holds a
    // drawing.
    plugins.AddPlanEventStep(editor::PlanEvent::Read, [&plugins, &run](model::App& app, model::Plan& plan) {
        CalcZumenExtents(plan, plugins.PlanPainters(app), run.FigureSettings);
    });
    plugins.AddCommand(editor::keys::kCalcZumenExtents, [&plugins, &run](editor::Editor& e) {
        CalcZumenExtents(e.plan, plugins.PlanPainters(e.app), run.FigureSettings);
    });
    // The plan window's copy (Ctrl+C); the window shows what failed.
    plugins.AddCommand(editor::keys::kMnuCopytoWMF_Click,
                       [&plugins](editor::Editor& e) { static_cast<void>(CopyFloorAsMetafile(e, plugins)); });
    // The plan window's image export (its button and Ctrl+Q), in the window the forms lend.
    plugins.AddCommand(editor::keys::kBitmap, [&plugins](editor::Editor& e) { CmdImageExport(e, plugins); });
    // The batch and link exports' picture, which the shell reaches through the registry.
    RegisterPlanImageExport(plugins);
}

}  // namespace print
