#pragma once
// The exterior commands that need the fixture catalogue: the compass mark and plan symbols placed on
// the exterior layer, and the exterior part the exterior palette chose.
#include <cstdint>
#include <string_view>

#include "editor/editor.h"
#include "elements/placed_parts/fixture_state.h"

namespace fixtures {

// Enters the compass input with the compass symbol's code and footprint, its preview at FirstPoint.
void CmdHoui(editor::Editor& e, FixtureState& state);
// Enters the symbol input with the symbol of the file, added to the fixture table when new. An empty
// name only forgets the symbol; a name outside the data folder, or a table with no code left, leaves
// the state and the symbol as they were.
void CmdInputSymbol(editor::Editor& e, FixtureState& state, std::string_view fileName);
// The part to place ("外構部品\" and its file), its symbol loaded and its preview shown; an empty name
// chooses none. The heights are the palette's to keep.
void Set3DBihinChange(editor::Editor& e, FixtureState& state, std::string_view fileName, int32_t glHeight = 0,
                      int32_t height = 0);

}  // namespace fixtures
