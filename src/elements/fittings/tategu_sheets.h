#pragma once
// The debug item that gives every fitting of floors 1 to 3 the catalogue sheet of its kind and size.
#include "editor/editor.h"

namespace fittings {

void InitTateguSheets(editor::Editor& e);

}  // namespace fittings
