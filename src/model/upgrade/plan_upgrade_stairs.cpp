/*
 * Gives stairs elements records that belong to them alone. One step makes a record for every
 * stairs element; the other first settles which existing records are still owned, rebuilds the
 * free list from the rest, and only then makes records for the elements left without one. That
 * order matters: a record made earlier could take a slot that a later element still claims.
 */
#include "model/upgrade/plan_upgrade_stairs.h"

#include <vector>

#include "model/records/stairs_records.h"
#include "model/upgrade/plan_upgrade_walk.h"

namespace model {

using platform::Status;

namespace {

constexpr int16_t kUnused = -1;

// The outline sizes the step pairs of the new record, so it must fit the element's points.
Status MakeRecordFor(Plan& plan, ElementIndex i, const PlanElement& e) {
    if (platform::Result<std::span<const Point>> outline = OutlineOf(i, e, 0); !outline)
        return outline.error();
    MakeKaidanRecord(plan, i);
    return {};
}

// Step 2: the records that name their element stay with it; the other elements lose theirs.
Status ClaimValidRecords(Plan& plan, std::vector<int16_t>& used, int16_t upper) {
    RecordPool<KaidanRecord>& pool = plan.records.KaidanRecords;
    return ForEachOfKind(plan, kRoomLayers, KindKaidan, [&](ElementIndex i, PlanElement& e) -> Status {
        const RecordIndex k = e.KindIndex;
        // The range test must come first, as the index comes from the file and is used to reach
        // the pool. One record names one owner, so of two elements sharing an index at most one
        // keeps it.
        if (k.value() >= 0 && k.value() < upper && pool[k].Owner == i) {
            used[k.slot()] = i.value();
        } else {
            // Clearing the index also marks the element for the last walk of UpgradeKaidanRecords.
            e.KindIndex = kNoRecord;
        }
        return {};
    });
}

void RebuildFreeList(RecordPool<KaidanRecord>& pool, const std::vector<int16_t>& used, int16_t upper) {
    pool.Header.FreeHead = kNoRecord;
    // Runs downwards, so the lowest free slot is pushed last. With upper 4 and slots 1 and 3
    // unclaimed, 3 is pushed and then 1.
    for (int16_t i = static_cast<int16_t>(upper - 1); i >= 0; --i) {
        if (used[static_cast<size_t>(i)] != kUnused) continue;
        PushPoolRecord(pool, RecordIndex{i});
    }
}

}  // namespace

Status MakeStairsRecords(Plan& plan) {
    return ForEachOfKind(plan, kRoomLayers, KindKaidan,
                         [&plan](ElementIndex i, const PlanElement& e) { return MakeRecordFor(plan, i, e); });
}

Status UpgradeKaidanRecords(Plan& plan) {
    RecordPool<KaidanRecord>& pool = plan.records.KaidanRecords;
    // A table without capacity is cut to one blank record. Upper is then 0, no index can be
    // claimed, and every stairs element gets a new record.
    if (pool.Header.Capacity == 0) pool.Records.assign(1, KaidanRecord{});
    // The index of the last slot. It is neither claimed nor put on the free list, since both use
    // only the slots below it.
    const auto upper = static_cast<int16_t>(pool.Records.size() - 1);
    std::vector<int16_t> used(static_cast<size_t>(upper) + 1, kUnused);
    used[static_cast<size_t>(upper)] = 0;
    if (Status s = ClaimValidRecords(plan, used, upper); !s) return s;
    RebuildFreeList(pool, used, upper);
    // The header has to match the rebuilt free list before the next walk makes records from this
    // pool.
    pool.Header.Capacity = upper;
    pool.Header.Count = upper;
    return ForEachOfKind(plan, kRoomLayers, KindKaidan,
                         [&plan](ElementIndex i, const PlanElement& e) -> Status {
                             if (e.KindIndex != kNoRecord) return {};
                             return MakeRecordFor(plan, i, e);
                         });
}

}  // namespace model
