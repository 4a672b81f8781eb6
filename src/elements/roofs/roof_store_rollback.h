#pragma once
// What storing a roof's faces changes in the plan, kept so that a generation failing after the faces
// were stored leaves the plan as it was, down to the bytes it saves: the element pool with its lists and
// freed slots, the roof-face records and the roof thickness beside them. The change stamps stay bumped,
// since a stamp that went back could name two states.
#include "model/element_store.h"
#include "model/records/kind_record_types.h"
#include "model/records/record_pool.h"
#include "model/records/roof_thickness_records.h"

namespace model {
struct Plan;
}

namespace roofs {

class YaneStoreRollback {
  public:
    explicit YaneStoreRollback(const model::Plan& plan);
    void Restore(model::Plan& plan);

  private:
    model::ElementStore elements_;
    model::RecordPool<model::YaneFaceRecord> faces_;
    model::RoofThicknessTables thickness_;
};

}  // namespace roofs
