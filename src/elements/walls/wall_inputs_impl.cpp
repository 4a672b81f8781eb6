/*
 * Answers the wall inputs from the lent engine database and passes floor changes to the wall
 * palette.
 */
#include "elements/walls/wall_inputs_impl.h"

#include "editor/editor.h"
#include "elements/walls/kabe_palette.h"
#include "summary/catalogue_lookups.h"
#include "summary/engine_db.h"

namespace walls {

int16_t PlanWallInputs::OtherDefaultSheet(int16_t item) {
    summary::EngineDatabase* db = plugins_ != nullptr ? plugins_->Lent<summary::EngineDatabase>() : nullptr;
    if (db == nullptr) return -1;
    // Starts at -1, so a lookup that writes nothing gives the same answer as no database.
    int16_t sheet = -1;
    summary::GetOtherDefaultSheet(*db, item, sheet);
    return sheet;
}

void PlanWallInputs::ChangeKai(editor::Editor& e, model::FloorIndex floor) {
    KabePaletteOf(e.windows).ChangeKai(floor);
}

}  // namespace walls
