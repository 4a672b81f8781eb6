/*
 * Acts on the areas in the current layer's selection by changing fields packed into their
 * attribute, then redraws. ChangeScale rewrites the scale code of the first selected area and
 * resizes its group to match, while SwitchFigureDisplay changes one display bit in the selected
 * plan figures. The old scale is known only from the attribute itself, so it has to be read before
 * the new code is written.
 */
#include "sheet/editor/sheet_figure_scale.h"

#include <cmath>

#include "editor/command_keys.h"
#include "platform/numbers.h"
#include "sheet/editor/command_keys.h"
#include "sheet/editor/sheet_heimen_fig.h"
#include "sheet/editor/sheet_redraw.h"
#include "sheet/engine/sheet_entries.h"
#include "sheet/engine/sheet_groups.h"
#include "sheet/engine/sheet_layers.h"
#include "sheet/engine/sheet_selection.h"
#include "sheet/engine/sheet_transform.h"

namespace sheet_editor {

const ScaleItem kScaleItems[6] = {{keys::kMnuChange50, -1}, {keys::kMnuChange75, 4},
                                  {keys::kMnuChange100, 0}, {keys::kMnuChange150, 1},
                                  {keys::kMnuChange200, 2}, {keys::kMnuChange250, 3}};

const DisplayItem kDisplayItems[4] = {{editor::keys::kMnuDispSunpou, kFigDispSunpou},
                                      {keys::kMnuDispToorisin, kFigDispToorisin},
                                      {keys::kMnuDispGaikou, kFigDispGaikou},
                                      {keys::kMnuDispHasira, kFigDispHasira}};

namespace {

// An attribute holds the kind in bits 0 to 4 and the scale code in bits 5 to 8, so 0x85 is kind 5
// with code 4, 1/75.
constexpr int16_t kFigKindMask = 0x1F;
constexpr int16_t kFigScaleBits = 0x1E0;
constexpr int16_t kFigPers = 17;

// The scale of a code (-1 or 15 for 1/50); the codes that name none read as 1/100.
float ScaleOfCode(int16_t code) {
    switch (code) {
        case -1:
        case 15:
            return 1.0f / 50;
        case 1:
            return 1.0f / 150;
        case 2:
            return 1.0f / 200;
        case 3:
            return 1.0f / 250;
        case 4:
            return 1.0f / 75;
        default:
            return 1.0f / 100;
    }
}

// Plan kinds are three consecutive values starting at kFigHeimen.
bool IsPlanFigure(int16_t code) {
    const int16_t kind = code & kFigKindMask;
    return kind >= kFigHeimen && kind <= kFigHeimen + 2;
}

void RedrawFigures(SheetWindow& w) {
    RedrawOrLog(w, "figure redraw");
}

model::SheetEntryIndex FirstSelectedArea(const model::SheetStore& store) {
    if (!store.LayerTable.Holds(store.CurSheetLayer)) return model::kNoSheetEntry;
    model::SheetEntryIndex start = sheet::GetFirstSheetSelection(store);
    if (start == model::kNoSheetEntry) return model::kNoSheetEntry;
    return sheet::FindNextSelectedOp(store, model::SheetOpArea, start);
}

}  // namespace

void ChangeScale(SheetWindow& w, int16_t scaleCode) {
    model::SheetStore& store = w.plan.sheet;
    const model::SheetEntryIndex area = FirstSelectedArea(store);
    if (area == model::kNoSheetEntry) return RedrawFigures(w);
    const int16_t code = sheet::GetSheetElementAttr(store, area);
    if ((code & kFigKindMask) == kFigPers) return;
    // The four bits hold the code unsigned: -1 is stored as 15, which ScaleOfCode also takes as
    // 1/50.
    const float oldScale = ScaleOfCode(static_cast<int16_t>((code >> 5) & 0xF));
    const float newScale = ScaleOfCode(scaleCode);
    const model::SheetArea& frame =
        store.SheetAreas.Records.at(static_cast<size_t>(sheet::GetSheetElementIndex(store, area)));
    // Added as doubles so that large coordinates cannot overflow, and taken before the scaling
    // below moves the frame.
    const int32_t cx = static_cast<int32_t>(platform::RoundHalfEven((double(frame.X1) + frame.X2) / 2));
    const int32_t cy = static_cast<int32_t>(platform::RoundHalfEven((double(frame.Y1) + frame.Y2) / 2));
    sheet::SetSheetElementAttr(store, area,
                               static_cast<int16_t>(((scaleCode & 0xF) << 5) | (code & ~kFigScaleBits)));
    if (sheet::IsSheetGroupEntry(store, area)) {
        // From 1/100 to 1/50 the factor is 0.02 / 0.01 = 2, so the group doubles in size while its
        // centre stays put.
        const float factor = newScale / oldScale;
        sheet::ScaleSheetGroup(store, area, cx, cy, factor, factor);
    }
    // The group's extent has changed, so its handles are made again before the redraw.
    w.view.AllHandleClear();
    w.view.MakePickHandle();
    RedrawFigures(w);
}

void SwitchFigureDisplay(SheetWindow& w, std::string_view itemKey, int16_t bit) {
    model::SheetStore& store = w.plan.sheet;
    if (!store.LayerTable.Holds(store.CurSheetLayer)) return RedrawFigures(w);
    model::SheetEntryIndex start = sheet::GetFirstSheetSelection(store);
    if (start == model::kNoSheetEntry) return RedrawFigures(w);
    // The new state comes from the menu item and not from the figures, so a mixed selection ends
    // up alike.
    const bool checked = !w.view.MenuChecked(itemKey);
    w.view.SetMenuChecked(itemKey, checked);
    for (;;) {
        // start carries the search position from call to call, so continue goes on to the next
        // area.
        const model::SheetEntryIndex area = sheet::FindNextSelectedOp(store, model::SheetOpArea, start);
        if (area == model::kNoSheetEntry) break;
        const int16_t code = sheet::GetSheetElementAttr(store, area);
        if (!IsPlanFigure(code)) continue;
        const int16_t changed = checked ? static_cast<int16_t>(code | bit | kFigDispSwitches)
                                        : static_cast<int16_t>((code & ~bit) | kFigDispSwitches);
        sheet::SetSheetElementAttr(store, area, changed);
    }
    RedrawFigures(w);
}

}  // namespace sheet_editor
