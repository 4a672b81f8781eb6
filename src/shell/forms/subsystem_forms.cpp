#include "shell/forms/subsystem_forms.h"

#include "elements/fittings/forms/tategu_palette_window.h"
#include "elements/walls/forms/wall_palettes.h"

namespace shell {

void RegisterSubsystemForms(editor::Plugins& plugins, platform::PaletteDock* dock,
                            std::function<editor::Editor*()> editorOf) {
    fittings::RegisterPalette(plugins, dock, editorOf());
    walls::RegisterPalettes(plugins, dock, std::move(editorOf));
}

}  // namespace shell
