#pragma once
// The common start of a command that enters a state. A command function then docks and shows its
// palette where it has one, and redraws:
//
//     void CmdSomething(Editor& e) {
//         EnterState(e, {EditorState::StateSomething, "kSomething"});
//         e.windows.Dock(SideWindow::SomethingForm);
//         e.windows.Palette(SideWindow::SomethingForm).Show();
//         DrawZumen(e);
//     }
#include <string_view>

#include "editor/editor.h"

namespace editor {

// What the next redraw starts from.
enum class RedrawBackground {
    Grid,   // the background colour, the underlay picture and the grid
    White,  // plain white (the auxiliary-line commands)
    Keep,   // as the previous command left it
};

struct StateEntry {
    EditorState state;
    // The toolbar key whose palette ribbon and toggle stay pressed; "" for commands reached only from
    // inside their palette, which leave the ribbons alone.
    std::string_view resetKey = {};
    RedrawBackground background = RedrawBackground::Grid;
};

// Releases the other ribbons, leaves the running command and makes entry.state current.
void EnterState(Editor& e, const StateEntry& entry);

}  // namespace editor
