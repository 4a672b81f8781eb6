#include "model/records/sunpou_records.h"

#include "model/plan_file/block_tags.h"
#include "model/change_stamps.h"
#include "model/plan.h"

namespace model {

int16_t AllocSunpouRecord(Plan& plan, int16_t owner) {
    BumpChangeStamp(plan, TagSunpou);
    int16_t i = TakePoolRecord(plan.records.SunpouRecords);
    plan.records.SunpouRecords[i].Owner = owner;
    return i;
}

void FreeSunpouRecord(Plan& plan, int16_t index) {
    BumpChangeStamp(plan, TagSunpou);
    PushPoolRecord(plan.records.SunpouRecords, index);
}

void ClearSunpouTable(Plan& plan) {
    plan.records.SunpouRecords.Header = PoolHeader{0, 0, -1};
}

}  // namespace model
