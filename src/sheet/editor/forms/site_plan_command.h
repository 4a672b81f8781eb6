#pragma once
// The plan window's 敷地図編集: the sheet window on the site plan (book "敷地図"), shown without
// waiting. One window serves the run; a second call shows it again.
#include <QPointer>
#include <memory>
#include <string_view>

#include "editor/editor.h"
#include "sheet/editor/forms/cad_form.h"

namespace sheet_editor {

inline constexpr std::string_view kSikichiEditKey = "mnuSikichiEdit_Click";

void SikichiEdit(editor::Editor& e);

// The window the command keeps in the registry; none before the first call. Over an owner the owner's
// children go with it; without one the registry keeps it.
struct SitePlanWindow {
    QPointer<CADForm> form;
    std::unique_ptr<CADForm> owned;
};
CADForm* SitePlanForm(editor::Plugins& plugins);

}  // namespace sheet_editor
