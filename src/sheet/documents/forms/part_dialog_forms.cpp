/*
 * Runs the part registration and part selection dialogs, each built afresh for one request.
 * Settings go in before exec blocks, and the results are read out before the form goes out of
 * scope, so no dialog outlives its call.
 */
#include "sheet/documents/forms/part_dialog_forms.h"

#include <utility>

#include "sheet/documents/forms/buhin_select_form.h"
#include "sheet/documents/forms/buhin_set_form.h"

namespace sheet {

PartDialogForms::PartDialogForms(QWidget* owner, model::SheetStore& store, platform::Prompt& prompt,
                                 PictureFolders pictures, PartLayerDrawer draw, bool debugMode)
    : owner_(owner),
      store_(store),
      prompt_(prompt),
      pictures_(std::move(pictures)),
      draw_(std::move(draw)),
      debugMode_(debugMode) {}

PartRegistered PartDialogForms::Register(const PartRegistration& request) {
    BuhinSetForm form(owner_, store_, pictures_.data, prompt_, draw_);
    form.SetLayer(request.layer);
    form.SetMode(request.mode);
    form.SetFileName(request.fileName);
    form.SavePath = request.savePath;
    form.exec();
    // The file name goes back whether or not the dialog was accepted, so the caller has to look at
    // the first value.
    return {form.OK(), form.GetFileName()};
}

std::optional<PartSelected> PartDialogForms::Select(int16_t mode) {
    BuhinSelectForm form(owner_, store_, pictures_.data, pictures_, draw_, debugMode_);
    form.SetMode(mode, "");
    form.exec();
    if (!form.OK()) return std::nullopt;
    return PartSelected{form.TakeLayer(), form.BaseID(), form.GetFileName()};
}

}  // namespace sheet
