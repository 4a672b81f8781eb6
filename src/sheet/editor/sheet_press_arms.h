#pragma once
// The rows by which the sheet's press finds what a pointer state does. Each tool file keeps the rows
// of its states in a table of its own and hands it out here; a state no row serves takes a press as
// the cursor only.
#include <cstdint>
#include <span>

#include "sheet/editor/sheet_pointer.h"
#include "sheet/editor/sheet_pointer_window.h"

namespace sheet_editor {

// What is left to the press once its arm ran.
enum class AfterPress { Cursor, NoCursor };

struct SheetPressArm {
    int16_t state;
    // The event's point is already snapped.
    AfterPress (*press)(SheetPointerWindow& pw, const SheetPointerEvent& event);
};

// The tables of the tool files.
std::span<const SheetPressArm> SheetSelectPresses();

}  // namespace sheet_editor
