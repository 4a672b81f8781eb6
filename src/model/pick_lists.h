#pragma once
// Pick lists (one singly linked list per layer, through PickNext) that collect elements for batch
// operations, and the work marks of multi-step operations. No operation checks membership: callers pick
// each element once between two emptyings of a list.
#include <cstdint>

#include "platform/result.h"

namespace model {

struct Plan;
class SheetRowStore;

void AddToPickList(Plan& plan, int16_t index);
void PickGenerated(Plan& plan, int16_t layer);
void PickKind(Plan& plan, int16_t layer, int16_t kind);
void PickKindSubType(Plan& plan, int16_t layer, int16_t kind, int16_t subType);
void PickGeneratedKind(Plan& plan, int16_t layer, int16_t kind);
void PickGeneratedKindSubType(Plan& plan, int16_t layer, int16_t kind, int16_t subType);
platform::Status DeletePickList(Plan& plan, SheetRowStore& rows, int16_t layer);
// Deletes the listed elements of one kind and takes them off the list; the others stay.
platform::Status DeletePickedOfKind(Plan& plan, SheetRowStore& rows, int16_t layer, int16_t kind);
void ClearPickList(Plan& plan, int16_t layer);
void ClearElementMarks(Plan& plan, int16_t layer);
platform::Status DeleteMarkedElements(Plan& plan, SheetRowStore& rows, int16_t layer);

}  // namespace model
