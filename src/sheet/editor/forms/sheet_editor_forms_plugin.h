#pragma once
// The sheet window's forms in the registry: the owner the windows open over, and the opening of a
// window on the run's plan, for the commands that show it.
#include <QWidget>
#include <memory>

#include "editor/plugins.h"
#include "model/app.h"
#include "model/plan.h"
#include "sheet/editor/forms/cad_form.h"

namespace sheet_editor {

struct SheetForms {
    QWidget* owner = nullptr;
};

void RegisterForms(editor::Plugins& plugins, QWidget* owner);

// A window over the registered owner, not yet shown.
std::unique_ptr<CADForm> MakeCADForm(editor::Plugins& plugins, model::App& app, model::Plan& plan);

}  // namespace sheet_editor
