#pragma once
// The sheet window's pointer as its logic sees it: the states a press is read in, the buttons and
// keys of a pointer event (the window translates its own), and the pointer shapes.
#include <cstdint>

namespace sheet_editor {

// The pointer states, kept in SheetWindowState::pointer.PointerState; 5 to 8 and 10 are never entered.
enum SheetState : int16_t {
    SheetStateLineStart = 1,
    SheetStateLineEnd = 2,
    SheetStatePolyStart = 3,
    SheetStatePolyNext = 4,
    SheetStateText = 9,
    SheetStateTextEdit = 10,
    SheetStateSelect = 11,
    SheetStateLibPart = 12,
    SheetStateAreaZoom = 13,
    SheetStateBoxStart = 14,
    SheetStateBoxEnd = 15,
    SheetStateSiteStart = 16,
    SheetStateSiteBaseEnd = 17,
    SheetStateSiteApex = 18,
    SheetStateSiteLengths = 19,
    SheetStateTriangle = 20,
    SheetStateTriangleApex = 21,
    SheetStateTriangleLengths = 22,
    SheetStateSegmentStart = 23,
    SheetStateSegmentEnd = 24,
    SheetStateOperateObjects = 25,
};

// The steps of the select state (SheetWindowState::pointer.SelectStep).
enum SelectStepCode : int16_t {
    SelectIdle = 0,
    SelectWindowPending = 1,
    SelectMoving = 2,
    SelectAnchor = 3,
};

enum class SheetButton { None, Left, Right, Middle };

struct SheetModifiers {
    bool shift = false;
    bool ctrl = false;
    bool alt = false;
};

// A press, move or release over the drawing box, in sheet units.
struct SheetPointerEvent {
    SheetButton button = SheetButton::None;
    SheetModifiers keys;
    float x = 0;
    float y = 0;
};

enum class SheetPointerShape { Kept, Arrow, Cross, IBeam, SizeAll };

}  // namespace sheet_editor
