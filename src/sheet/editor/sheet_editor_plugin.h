#pragma once
// The sheet window's entry point: its run state in the registry, and what a window draws with,
// taken from what the program lends the registry (the printer, printing's run and figures, the
// engine database, the formula tables and the open plan's values).
#include "editor/plugins.h"
#include "model/app.h"
#include "model/plan.h"
#include "sheet/editor/sheet_window.h"

namespace sheet_editor {

void Register(editor::Plugins& plugins);

// Asked when a window opens: the services lent by then. The title-block fields come from the
// company row of the lent engine database (an error without one) and the plan's property texts.
// The window's boxes and choosers go through prompt.
SheetServices SheetServicesOf(editor::Plugins& plugins, model::App& app, model::Plan& plan,
                              platform::Prompt& prompt);

}  // namespace sheet_editor
