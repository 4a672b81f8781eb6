/*
 * Keeps a header's member count right while entries are appended between a begin and its matching
 * end. The innermost open group lives in OpenHeader and OpenCount, and the groups around it wait
 * on GroupStack. Begin saves the enclosing pair and starts a new one; end writes the count into
 * the header and folds it into the pair it restores.
 */
#include "sheet/engine/sheet_group_build.h"

#include <stdexcept>

#include "platform/run_time_error.h"
#include "sheet/engine/sheet_create.h"
#include "sheet/engine/sheet_layers.h"

namespace sheet {
namespace {

constexpr int32_t kStackGrowth = 5;

void PushOpenGroup(model::SheetStore& store) {
    model::SheetGroupStack& s = store.GroupStack;
    if (s.Depth >= s.Capacity) {
        int32_t capacity = s.Capacity + kStackGrowth;
        // Tested in 32 bits before Capacity is narrowed, so a refused push leaves the stack as it
        // was.
        if (capacity > INT16_MAX) platform::ThrowTableFull("sheet groups nest too deep");
        s.Capacity = static_cast<int16_t>(capacity);
        s.Header.resize(static_cast<size_t>(capacity) + 1);
        s.Count.resize(static_cast<size_t>(capacity) + 1);
    }
    s.Header[static_cast<size_t>(s.Depth)] = store.OpenHeader;
    s.Count[static_cast<size_t>(s.Depth)] = store.OpenCount;
    ++s.Depth;
}

}  // namespace

model::SheetEntryIndex BeginSheetGroup(model::SheetStore& store) {
    if (store.GroupBuilding) PushOpenGroup(store);
    // Inside an open group the header is appended as a member; its share of the enclosing count is
    // added when it closes.
    const model::SheetEntryIndex header = AppendSheetOp(store, model::SheetOpGroup, 0);
    store.GroupBuilding = true;
    store.OpenCount = 0;
    store.OpenHeader = header.value();
    return header;
}

void EndSheetGroup(model::SheetStore& store) {
    int16_t closedCount = store.OpenCount;
    // Without a current layer the header went to the loose list, which groups nothing.
    if (store.CurSheetLayer != model::kNoSheetLayer) {
        model::SheetLayer& l = CurrentSheetLayer(store);
        if (closedCount != 0) {
            l.Ops.at(static_cast<size_t>(store.OpenHeader)).EntityIndex = closedCount;
        } else if (l.Count > 0) {
            // No member followed the header, so it is the last entry and lowering Count takes it
            // off the list.
            --l.Count;
        }
    }
    model::SheetGroupStack& s = store.GroupStack;
    if (s.Depth == 0) {
        store.GroupBuilding = false;
        return;
    }
    --s.Depth;
    store.OpenHeader = s.Header[static_cast<size_t>(s.Depth)];
    int32_t count = s.Count[static_cast<size_t>(s.Depth)];
    // An empty group adds nothing; otherwise its header counts too: 2 lines already in the outer
    // group and an inner group of 3 give 2 + 3 + 1 = 6.
    if (closedCount != 0) count += closedCount + 1;
    if (count > INT16_MAX) platform::ThrowTableFull("sheet group is too large");
    store.OpenCount = static_cast<int16_t>(count);
}

}  // namespace sheet
