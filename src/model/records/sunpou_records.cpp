/*
 * Allocates, frees and empties pooled dimension records, bumping the change stamp of their block
 * on each allocation and release.
 */
#include "model/records/sunpou_records.h"

#include "model/change_stamps.h"
#include "model/plan.h"
#include "model/plan_file/block_tags.h"

namespace model {

RecordIndex AllocSunpouRecord(Plan& plan, ElementIndex owner) {
    BumpChangeStamp(plan, TagSunpou);
    const RecordIndex i = TakePoolRecord(plan.records.SunpouRecords);
    // Clears what a recycled record still holds, so it starts from default values.
    plan.records.SunpouRecords[i] = {};
    plan.records.SunpouRecords[i].Owner = owner;
    return i;
}

void FreeSunpouRecord(Plan& plan, RecordIndex index) {
    BumpChangeStamp(plan, TagSunpou);
    PushPoolRecord(plan.records.SunpouRecords, index);
}

void ClearSunpouTable(Plan& plan) {
    plan.records.SunpouRecords.Header = PoolHeader{0, 0, kNoRecord};
}

}  // namespace model
