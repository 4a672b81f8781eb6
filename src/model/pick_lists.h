#pragma once
// Pick lists (one singly linked list per layer, through PickNext) that collect elements for batch
// operations, and the work marks of multi-step operations. A list never holds an element twice: picking
// one already listed leaves the list as it is, where a second link would close the list into a ring.
#include <cstdint>
#include <functional>

#include "model/element_kind.h"
#include "model/indices.h"
#include "platform/result.h"

namespace model {

struct Plan;
class SheetRowStore;

// Every operation refuses a layer outside the pick lists (for AddToPickList, the element's own layer,
// -1 for an element made outside every layer) and then changes nothing.
platform::Status AddToPickList(Plan& plan, ElementIndex index);
// Every element of the layer, in its order; those already listed stay where they are.
platform::Status PickAll(Plan& plan, LayerIndex layer);
platform::Status PickGenerated(Plan& plan, LayerIndex layer);
platform::Status PickKind(Plan& plan, LayerIndex layer, ElementKind kind);
platform::Status PickKindSubType(Plan& plan, LayerIndex layer, ElementKind kind, int16_t subType);
platform::Status PickGeneratedKind(Plan& plan, LayerIndex layer, ElementKind kind);
platform::Status PickGeneratedKindSubType(Plan& plan, LayerIndex layer, ElementKind kind, int16_t subType);
platform::Status DeletePickList(Plan& plan, SheetRowStore& rows, LayerIndex layer);
// Deletes the listed elements of one kind and takes them off the list; the others stay.
platform::Status DeletePickedOfKind(Plan& plan, SheetRowStore& rows, LayerIndex layer, ElementKind kind);
platform::Status ClearPickList(Plan& plan, LayerIndex layer);
// The element's place on the layer's pick list as a walk from the head meets it (0 the head), or -1 where
// it is not listed: read from the store's ranks, without a walk while the list stays as it is.
int32_t PickRank(const Plan& plan, LayerIndex layer, ElementIndex index);
platform::Status ClearElementMarks(Plan& plan, LayerIndex layer);
platform::Status DeleteMarkedElements(Plan& plan, SheetRowStore& rows, LayerIndex layer);

// How a generator takes away what it made before it makes it again: `gather` picks on the layer's pick
// list, and what it picked is deleted. The list may hold the user's selection; that is set aside
// meanwhile and comes back in its order, less the elements `gather` picked and so deleted. When `gather`
// fails nothing is deleted.
platform::Status DeleteGathered(Plan& plan, SheetRowStore& rows, LayerIndex layer,
                                const std::function<platform::Status()>& gather);

}  // namespace model
