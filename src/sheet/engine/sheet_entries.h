#pragma once
// Reading and writing single entries of the current layer. Entry i must lie within the element list
// (a broken check otherwise); the entry's state is not checked except where said.
#include <cstdint>

#include "model/sheet_indices.h"
#include "model/sheet_store.h"
#include "sheet/engine/sheet_options.h"

namespace sheet {

struct SheetElementInfo {
    int16_t OpCode = 0;
    int32_t EntityIndex = 0;
    int16_t OpFlags = 0;
    int16_t AttrCode = 0;
};

const model::SheetOp& SheetEntryAt(const model::SheetStore& store, model::SheetEntryIndex i);
model::SheetOp& SheetEntryAt(model::SheetStore& store, model::SheetEntryIndex i);

// Returns the entry's AttrCode and fills the other fields of info.
int16_t GetSheetElement(const model::SheetStore& store, model::SheetEntryIndex i, SheetElementInfo& info);
// True when the entry is live, not a reference and selected.
bool GetSheetElementInfo(const model::SheetStore& store, model::SheetEntryIndex i, SheetElementInfo& info);
int16_t GetSheetElementAttr(const model::SheetStore& store, model::SheetEntryIndex i);
void SetSheetElementAttr(model::SheetStore& store, model::SheetEntryIndex i, int16_t attr);
int32_t GetSheetElementIndex(const model::SheetStore& store, model::SheetEntryIndex i);
int16_t GetSheetElementFlags(const model::SheetStore& store, model::SheetEntryIndex i);
void SetSheetElementLocked(model::SheetStore& store, model::SheetEntryIndex i, OnOff on);
bool IsSheetElementLocked(const model::SheetStore& store, model::SheetEntryIndex i);
bool IsSheetElementSelected(const model::SheetStore& store, model::SheetEntryIndex i);

}  // namespace sheet
