/*
 * Keeps the step values that run parallel to the stairs records, sharing their slot numbers.
 * Resetting, copying and initialising can grow the table, while SizeKaidanStepPairs indexes it
 * directly, so the slot must have been made by one of those first.
 */
#include "model/records/stairs_step_records.h"

#include "model/plan.h"

namespace model {

namespace {

KaidanStepRecord& Entry(Plan& plan, RecordIndex index) {
    return plan.stairsSteps.KaidanStepRecords[index.slot()];
}

void ResetEntry(KaidanStepRecord& r) {
    r.Int0 = 0;
    r.CutLength = 0;
    r.Int2 = 0;
    r.CutAngle = kDefaultCutAngle;
    r.StepPairs.assign(1, 0);
}

}  // namespace

void ResetKaidanStep(Plan& plan, RecordIndex index) {
    auto& table = plan.stairsSteps.KaidanStepRecords;
    const size_t needed = static_cast<size_t>(plan.records.KaidanRecords.Header.Capacity) + 1;
    // Only grows, so the entries of other stairs are kept.
    if (table.size() < needed) table.resize(needed);
    ResetEntry(Entry(plan, index));
}

void SizeKaidanStepPairs(Plan& plan, RecordIndex index) {
    const ElementIndex owner = plan.records.KaidanRecords[index].Owner;
    const int n = plan.elements.At(owner).Count;
    std::vector<int16_t>& pairs = Entry(plan, index).StepPairs;
    const int oldUpper = static_cast<int>(pairs.size()) - 1;
    if (oldUpper == 2 * n) return;
    // With four vertices, a freshly reset list grows from one entry to nine: 0 to 7 become -1 and
    // 8 is 0. When the list shrinks, the loop below does not run and the remaining values stay.
    pairs.resize(static_cast<size_t>(2 * n) + 1);
    // The old last entry is overwritten too; the new last entry keeps 0.
    for (int i = oldUpper < 0 ? 0 : oldUpper; i < 2 * n; ++i) pairs[static_cast<size_t>(i)] = -1;
}

void CopyKaidanStep(Plan& plan, RecordIndex from, RecordIndex to) {
    auto& table = plan.stairsSteps.KaidanStepRecords;
    if (to.slot() >= table.size()) table.resize(to.slot() + 1);
    table[to.slot()] = table[from.slot()];
}

void InitKaidanStep(Plan& plan, int16_t n) {
    auto& table = plan.stairsSteps.KaidanStepRecords;
    table.resize(static_cast<size_t>(n < 0 ? 0 : n) + 1);
    for (int16_t i = 0; i < n; ++i) ResetEntry(Entry(plan, RecordIndex{i}));
}

}  // namespace model
