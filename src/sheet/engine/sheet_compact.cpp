/*
 * Closes up a layer's entry list and rebuilds the entity tables' free lists from what the layers
 * still refer to. One walk over the layers in use marks the referenced slots; each table then has
 * its spare room trimmed, where its own rules allow, and its unmarked slots chained. No step here
 * moves a record to another slot, so the entity indices held by layer entries stay valid. An
 * unmarked slot is taken as free and may lose its contents, so the marks must be up to date when a
 * table is compacted.
 */
#include "sheet/engine/sheet_compact.h"

#include <algorithm>

#include "sheet/engine/sheet_layers.h"
#include "sheet/engine/sheet_per_kind.h"
#include "sheet/engine/sheet_tables.h"

namespace sheet {
namespace {

using Flags = std::vector<int16_t>;
// A flag of 0 means that no visited entry refers to the slot.
constexpr int16_t kUsed = -1;
constexpr int16_t kOnFreeList = 1;
constexpr int32_t kSlack = 10;        // slots kept past the count when a table is trimmed
constexpr int32_t kLineTrimRun = 11;  // unreferenced line slots at the end before lines are trimmed
// The first slot index that no longer fits a signed 16-bit link; 32767 is the last that does.
constexpr int32_t kPolygonLinkLimit = 32768;

// The flag arrays of all seven tables, filled in one walk over the layers.
using UseMarks = PerSheetKind<Flags>;

// Takes a last index, not a length: 5 gives six flags, and a negative value still gives one.
Flags NewFlags(int32_t lastIndex) {
    return Flags(static_cast<size_t>(std::max(lastIndex, 0)) + 1, 0);
}

// Skips layers with no use left, so entities held only by them count as unreferenced. Within a
// layer it does not test for deleted entries; the visitor receives those too.
template <typename Visit>
void ForEachLiveEntry(const model::SheetStore& store, Visit visit) {
    const model::SheetLayerTable& t = store.LayerTable;
    for (int32_t l = 0; l < t.Count && static_cast<size_t>(l) < t.Layers.size(); ++l) {
        const model::SheetLayer& layer = t.Layers[static_cast<size_t>(l)];
        if (layer.UseCount < 1) continue;
        // Limits the count to the range from 0 to the array's length, so a negative count visits
        // nothing.
        size_t n = std::min(static_cast<size_t>(std::max<int16_t>(layer.Count, 0)), layer.Ops.size());
        for (size_t i = 0; i < n; ++i) visit(layer.Ops[i]);
    }
}

void Mark(Flags& flags, int32_t index) {
    if (index >= 0 && static_cast<size_t>(index) < flags.size()) flags[static_cast<size_t>(index)] = kUsed;
}

UseMarks MarkAll(const model::SheetStore& store) {
    // The order must match the fields of PerSheetKind. The sunpou flags cover the capacity instead
    // of the count, so that the walk along the old free list can follow links up to there.
    UseMarks m{NewFlags(store.SheetLines.Count),  NewFlags(store.SheetTexts.Count),
               NewFlags(store.SheetAreas.Count),  NewFlags(store.SheetPolygons.Count),
               NewFlags(store.SheetImages.Count), NewFlags(store.SheetSunpous.Capacity),
               NewFlags(store.SheetObjects.Count)};
    ForEachLiveEntry(store, [&](const model::SheetOp& e) {
        // Clearing the top bit lets an entry match its kind whether or not that bit is set. Codes
        // without a table give a null pointer and are passed over.
        if (Flags* f = m.For(static_cast<int16_t>(e.OpCode & 0x7FFF))) Mark(*f, e.EntityIndex);
    });
    return m;
}

int32_t HighestUsed(const Flags& flags, int32_t count) {
    for (int32_t i = count - 1; i >= 0; --i) {
        if (flags[static_cast<size_t>(i)] == kUsed) return i;
    }
    return -1;
}

// Shrinks only past the slack: with count 40, capacity 51 becomes 50, while capacity 50 stays.
template <typename Record>
void TrimCapacity(model::SheetTable<Record>& t) {
    if (t.Capacity > t.Count + kSlack) ResizeSheetTable(t, t.Count + kSlack);
}

// Chains every unreferenced slot below the count (and below limit); the head is the lowest slot when
// ascending, the highest when descending. Returns the chained slots.
enum class Order { Ascending, Descending };

// Ignores the old chain and links afresh. With slots 1, 4 and 6 unused, ascending gives head 1 and
// links 1 to 4 to 6, descending gives head 6 and links 6 to 4 to 1; the last link is -1. The flags
// must reach as far as the slots walked.
template <typename Record>
std::vector<int32_t> RebuildFreeList(model::SheetTable<Record>& t, const Flags& flags, Order order,
                                     int32_t limit = INT32_MAX) {
    std::vector<int32_t> slots;
    int32_t end = std::min({t.Count, limit, static_cast<int32_t>(t.Records.size())});
    for (int32_t i = 0; i < end; ++i) {
        if (flags[static_cast<size_t>(i)] != kUsed) slots.push_back(i);
    }
    switch (order) {
        case Order::Ascending:
            break;
        case Order::Descending:
            std::reverse(slots.begin(), slots.end());
            break;
    }
    t.FreeHead = slots.empty() ? -1 : slots.front();
    for (size_t k = 0; k < slots.size(); ++k) {
        int32_t next = k + 1 < slots.size() ? slots[k + 1] : -1;
        SetFreeLink(t.Records[static_cast<size_t>(slots[k])], next);
    }
    return slots;
}

void CompactLines(model::SheetStore& store, const Flags& flags) {
    model::SheetTable<model::SheetLine>& t = store.SheetLines;
    if (t.Count == 0) return;
    int32_t highest = HighestUsed(flags, t.Count);
    // With count 30 and slot 18 the last in use, 11 slots are spare, so the count becomes 19 and
    // the capacity 29. With slot 19 in use only 10 are spare and nothing is cut. If no line is in
    // use, the count stays and the slots are only chained.
    if (highest != -1 && t.Count - (highest + 1) >= kLineTrimRun) {
        t.Count = highest + 1;
        ResizeSheetTable(t, t.Count + kSlack);
    }
    RebuildFreeList(t, flags, Order::Ascending);
}

void CompactTexts(model::SheetStore& store, const Flags& flags) {
    model::SheetTable<model::SheetText>& t = store.SheetTexts;
    if (t.Count == 0) return;
    // Drops the whole unused tail, however short. If no text is in use, -1 + 1 gives count 0 and
    // the free list comes out empty.
    t.Count = HighestUsed(flags, t.Count) + 1;
    TrimCapacity(t);
    for (int32_t i : RebuildFreeList(t, flags, Order::Ascending))
        t.Records[static_cast<size_t>(i)].Text.clear();
}

void CompactAreas(model::SheetStore& store, const Flags& flags) {
    model::SheetTable<model::SheetArea>& t = store.SheetAreas;
    if (t.Count == 0) return;
    // The count is left alone here, so unused slots at the end stay below it and join the free
    // list.
    TrimCapacity(t);
    RebuildFreeList(t, flags, Order::Ascending);
}

void CompactPolygons(model::SheetStore& store, const Flags& flags) {
    model::SheetTable<model::SheetPolygon>& t = store.SheetPolygons;
    if (t.Count == 0) return;
    t.Count = HighestUsed(flags, t.Count) + 1;
    TrimCapacity(t);
    // Extras share the polygons' slot numbers, so this has to follow the trimming that may change
    // the capacity.
    store.SheetPolygonExtras.resize(static_cast<size_t>(t.Capacity) + 1);
    // The link is a 16-bit field: slots past its range stay unreferenced instead of corrupting the chain.
    RebuildFreeList(t, flags, Order::Ascending, kPolygonLinkLimit);
}

void CompactImages(model::SheetStore& store, const Flags& flags) {
    model::SheetTable<model::SheetImage>& t = store.SheetImages;
    if (t.Count == 0) return;
    TrimCapacity(t);
    for (int32_t i : RebuildFreeList(t, flags, Order::Descending)) {
        t.Records[static_cast<size_t>(i)].Pixels.clear();
        // Clearing alone may keep the memory allocated; this asks for it to be given back.
        t.Records[static_cast<size_t>(i)].Pixels.shrink_to_fit();
    }
}

// The existing free list is kept; unreferenced slots not yet on it go in front, one by one upward.
void CompactSunpous(model::SheetStore& store, Flags flags) {
    model::SheetTable<model::SheetSunpou>& t = store.SheetSunpous;
    if (t.Count == 0) return;
    // Marks the slots already on the list, because adding one a second time below would turn the
    // chain into a loop.
    for (int32_t i = t.FreeHead; i >= 0 && static_cast<size_t>(i) < flags.size();) {
        if (flags[static_cast<size_t>(i)] == kOnFreeList) break;  // a looped chain
        flags[static_cast<size_t>(i)] = kOnFreeList;
        i = FreeLinkOf(t.Records[static_cast<size_t>(i)]);
    }
    int32_t end =
        std::min({t.Count, static_cast<int32_t>(flags.size()), static_cast<int32_t>(t.Records.size())});
    for (int32_t i = 0; i < end; ++i) {
        if (flags[static_cast<size_t>(i)] != 0) continue;
        model::SheetSunpou& r = t.Records[static_cast<size_t>(i)];
        // With head 7 and slots 2 and 5 to add, 2 links to 7 and then 5 links to 2, which leaves 5
        // as the head.
        SetFreeLink(r, t.FreeHead);
        t.FreeHead = i;
        r.Items.clear();
    }
}

void CompactObjects(model::SheetStore& store, const Flags& flags) {
    model::SheetTable<model::SheetObject>& t = store.SheetObjects;
    if (t.Count == 0) return;
    TrimCapacity(t);
    RebuildFreeList(t, flags, Order::Descending);
}

}  // namespace

// Moves the remaining entries down in order: A, deleted, B, deleted, C becomes A, B, C with count
// 3. Entry indices in this layer change, so those held by a caller are stale afterwards.
void PackSheetLayer(model::SheetStore& store, model::SheetLayerIndex layer, Compaction compaction) {
    model::SheetLayer& l = SheetLayerAt(store, layer);
    // An empty layer returns here, before the tables are compacted, whatever was asked for.
    if (l.Count <= 0) return;
    // The stop mark goes one past the last entry, so the array must have that slot first.
    if (l.Ops.size() < static_cast<size_t>(l.Count) + 1) ResizeSheetLayer(l, std::max(l.Capacity, l.Count));
    l.Ops[static_cast<size_t>(l.Count)].OpCode = model::kSheetOpDeleted;  // stop mark
    // The write position: the first deleted entry, or the count if there is none, in which case
    // the loop below has nothing to do.
    int32_t f = 0;
    while (f < l.Count && !l.Ops[static_cast<size_t>(f)].IsDeleted()) ++f;
    for (int32_t i = f + 1; i < l.Count; ++i) {
        model::SheetOp& e = l.Ops[static_cast<size_t>(i)];
        if (e.IsDeleted()) continue;
        l.Ops[static_cast<size_t>(f)] = e;
        // The old place is marked deleted, so that no copy left behind past the new count looks
        // live.
        e.OpCode |= model::kSheetOpDeleted;
        ++f;
    }
    l.Count = static_cast<int16_t>(f);
    if (f + kSlack < l.Capacity) ResizeSheetLayer(l, f + kSlack);
    switch (compaction) {
        case Compaction::Run:
            // Comes after the count is cut, so that the marking walk no longer meets the removed
            // entries.
            CompactSheetTables(store);
            break;
        case Compaction::Skip:
            break;
    }
}

// Only adds marks and clears none. The caller sizes the array; entity indices outside it are
// ignored.
void MarkUsedSheetEntities(const model::SheetStore& store, int16_t op, std::vector<int16_t>& flags) {
    ForEachLiveEntry(store, [&](const model::SheetOp& e) {
        if ((e.OpCode & 0x7FFF) == op) Mark(flags, e.EntityIndex);
    });
}

void CompactSheetTables(model::SheetStore& store) {
    // The marks are taken once, before any table changes. They hold for all seven steps because
    // none of them alters the layers.
    UseMarks m = MarkAll(store);
    CompactLines(store, m.lines);
    CompactTexts(store, m.texts);
    CompactAreas(store, m.areas);
    CompactPolygons(store, m.polygons);
    CompactImages(store, m.images);
    CompactSunpous(store, std::move(m.sunpous));
    CompactObjects(store, m.objects);
}

// Needs a flag for each object slot below the count, with -1 for those in use, as
// MarkUsedSheetEntities writes them. An array of zeros would put all of these objects on the free
// list.
void CompactSheetObjects(model::SheetStore& store, const std::vector<int16_t>& flags) {
    CompactObjects(store, flags);
}

}  // namespace sheet
