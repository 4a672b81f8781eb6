/*
 * Passes the registry through each subsystem in turn, so that its palettes, dialogs and services
 * can be found there later. Nothing here needs an editor yet: the subsystems that act on one
 * receive a function to ask for it when needed.
 */
#include "shell/forms/subsystem_forms.h"

#include "design_summary/forms/design_summary_forms.h"
#include "editor/editor.h"
#include "elements/annotations/forms/hojyo_form_window.h"
#include "elements/annotations/forms/in_place_text.h"
#include "elements/annotations/forms/line_select_form_palette.h"
#include "elements/annotations/forms/text_select_form_window.h"
#include "elements/fittings/forms/tategu_palette_window.h"
#include "elements/fittings/forms/tategu_set_menu.h"
#include "elements/placed_parts/forms/bihin_palette_window.h"
#include "elements/placed_parts/forms/gaikou_palette_window.h"
#include "elements/placed_parts/forms/texture_select_form.h"
#include "elements/roofs/forms/yane_palette_window.h"
#include "elements/rooms/forms/rooms_forms_plugin.h"
#include "elements/stairs/forms/stairs_forms.h"
#include "elements/walls/forms/wall_palettes.h"
#include "lisp/forms/lisp_forms_plugin.h"
#include "print/forms/print_forms_plugin.h"
#include "sheet/editor/forms/sheet_editor_forms_plugin.h"
#include "threed/scene_assembly/forms/texture_setting_command.h"
#include "underlay/forms/underlay_forms.h"

namespace shell {

// The two functions are taken by value, so they can be copied to several subsystems and moved into
// the last one that needs them.
void RegisterSubsystemForms(editor::Plugins& plugins, platform::PaletteDock* dock,
                            std::function<editor::Editor*()> editorOf, QWidget* owner,
                            std::function<model::Point()> canvasScreenPos) {
    rooms::RegisterForms(plugins, dock, owner);
    fittings::RegisterPalette(plugins, dock);
    fittings::RegisterTateguSetDlg(plugins, owner);
    walls::RegisterPalettes(plugins, dock, editorOf);
    // The only user of canvasScreenPos, hence the move; another subsystem needing it would have to
    // be given a copy before this call.
    roofs::RegisterYaneForms(plugins, editorOf, owner, std::move(canvasScreenPos));
    annotations::RegisterHojyoForm(plugins, editorOf, owner);
    annotations::RegisterTextSelectForm(plugins, dock, editorOf, owner);
    annotations::RegisterInPlaceText(plugins);
    fixtures::RegisterBihinForms(plugins, dock, editorOf);
    fixtures::RegisterGaikouForms(plugins, dock, editorOf);
    // The room dialogs and the 3-D texture dialogs choose in the texture browser.
    const auto chooseTexture = [editorOf](QWidget* parent, const std::string& initial) {
        // Asked each time a texture is chosen, not at registration. While there is no editor the
        // answer is nullopt, the same type ChooseTexture's result converts to.
        editor::Editor* e = editorOf();
        return e != nullptr ? fixtures::ChooseTexture(parent, e->app, initial) : std::nullopt;
    };
    // Each browser slot stores its own copy of the function, which in turn holds a copy of
    // editorOf, so both go on working after this call returns.
    plugins.Keep<rooms::RoomTextureBrowser>().choose = chooseTexture;
    plugins.Keep<threed::ThreedTextureBrowser>().choose = chooseTexture;
    threed::RegisterTextureSettingForms(plugins);
    annotations::RegisterLineSelectForm(plugins, dock, editorOf);
    underlay::RegisterForms(plugins, editorOf, owner);
    // editorOf is moved away here, so a registration that takes it must stand above this line.
    stairs::RegisterStairsForms(plugins, dock, std::move(editorOf));
    print::RegisterPrinter(plugins);
    sheet_editor::RegisterForms(plugins, owner);
    design_summary::RegisterForms(plugins, owner);
    lisp::RegisterForms(plugins);
}

}  // namespace shell
