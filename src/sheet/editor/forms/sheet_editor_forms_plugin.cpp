#include "sheet/editor/forms/sheet_editor_forms_plugin.h"

#include <string>

#include "sheet/editor/forms/plan_print_command.h"
#include "sheet/editor/forms/site_plan_command.h"

namespace sheet_editor {

void RegisterForms(editor::Plugins& plugins, QWidget* owner) {
    plugins.Keep<SheetForms>().owner = owner;
    plugins.AddCommand(std::string(kPlanPrintKey), PlanPrint);
    plugins.AddCommand(std::string(kSikichiEditKey), SikichiEdit);
}

std::unique_ptr<CADForm> MakeCADForm(editor::Plugins& plugins, model::App& app, model::Plan& plan) {
    auto form = std::make_unique<CADForm>(plugins, app, plan, plugins.Keep<SheetForms>().owner);
    // A top-level window of its own over the owner.
    form->setWindowFlag(Qt::Window, true);
    return form;
}

}  // namespace sheet_editor
