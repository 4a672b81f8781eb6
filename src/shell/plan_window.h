#pragma once
// The plan window's own state beside the editor: the current plan path, the display switches that the
// Display menu stores, the clock of the backup test, and what it reaches: the run, the editor, its
// widgets and the room palette. The plan window's commands are free functions over it, a file pair per
// subject in this folder; the window's forms implement PlanWindowView and call them.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "editor/editor.h"
#include "editor/room_services.h"
#include "shell/editor_run.h"
#include "shell/plan_window_view.h"

namespace shell {

// Seconds since local midnight; tests set the hour.
using TimeOfDay = std::function<float()>;

// The room palette's modes, lent by the rooms' palette; a stand-in while none is.
using RoomPaletteModes = editor::RoomPaletteModes;

struct PlanWindow {
    PlanWindow(EditorRun& run, editor::Editor& editor, PlanWindowView& view, RoomPaletteModes& roomPalette,
               TimeOfDay clock);
    PlanWindow(const PlanWindow&) = delete;
    PlanWindow& operator=(const PlanWindow&) = delete;

    EditorRun& run;
    editor::Editor& editor;
    PlanWindowView& view;
    RoomPaletteModes& roomPalette;
    TimeOfDay clock;

    // The current plan path, which the file choosers start from; "" for a plan never saved.
    std::string planPath;
    // Plan dimensions and fitting labels drawn; stored by the Display menu as "-1" or "0".
    bool gDispSunpouFlag = false;
    bool gDispTateguKosyouFlag = false;
    // The underlay picture of the floor drawn under the plan; not stored.
    bool ShitaeDispFlag = false;
    // -1 tells the next redraw that what is displayed changed.
    int16_t gDispChangeFlag = 0;
    // The fixture kind chosen for input, -1 none.
    int16_t ChosenBihinKind = -1;
    // The sheet-name label drawn opaque, -1 none.
    int16_t HighlightedSheetLabel = -1;
    // A subsystem's command closed the window (the lumber take-off's hand-over): the dispatch that ran
    // it ends at once.
    bool windowClosed = false;
};

// The editor's redraw, for the commands here.
inline void DrawZumen(PlanWindow& w) {
    editor::DrawZumen(w.editor);
}

}  // namespace shell
