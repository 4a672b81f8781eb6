#include "model/records/line_records.h"

#include "model/plan_file/block_tags.h"
#include "model/change_stamps.h"
#include "model/plan.h"

namespace model {

int16_t AllocLineRecord(Plan& plan, int16_t owner) {
    BumpChangeStamp(plan, TagLines);
    int16_t i = TakePoolRecord(plan.records.LineRecords);
    plan.records.LineRecords[i].Owner = owner;
    return i;
}

void FreeLineRecord(Plan& plan, int16_t index) {
    BumpChangeStamp(plan, TagLines);
    PushPoolRecord(plan.records.LineRecords, index);
}

void InitLineTable(Plan& plan) {
    plan.records.LineRecords.Header = PoolHeader{0, 0, -1};
}

}  // namespace model
