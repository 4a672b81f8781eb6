#pragma once
// "建具属性" of the Option menu as the registry's named step "TateguZokusei": the fitting attribute
// dialog, modal; when it committed and the label choice changed, every fitting of the three floors is
// labelled again and the plan redrawn.
#include <QWidget>
#include <string_view>

#include "editor/plugins.h"
#include "elements/fittings/forms/tategu_set_dlg.h"

namespace fittings {

inline constexpr std::string_view kTateguZokusei = "TateguZokusei";

// The four steps, on a dialog made by the caller's maker.
void mnuTateguProp_Click(editor::Editor& e, const std::function<std::unique_ptr<TateguSetDlg>()>& makeDialog);

// owner: the plan window, which owns the dialog.
void RegisterTateguSetDlg(editor::Plugins& plugins, QWidget* owner);

}  // namespace fittings
