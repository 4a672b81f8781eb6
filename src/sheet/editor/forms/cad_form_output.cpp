#include <string>

#include "sheet/editor/forms/cad_form.h"
#include "sheet/editor/sheet_editor_log.h"
#include "sheet/editor/sheet_output_model.h"

namespace sheet_editor {

void CADForm::Command2_Click() {
    const platform::Status built = sheet_editor::Command2_Click(*window_);
    if (!built) LogSheetEditorFailure("3D描画", built.error());
}

void CADForm::CadToBMP(int16_t layer, const std::string& fileName, float marginX, float marginY,
                       float magnify, int16_t paperMode) {
    const BitmapRequest request{
        model::SheetLayerIndex(layer), fileName, marginX, marginY, magnify, paperMode};
    const platform::Result<BitmapScale> written = sheet_editor::CadToBMP(*window_, request);
    if (!written) LogSheetEditorFailure("CadToBMP", written.error());
}

}  // namespace sheet_editor
