#pragma once
// One sheet window's logic: the plan whose sheets it shows, its state, its view and what it draws
// with (the printer's paper, the live figures, the title-block fields and formulas). The commands,
// the redraw and the view operations are free functions over it.
#include <functional>

#include "model/pen_stack.h"
#include "model/plan.h"
#include "model/sheet_row_store.h"
#include "platform/prompt.h"
#include "platform/settings_store.h"
#include "print/output_model.h"
#include "print/print_run.h"
#include "print/printer_access.h"
#include "print/sheet_printer.h"
#include "sheet/documents/sheet_formula_source.h"
#include "sheet/editor/sheet_editor_run.h"
#include "sheet/editor/sheet_view.h"
#include "sheet/editor/sheet_window_state.h"
#include "sheet/engine/sheet_company_info.h"
#include "sheet/engine/sheet_figure_frames.h"
#include "sheet/engine/sheet_page_render.h"

namespace sheet_editor {

struct SheetServices {
    print::PrintRun& print;
    // None: the program has no printer, which reads as one that cannot be reached.
    print::PrinterAccess* printer;
    platform::Prompt& prompt;
    sheet::FigureSource& figures;
    sheet::CompanyInfoFunction company;
    sheet::FormulaTextSource formulas;
    // The page renderer's switches; the redraw sets the input-field switch and the debug switch.
    sheet::SheetRenderOptions options;
    // The printer's dialogs and print jobs; none: nothing can be printed.
    print::SheetPrinter* sheetPrinter = nullptr;
    // Fresh floor extents and floor mask in the figure settings; none: they stay as they are.
    std::function<void()> calcZumenExtents = nullptr;
    // The per-user settings store; none: every value reads as its default.
    platform::SettingsStore* settings = nullptr;
    // The plan's sheet rows, for the outline the perimeter figure rebuilds (sheet_site_commands.cpp);
    // none: the rebuild keeps no rows.
    model::SheetRowStore* rows = nullptr;
    // The builders of the 3-D model for output; none: nothing is registered or built.
    print::OutputModel* output = nullptr;
    // Fresh elevation extents from the current scene; none: they stay as they are.
    std::function<void()> calcRitumenExtents = nullptr;
};

struct SheetWindow {
    model::Plan& plan;
    SheetWindowState& state;
    SheetView& view;
    SheetEditorRun& run;
    SheetServices services;
    model::PenStack pens;
    // The drawing-tool bar's select button pressed and its click run; none: the select state entered
    // as that click enters it.
    std::function<platform::Status()> selectTool = nullptr;
};

}  // namespace sheet_editor
