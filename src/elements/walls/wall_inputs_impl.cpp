#include "elements/walls/wall_inputs_impl.h"

#include "summary/catalogue_lookups.h"
#include "summary/engine_db.h"

namespace walls {

int16_t PlanWallInputs::OtherDefaultSheet(int16_t item) {
    summary::EngineDatabase* db = plugins_ != nullptr ? plugins_->Lent<summary::EngineDatabase>() : nullptr;
    if (db == nullptr) return -1;
    int16_t sheet = -1;
    summary::GetOtherDefaultSheet(*db, item, sheet);
    return sheet;
}

}  // namespace walls
