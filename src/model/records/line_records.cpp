/*
 * Allocates and releases line records in the plan's pool, counting both on the TagLines stamp.
 */
#include "model/records/line_records.h"

#include "model/change_stamps.h"
#include "model/plan.h"
#include "model/plan_file/block_tags.h"

namespace model {

RecordIndex AllocLineRecord(Plan& plan, ElementIndex owner) {
    BumpChangeStamp(plan, TagLines);
    const RecordIndex i = TakePoolRecord(plan.records.LineRecords);
    // A recycled record's Owner still holds a free-list link until cleared.
    plan.records.LineRecords[i] = {};
    plan.records.LineRecords[i].Owner = owner;
    return i;
}

void FreeLineRecord(Plan& plan, RecordIndex index) {
    BumpChangeStamp(plan, TagLines);
    PushPoolRecord(plan.records.LineRecords, index);
}

void InitLineTable(Plan& plan) {
    // Count equals Capacity, so the next allocation grows the table.
    plan.records.LineRecords.Header = PoolHeader{0, 0, kNoRecord};
}

}  // namespace model
