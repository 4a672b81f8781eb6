/*
 * Turns a side window into its identifier as text, which PaletteAs uses as the message of its type
 * check.
 */
#include "editor/side_windows.h"

namespace editor {

std::string_view NameOf(SideWindow window) {
    switch (window) {
        case SideWindow::RoomSelectForm:
            return "RoomSelectForm";
        case SideWindow::TateguSelectForm:
            return "TateguSelectForm";
        case SideWindow::YaneSelectForm:
            return "YaneSelectForm";
        case SideWindow::KabeSelectForm:
            return "KabeSelectForm";
        case SideWindow::BihinSelectForm:
            return "BihinSelectForm";
        case SideWindow::GaikouSelectForm:
            return "GaikouSelectForm";
        case SideWindow::HojyoForm:
            return "HojyoForm";
        case SideWindow::TextSelectForm:
            return "TextSelectForm";
        case SideWindow::PatternSelectForm:
            return "PatternSelectForm";
        case SideWindow::LineSelectForm:
            return "LineSelectForm";
    }
    // Reached only by a value that is no enumerator, such as a cast integer. The switch has no
    // default case, so a compiler can warn when a new enumerator is not handled.
    return "";
}

}  // namespace editor
