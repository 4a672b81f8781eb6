/*
 * Keeps the thickness tables of roof faces and eaves bases in step with their record pools, one
 * entry per record index. Both kinds share the same reset, copy and init helpers. A reset must
 * follow the record's allocation, since that may raise the capacity it sizes by.
 */
#include "model/records/roof_thickness_records.h"

#include "model/plan.h"

namespace model {

namespace {

// Takes the default's value at this moment; entries already filled do not follow a later change.
YaneAtumiRecord DefaultAtumi(const Plan& plan) {
    const int32_t d = plan.roofThickness.DefaultYaneAtumi;
    return YaneAtumiRecord{d, d, 0, 0};
}

void ResetEntry(const Plan& plan, std::vector<YaneAtumiRecord>& table, int16_t capacity, RecordIndex index) {
    // Sized after the companion kind-record table, which may have grown since.
    if (table.size() != static_cast<size_t>(capacity) + 1) table.resize(static_cast<size_t>(capacity) + 1);
    table[index.slot()] = DefaultAtumi(plan);
}

// Does not grow the table, so both entries must exist beforehand.
void CopyEntry(std::vector<YaneAtumiRecord>& table, RecordIndex from, RecordIndex to) {
    table[to.slot()] = table[from.slot()];
}

void InitTable(const Plan& plan, std::vector<YaneAtumiRecord>& table, int16_t n) {
    // With n = 3 there are four entries: 0 to 2 get the default, 3 stays zero. A negative n leaves
    // one zero entry.
    table.assign(static_cast<size_t>(n < 0 ? 0 : n) + 1, YaneAtumiRecord{});
    for (int16_t i = 0; i < n; ++i) table[static_cast<size_t>(i)] = DefaultAtumi(plan);
}

}  // namespace

void ResetYaneFaceAtumi(Plan& plan, RecordIndex index) {
    ResetEntry(plan, plan.roofThickness.YaneAtumiRecords, plan.records.YaneFaceRecords.Header.Capacity,
               index);
}

void CopyYaneFaceAtumi(Plan& plan, RecordIndex from, RecordIndex to) {
    CopyEntry(plan.roofThickness.YaneAtumiRecords, from, to);
}

void InitYaneFaceAtumi(Plan& plan, int16_t n) {
    InitTable(plan, plan.roofThickness.YaneAtumiRecords, n);
}

void ResetNokiAtumi(Plan& plan, RecordIndex index) {
    ResetEntry(plan, plan.roofThickness.NokiAtumiRecords, plan.records.NokiBaseRecords.Header.Capacity,
               index);
}

void CopyNokiAtumi(Plan& plan, RecordIndex from, RecordIndex to) {
    CopyEntry(plan.roofThickness.NokiAtumiRecords, from, to);
}

void InitNokiAtumi(Plan& plan, int16_t n) {
    InitTable(plan, plan.roofThickness.NokiAtumiRecords, n);
}

}  // namespace model
