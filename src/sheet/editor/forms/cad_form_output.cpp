/*
 * Runs the sheet_editor command of the same name on the window and logs its error on failure.
 */
#include "sheet/editor/forms/cad_form.h"
#include "sheet/editor/sheet_editor_log.h"
#include "sheet/editor/sheet_output_model.h"

namespace sheet_editor {

void CADForm::Command2_Click() {
    const platform::Status built = sheet_editor::Command2_Click(*window_);
    if (!built) LogSheetEditorFailure("3D描画", built.error());
}

}  // namespace sheet_editor
