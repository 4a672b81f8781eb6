/*
 * Sends each request for a side window to the palette registered in plugins_, and to others_ when
 * there is none.
 */
#include "shell/forms/plan_palettes.h"

namespace shell {

void PlanSideWindows::Dock(editor::SideWindow window) {
    if (const editor::SidePaletteRow* row = plugins_.FindSidePalette(window)) {
        // The dock function is optional; a registered palette without one is left undocked.
        if (row->dock) row->dock();
    } else {
        others_.Dock(window);
    }
}

editor::SidePalette& PlanSideWindows::Palette(editor::SideWindow window) {
    if (const editor::SidePaletteRow* row = plugins_.FindSidePalette(window)) return *row->palette;
    return others_.Palette(window);
}

}  // namespace shell
