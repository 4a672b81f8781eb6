#pragma once
// Form objects on the sheet: the presses of the form-object state (25), the insertion from the
// object bar, the focus frame Shape2 on the object under the pointer, and the click on a selectable
// text outside the print-form editor. Objects are placed and framed only; no click runs one.
#include <span>
#include <string_view>

#include "sheet/editor/sheet_press_arms.h"

namespace sheet_editor {

std::span<const SheetPressArm> SheetObjectPresses();

// A button of the object bar Toolbar6: an object of its kind at the view's visible top-left corner.
void InsertObject(SheetPointerWindow& pw, std::string_view kind);
// Shape2 dotted over the object of the entry, or hidden for -1 or an entry that is no object.
void SetObjFocus(SheetPointerWindow& pw, model::SheetEntryIndex entry);
// Redraws; it operates nothing.
void ClickObject(SheetPointerWindow& pw, float x, float y, bool editMode);
// The value dialog of the selectable text under the point; false in the print-form editor, where such
// a text is edited like any other, and when none is there.
bool CheckExClick(SheetPointerWindow& pw, float x, float y);
// The selected entry within 3 pixels of the point.
bool IsSelectedAtPoint(SheetPointerWindow& pw, float x, float y);
// "ｵﾌﾞｼﾞｪｸﾄ設定...": looks the first selected entry up and sets nothing.
void mnuSetObject(SheetPointerWindow& pw);

}  // namespace sheet_editor
