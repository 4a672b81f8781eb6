#pragma once
// Pick lists (one singly linked list per layer, through PickNext) that collect elements for batch
// operations, and the work marks of multi-step operations. No operation checks membership: callers pick
// each element once between two emptyings of a list.
#include <cstdint>

#include "model/indices.h"
#include "platform/result.h"

namespace model {

struct Plan;
class SheetRowStore;

void AddToPickList(Plan& plan, ElementIndex index);
void PickGenerated(Plan& plan, LayerIndex layer);
void PickKind(Plan& plan, LayerIndex layer, int16_t kind);
void PickKindSubType(Plan& plan, LayerIndex layer, int16_t kind, int16_t subType);
void PickGeneratedKind(Plan& plan, LayerIndex layer, int16_t kind);
void PickGeneratedKindSubType(Plan& plan, LayerIndex layer, int16_t kind, int16_t subType);
platform::Status DeletePickList(Plan& plan, SheetRowStore& rows, LayerIndex layer);
// Deletes the listed elements of one kind and takes them off the list; the others stay.
platform::Status DeletePickedOfKind(Plan& plan, SheetRowStore& rows, LayerIndex layer, int16_t kind);
void ClearPickList(Plan& plan, LayerIndex layer);
void ClearElementMarks(Plan& plan, LayerIndex layer);
platform::Status DeleteMarkedElements(Plan& plan, SheetRowStore& rows, LayerIndex layer);

}  // namespace model
