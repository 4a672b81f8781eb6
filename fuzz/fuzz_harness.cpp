/*
 * Turns the name of a fuzz target into the function that runs one input for it. Names are compared
 * whole and case counts, so a path or a suffix finds nothing. A caller must test for null before
 * calling the result, and a new harness needs a line here to be found.
 */
#include "fuzz_harness.h"

namespace fuzz_harness {

Harness HarnessOf(std::string_view target) {
    if (target == "plan_reader_fuzz") return PlanReader;
    if (target == "sheet_block_fuzz") return SheetBlock;
    if (target == "sheet_file_fuzz") return SheetFile;
    if (target == "ini_file_fuzz") return IniFile;
    if (target == "sheet_rows_fuzz") return SheetRows;
    if (target == "grid_types_fuzz") return GridTypes;
    if (target == "label_font_fuzz") return LabelFont;
    if (target == "plan_editor_fuzz") return PlanEditor;
    if (target == "plan_redraw_fuzz") return PlanRedraw;
    if (target == "auto_roof_fuzz") return AutoRoof;
    if (target == "jxre_file_fuzz") return JxreFile;
    if (target == "part_files_fuzz") return PartFiles;
    if (target == "lisp_reader_fuzz") return LispReader;
    if (target == "lisp_eval_fuzz") return LispEval;
    if (target == "plan_emf_fuzz") return PlanEmf;
    return nullptr;
}

}  // namespace fuzz_harness
