/*
 * Connects the sheet editor to the plugin registry: one function registers its state, the other
 * gathers the services a window works with. Optional services are looked up once, when the
 * services are built, while the extents callbacks go back to the registry at each call.
 */
#include "sheet/editor/sheet_editor_plugin.h"

#include "print/floor_extents.h"
#include "print/output_model.h"
#include "print/print_figure_source.h"
#include "print/print_run.h"
#include "print/printer_access.h"
#include "print/sheet_printer.h"
#include "sheet/editor/sheet_editor_run.h"
#include "sheet/editor/sheet_site_commands.h"
#include "sheet/engine/sheet_images.h"
#include "summary/company_info.h"
#include "summary/engine_db.h"
#include "summary/formula_tables.h"
#include "summary/formula_values.h"

namespace sheet_editor {

// The site area is kept by the registry and lent under its interface, so others can find it
// without knowing the concrete type.
void Register(editor::Plugins& plugins) {
    plugins.Keep<SheetEditorRun>();
    plugins.Lend<editor::SiteArea>(&plugins.Keep<SheetSiteArea>());
}

// The callbacks hold references to plugins, app and plan, so all three must outlive the returned
// services.
SheetServices SheetServicesOf(editor::Plugins& plugins, model::App& app, model::Plan& plan,
                              platform::Prompt& prompt) {
    sheet::FigureSource* figures = plugins.Lent<sheet::FigureSource>();
    // The services need a reference, so an empty source stands in when none is lent.
    if (figures == nullptr) figures = &plugins.Keep<sheet::NoFigureSource>();
    summary::EngineDatabase* engine = plugins.Lent<summary::EngineDatabase>();
    sheet::CompanyInfoFunction company([engine, &plan](int16_t field) -> platform::Result<std::string> {
        if (engine == nullptr) return platform::Error{"company information: no engine database"};
        return summary::GetCompanyInfo(engine->EngineDbPath, plan.BukkenData, field);
    });
    // Initialised by position: the order must follow the members of SheetServices.
    return SheetServices{
        plugins.Keep<print::PrintRun>(),
        plugins.Lent<print::PrinterAccess>(),
        prompt,
        *figures,
        std::move(company),
        sheet::FormulaTextSource(plugins.Lent<summary::FormulaTables>(),
                                 plugins.Lent<summary::FormulaValues>()),
        sheet::SheetRenderOptions{sheet::PictureFoldersOf(app)},
        plugins.Lent<print::SheetPrinter>(),
        [&plugins, &app, &plan] {
            print::CalcZumenExtents(plan, plugins.PlanPainters(app),
                                    plugins.Keep<print::PrintRun>().FigureSettings);
        },
        &app.settings,
        nullptr,
        &plugins.Keep<print::OutputModel>(),
        [&plugins, &app, &plan] { print::CalcRitumenExtentsOf(plugins, plan, &app); },
    };
}

}  // namespace sheet_editor
