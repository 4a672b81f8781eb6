#include "shell/forms/subsystem_forms.h"

#include "annotations/forms/line_select_form_palette.h"
#include "elements/fittings/forms/tategu_palette_window.h"
#include "elements/fittings/forms/tategu_set_menu.h"
#include "elements/roofs/forms/yane_palette_window.h"
#include "elements/rooms/forms/rooms_forms_plugin.h"
#include "elements/stairs/forms/stairs_forms.h"
#include "elements/walls/forms/wall_palettes.h"

namespace shell {

void RegisterSubsystemForms(editor::Plugins& plugins, platform::PaletteDock* dock,
                            std::function<editor::Editor*()> editorOf, QWidget* owner) {
    rooms::RegisterForms(plugins, dock, owner);
    fittings::RegisterPalette(plugins, dock);
    fittings::RegisterTateguSetDlg(plugins, owner);
    walls::RegisterPalettes(plugins, dock, editorOf);
    roofs::RegisterYaneForms(plugins, editorOf, owner);
    annotations::RegisterLineSelectForm(plugins, dock, editorOf);
    stairs::RegisterStairsForms(plugins, dock, std::move(editorOf));
}

}  // namespace shell
