#pragma once
// The command the editor is in (EditorState) and the sub-step within it (EditStep).
#include <cstdint>

namespace editor {

// Every tool enters its command through a command function, which leaves the running command first
// (CancelCommand). The values are those the plan window has always used; the gaps are reserved and no
// behaviour belongs to them.
enum class EditorState : int16_t {
    StateSelect = 0,  // pick elements, drag the selection, popup menus
    StateRoomBox = 1,
    StateRoomPolygon = 2,
    StateRoomSelect = 4,
    StateTateguInput = 5,
    StateYaneOutlineBox = 6,
    StateYaneOutlinePolygon = 7,
    StateKabeAttr = 8,  // pick walls for a change of wall finish
    StateYaneSelect = 10,
    StateTateguSelect = 11,
    StateDouma = 14,
    StateKeraba = 15,  // pick an eaves edge to make it a gable edge
    StateKabeInput = 16,
    StateBihinInput = 17,
    StateBihinSelect = 18,  // named by the fixture popup and setter; no command enters it
    StateKabeSelect = 20,
    StateRoomDivide = 21,
    StateEntotu = 23,
    StateRoofWindow = 24,
    StateGridBase = 26,  // the grid-origin mode saves and restores the state around itself
    StateNokiBox = 28,
    StateNokiPolygon = 29,
    StateHasira = 30,
    StateGaikouInput = 32,
    StateGaikouSelect = 33,
    StatePointMove = 34,
    StateHojyoSelect = 35,
    StateHojyoInput = 36,
    StateHojyoOffset = 37,
    StateYaneBox = 38,
    StateYanePolygon = 39,
    StateGaikouBox = 45,
    StateGaikouPolygon = 46,
    StateHoui = 48,
    StateSymbol = 49,
    StateRoomArc = 53,
    StateText = 59,
    StateOperation = 61,  // input delegated to CurOperation
};

// The sub-step in CurStep. Its meaning depends on the state; CancelCommand sets it to StepIdle. In the
// point-input states (rectangles, polygons, lines) CurStep instead counts the points entered, so it is
// kept as an integer and these names are compared with it.
enum EditStep : int16_t {
    StepIdle = 0,
    // The select family.
    StepRectSelect = 1,    // rubber-band selection rectangle
    StepTateguModify = 2,  // a fitting is being modified
    StepBihinChange = 3,   // a fixture is being changed
    StepDragMove = 5,      // the selection is being dragged
    StepMirrorAxis1 = 6,   // the two axis points of a mirror copy
    StepMirrorAxis2 = 7,
};

inline constexpr int16_t Value(EditorState s) {
    return static_cast<int16_t>(s);
}

// The canvas handlers forward to the delegated input for every value from StateOperation up.
inline constexpr bool IsDelegated(EditorState s) {
    return Value(s) >= Value(EditorState::StateOperation);
}

}  // namespace editor
