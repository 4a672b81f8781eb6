/*
 * Gives checked access to single entries of the current layer. The getters and setters go through
 * the two SheetEntryAt overloads, which find the layer from the store and stop on an index outside
 * its list. The flag functions then read or change single bits of OpFlags and leave the others
 * alone.
 */
#include "sheet/engine/sheet_entries.h"

#include <stdexcept>

#include "platform/check.h"
#include "sheet/engine/sheet_layers.h"

namespace sheet {

const model::SheetOp& SheetEntryAt(const model::SheetStore& store, model::SheetEntryIndex i) {
    const model::SheetLayer& l = SheetLayerAt(store, store.CurSheetLayer);
    // The sign is tested before slot() is used as an unsigned position. The limit is the length of
    // Ops, not the layer's Count, so entries beyond Count can still be reached.
    KEST_CHECK_MSG(i.value() >= 0 && i.slot() < l.Ops.size(), "no sheet entry " + std::to_string(i.value()));
    return l.Ops[i.slot()];
}

model::SheetOp& SheetEntryAt(model::SheetStore& store, model::SheetEntryIndex i) {
    model::SheetLayer& l = CurrentSheetLayer(store);
    KEST_CHECK_MSG(i.value() >= 0 && i.slot() < l.Ops.size(), "no sheet entry " + std::to_string(i.value()));
    return l.Ops[i.slot()];
}

int16_t GetSheetElement(const model::SheetStore& store, model::SheetEntryIndex i, SheetElementInfo& info) {
    const model::SheetOp& e = SheetEntryAt(store, i);
    info = {e.OpCode, e.EntityIndex, e.OpFlags, e.AttrCode};
    return e.AttrCode;
}

bool GetSheetElementInfo(const model::SheetStore& store, model::SheetEntryIndex i, SheetElementInfo& info) {
    const model::SheetOp& e = SheetEntryAt(store, i);
    // info is filled even when the result is false, so a caller must go by the return value.
    info = {e.OpCode, e.EntityIndex, e.OpFlags, e.AttrCode};
    return !e.IsDeleted() && (e.OpFlags & model::kSheetOpReference) == 0 &&
           (e.OpFlags & model::kSheetOpSelected) != 0;
}

int16_t GetSheetElementAttr(const model::SheetStore& store, model::SheetEntryIndex i) {
    return SheetEntryAt(store, i).AttrCode;
}

void SetSheetElementAttr(model::SheetStore& store, model::SheetEntryIndex i, int16_t attr) {
    SheetEntryAt(store, i).AttrCode = attr;
}

int32_t GetSheetElementIndex(const model::SheetStore& store, model::SheetEntryIndex i) {
    return SheetEntryAt(store, i).EntityIndex;
}

int16_t GetSheetElementFlags(const model::SheetStore& store, model::SheetEntryIndex i) {
    return SheetEntryAt(store, i).OpFlags;
}

void SetSheetElementLocked(model::SheetStore& store, model::SheetEntryIndex i, OnOff on) {
    model::SheetOp& e = SheetEntryAt(store, i);
    switch (on) {
        case OnOff::On:
            e.OpFlags |= model::kSheetOpLocked;
            break;
        case OnOff::Off:
            // The complement is computed as int, hence the cast back; all bits but the lock bit
            // stay as they were.
            e.OpFlags &= static_cast<int16_t>(~model::kSheetOpLocked);
            break;
    }
}

bool IsSheetElementLocked(const model::SheetStore& store, model::SheetEntryIndex i) {
    return (SheetEntryAt(store, i).OpFlags & model::kSheetOpLocked) != 0;
}

bool IsSheetElementSelected(const model::SheetStore& store, model::SheetEntryIndex i) {
    const model::SheetOp& e = SheetEntryAt(store, i);
    // References count as selected here, whereas GetSheetElementInfo turns them down.
    return !e.IsDeleted() && (e.OpFlags & model::kSheetOpSelected) != 0;
}

}  // namespace sheet
