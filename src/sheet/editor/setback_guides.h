#pragma once
// The setback guides of a site plan: one caption label per site edge, halfway between the edge and its
// setback line, showing the setback distance; a click in the select state opens the number box over
// the label, and every accepted change rewrites the setback lines. Also the anchor handles and the
// rotation-handle operation of the select tool.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "model/point.h"
#include "model/sheet_indices.h"
#include "sheet/editor/setback_guide_hooks.h"
#include "sheet/editor/sheet_pointer_window.h"

namespace sheet_editor {

// Distances from this many millimetres up are refused.
inline constexpr int32_t kGuideRefused = 5001;

// The guides' side of one sheet window; the labels themselves are the overlay's GuideLabel pool.
// The guide under the number box is the window state's EditedGuide.
struct SetbackGuides {
    // The centre of each guide in sheet units, by guide number; two points after a clear.
    std::vector<model::Point> GuidePos = std::vector<model::Point>(2);
    // Labels loaded (GuideLabel(0) .. GuidePoolSize - 1).
    int16_t GuidePoolSize = 1;
    // The site group the guides show, as the last InitOffsetEdit found it; -1 none.
    model::SheetEntryIndex OffsetSiteEntry = model::kNoSheetEntry;
    // The edit of the open guide has taken its undo point.
    bool undoTaken = false;
    SetbackGuideHooks hooks;
    // A caption's label size in sheet units at the current zoom; none: nothing.
    std::function<model::Point(const std::string& caption)> labelSize;
};

void InitOffsetEdit(SheetPointerWindow& pw, SetbackGuides& g);
void ClearAllGuide(SheetPointerWindow& pw, SetbackGuides& g);
void MakeGuide(SheetPointerWindow& pw, SetbackGuides& g, int32_t x, int32_t y, const std::string& caption);
void RePosGuide(SheetPointerWindow& pw, SetbackGuides& g, int16_t i);
void MoveAllGuide(SheetPointerWindow& pw, SetbackGuides& g, int32_t dx, int32_t dy);
// Handles on the corners of the selected group of attribute 5, tagged "An"; the shown ones go first.
void MakeAnchorHandle(SheetPointerWindow& pw);

// "後退距離設定": the guides off when the item is checked, else built; the check turned over.
void mnuKoutaiKyori_Click(SheetPointerWindow& pw, SetbackGuides& g);
// A click on guide label index; only in the select state.
void GuideLabel_Click(SheetPointerWindow& pw, SetbackGuides& g, int16_t index);

// The guide's half of the number box: a changed text (no number counts as 0). Below 5001 it becomes
// the caption, the setback lines follow (one undo point per opening) and the sheet is redrawn, and
// the result is empty; from 5001 up the result is the caption to put back (the caller beeps).
std::optional<std::string> GuideEditChanged(SheetPointerWindow& pw, SetbackGuides& g,
                                            const std::string& text);
// The box lost the focus: the label shows again with its caption.
void GuideEditEnded(SheetPointerWindow& pw, SetbackGuides& g);

}  // namespace sheet_editor
