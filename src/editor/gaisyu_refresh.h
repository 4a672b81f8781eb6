#pragma once
// The floor outlines are rebuilt only when something they depend on changed: the operations that need
// them current (the area calculation among them) call UpdateGaisyuIfChanged first. After a rebuild the
// outline wall lines (wall lines of type 2) that no longer lie on one outline edge go.
#include <cstdint>

#include "model/plan.h"
#include "model/sheet_row_store.h"
#include "platform/result.h"

namespace editor {

// The change stamps of rooms, walls and roof input at the last rebuild; run state, never saved.
struct GaisyuStamps {
    int32_t rooms = 0;
    int32_t walls = 0;
    int32_t roof = 0;
};

// Rebuilds the outlines of floors 1-3 when a stamp moved since the last rebuild, or is 0 (a new or
// opened plan), then deletes the stray outline wall lines. Fails when the pool has no room for an
// outline; the stamps are then forgotten, so that the next call tries again.
platform::Status UpdateGaisyuIfChanged(model::Plan& plan, model::SheetRowStore& rows, GaisyuStamps& stamps);

// Deletes the outline wall lines of walls layer 7, 8 or 9 whose two ends do not lie on one edge of
// the floor's outline (tolerance 3 mm). A floor without an outline keeps them all. Walls already on the
// layer's pick list belong to the caller's batch and are left to it. The walls go even when their
// estimation rows could not; that failure is returned.
platform::Status DeleteStrayGaisyuKabe(model::Plan& plan, model::SheetRowStore& rows,
                                       model::LayerIndex wallsLayer);

}  // namespace editor
