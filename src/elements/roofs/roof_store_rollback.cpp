/*
 * The constructor copies the three stores and Restore moves those copies back into the plan, so
 * one object can restore only once.
 */
#include "elements/roofs/roof_store_rollback.h"

#include <utility>

#include "model/plan.h"

namespace roofs {

YaneStoreRollback::YaneStoreRollback(const model::Plan& plan)
    : elements_(plan.elements), faces_(plan.records.YaneFaceRecords), thickness_(plan.roofThickness) {}

void YaneStoreRollback::Restore(model::Plan& plan) {
    plan.elements = std::move(elements_);
    plan.records.YaneFaceRecords = std::move(faces_);
    plan.roofThickness = std::move(thickness_);
}

}  // namespace roofs
