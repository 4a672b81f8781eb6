#pragma once
// Everything that belongs to the open plan. A new plan is a fresh Plan; procedures take it by
// reference.
#include "model/sheet_store.h"

namespace model {

struct Plan {
    SheetStore sheet;
};

}  // namespace model
