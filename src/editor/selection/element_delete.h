#pragma once
// The editor's deletes. The element store frees a slot without looking at pick lists or group rings, so
// a deleted element could stay named by a list or a ring and its slot be handed out again. Every delete
// of the editor goes through here: the element first leaves every pick list and its group ring.
#include <cstdint>

#include "model/plan.h"
#include "platform/result.h"

namespace model {
class SheetRowStore;
}

namespace editor {

// Deletes one element. Out of its ring: a member is spliced out and its own direct members move up to
// its owner; an element heading a ring (a group, or the first fitting of a pair) gives its direct members
// their own rings back, as ungrouping does; a ring left with one element is no ring.
platform::Status DeleteElementOutOfGroup(model::Plan& plan, model::SheetRowStore& rows,
                                         model::ElementIndex element);

// Deletes every element of the ring holding the element (the element alone when it is in no ring), each
// taken off the pick lists first, wherever its layer.
platform::Status DeleteGroupInSelect(model::Plan& plan, model::SheetRowStore& rows,
                                     model::ElementIndex element);

}  // namespace editor
