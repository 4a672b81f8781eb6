#pragma once
// The pointer's movement and release over the drawing box. A movement snaps, keeps the rubber figure
// of the state on the pointer with its size read-outs, reddens a reference dimension under the
// pointer and frames the form object there; it returns at once when the snapped point has not
// changed. A release ends only the move of the selection.
#include <string>

#include "sheet/editor/sheet_pointer.h"
#include "sheet/editor/sheet_pointer_window.h"

namespace sheet_editor {

// The event's point is snapped in place. event.button is the button held, None for a bare move.
void Picture1_MouseMove(SheetPointerWindow& pw, SheetPointerEvent& event);
void Picture1_MouseUp(SheetPointerWindow& pw, SheetPointerEvent& event);

// A length in sheet units at the drawing scale as the labels show it: at full size millimetres
// ("#0.0#" for a line, "#0.0" for a box side) + "mm", else metres "#0.00" + "m".
enum class SizeLabel { Line, Box };
std::string SizeCaption(double sheetUnits, float sheetScale, SizeLabel kind);

}  // namespace sheet_editor
