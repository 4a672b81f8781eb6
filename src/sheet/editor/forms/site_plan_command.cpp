/*
 * Opens the sheet window in site plan mode from the plan editor and finds it again later. The
 * registry's SitePlanWindow entry holds the form between calls, and the hooks lead back into the
 * editor, which must outlive their use.
 */
#include "sheet/editor/forms/site_plan_command.h"

#include <string_view>

#include "editor/editor.h"
#include "editor/input/shape_completion.h"
#include "sheet/editor/forms/cad_form.h"
#include "sheet/editor/forms/sheet_editor_forms_plugin.h"
#include "sheet/editor/sheet_editor_log.h"
#include "sheet/editor/sheet_modes.h"
#include "sheet/editor/sheet_window_state.h"

namespace sheet_editor {
namespace {

// The plan window's 全体表示.
constexpr std::string_view kMnuDispFit = "mnuDispFit";

}  // namespace

void SikichiEdit(editor::Editor& e) {
    SitePlanWindow& place = e.plugins->Keep<SitePlanWindow>();
    if (place.form == nullptr) {
        std::unique_ptr<CADForm> made = MakeCADForm(*e.plugins, e.app, e.plan);
        place.form = made.get();
        // A parent deletes its children, so the unique_ptr must let go of a form that has one, or
        // it would be deleted twice.
        if (made->parent() == nullptr)
            place.owned = std::move(made);
        else
            static_cast<void>(made.release());
    }
    CADForm& form = *place.form;
    // Set on each call, so a reused form works with the editor of the latest call.
    form.Pointer().dialogs = e.dialogs;
    form.Window().services.rows = &e.rows;
    form.hooks.planUndoPoint = [&e] { e.view.UndoPoint(); };
    form.hooks.gaikouType = [&e] { return editor::GaikouAreaType(e); };
    // Closed, the site plan leaves the plan window fitted to the plan (the transfer may have grown it)
    // and redrawn.
    form.hooks.onUnload = [&e](int16_t mode) {
        if (mode == kModeShikichi) e.view.ClickMenuItem(kMnuDispFit);
        editor::DrawZumen(e);
    };
    if (platform::Status s = ChangeFormStyle(form.Window(), kModeShikichi); !s) {
        LogSheetEditorFailure("site plan", s.error());
        return;
    }
    form.show();
    form.raise();
    form.activateWindow();
}

// Null without a registry entry, and also after the form is destroyed, since the QPointer clears
// itself.
CADForm* SitePlanForm(editor::Plugins& plugins) {
    SitePlanWindow* place = plugins.Lent<SitePlanWindow>();
    return place == nullptr ? nullptr : place->form.data();
}

}  // namespace sheet_editor
