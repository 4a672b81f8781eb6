#pragma once
// Groups: a group is an element of kind 28 without vertices whose members follow it in a ring through
// GroupNext. The ring of an outermost group holds every member at every depth, a nested group followed by
// its own members in one unbroken run; GroupParent names each member's immediate owner and is -1 for the
// element heading the ring. The two halves of a fitting pair made by one input form a ring of the same
// shape, headed by the first fitting.
//
// Every walk here stops after as many steps as the pool has slots, so a damaged ring cannot hang the
// editor. The selected elements are visited layer by layer (1 to 14), each pick list from its head.
#include <cstdint>

#include "model/plan.h"

namespace model {
class SheetRowStore;
}

namespace editor {

// A group element in the layer ringing every selected top-level element (members of a selected group
// come with their owner's ring); -1, with nothing made, when none is selected or the pool is full.
model::ElementIndex MakeGroup(model::Plan& plan, model::LayerIndex layer);

// The last element of the outermost ring holding the element: the one linking back to its head. The
// element itself when it is in no ring.
model::ElementIndex GetGroupTail(const model::Plan& plan, model::ElementIndex element);

// Removes one level from every selected outermost group: its direct members become top-level, each with
// its own ring back when it has members, and the group element is deleted. The members stay selected.
void UnGroupSelected(model::Plan& plan, model::SheetRowStore& rows);

// A selected element of the kind belongs to a ring.
bool HasSelectedGroup(const model::Plan& plan, model::ElementKind kind);

// Cuts the ring headed by the element into the rings of its direct members, as ungrouping does, leaving
// the element itself out of any ring.
void DissolveRing(model::Plan& plan, model::ElementIndex head);

}  // namespace editor
